# Both commands, in every format, with standard output on a full disk
# (/dev/full): exit code 1 and the same last line on standard error.
# Called with -DPROGRAM=<tool> -DINPUT=<csv file>.
set(runs
  "load|${INPUT}"
  "load|${INPUT}|--json"
  "report|--sample"
  "report|--sample|--format|json"
  "report|--sample|--format|csv"
  "report|--sample|--format|html"
  "report|--sample|-o|-")
foreach(run IN LISTS runs)
  string(REPLACE "|" ";" arguments "${run}")
  execute_process(COMMAND ${PROGRAM} ${arguments} OUTPUT_FILE /dev/full
                  ERROR_VARIABLE error RESULT_VARIABLE exit_code)
  string(REGEX MATCH "[^\n]*\n$" last_line "${error}")
  if(NOT exit_code EQUAL 1 OR NOT last_line STREQUAL "tallyrise: Could not write to standard output.\n")
    message(SEND_ERROR "${arguments}: exit code ${exit_code}, standard error '${error}'")
  endif()
endforeach()
