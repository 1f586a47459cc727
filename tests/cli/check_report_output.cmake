# Runs PROGRAM report with ARGS (joined by "|") and checks its exit code,
# output and last error line (check_run_result.cmake).
string(REPLACE "|" ";" arguments "report;${ARGS}")
include(${CMAKE_CURRENT_LIST_DIR}/check_run_result.cmake)
