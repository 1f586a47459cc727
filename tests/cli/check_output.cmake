# Runs PROGRAM load INPUT [FLAG] and checks its exit code, output and last
# error line (check_run_result.cmake).
set(arguments load ${INPUT})
if(FLAG)
  list(APPEND arguments ${FLAG})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/check_run_result.cmake)
