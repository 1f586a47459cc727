# Runs PROGRAM report with ARGS (joined by "|") as check_report_output.cmake
# does, with the day the printable report was made in its title line
# replaced by YYYY-MM-DD, and the maker's site (a build may set another) by
# SITE, as EXPECTED_OUTPUT holds them.
string(REPLACE "|" ";" arguments "report;${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "exit code ${exit_code}\n${error}")
endif()
set(day "</h1><small>([^<]*(<bdi>)?)[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
string(REGEX REPLACE "${day}" "</h1><small>\\1YYYY-MM-DD" output "${output}")
string(REGEX REPLACE " · [^<]*</small></p></body></html>$" " · SITE</small></p></body></html>" output "${output}")
file(READ ${EXPECTED_OUTPUT} expected)
if(NOT output STREQUAL expected)
  file(WRITE ${WORK_FILE} "${output}")
  message(FATAL_ERROR "standard output differs from ${EXPECTED_OUTPUT}: see ${WORK_FILE}")
endif()
