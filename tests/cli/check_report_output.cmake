# Runs PROGRAM report with ARGS (joined by "|") and checks the exit code against
# EXPECTED_EXIT, standard output against the file EXPECTED_OUTPUT (when
# given) and the last line of standard error against EXPECTED_ERROR (when
# given).
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} report ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "exit code ${exit_code}, expected ${EXPECTED_EXIT}\n${error}")
endif()
if(EXPECTED_OUTPUT)
  file(READ ${EXPECTED_OUTPUT} expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "standard output differs from ${EXPECTED_OUTPUT}:\n${output}")
  endif()
endif()
if(DEFINED EXPECTED_ERROR)
  string(REGEX MATCH "[^\n]*\n$" last_line "${error}")
  if(NOT last_line STREQUAL "${EXPECTED_ERROR}\n")
    message(FATAL_ERROR "last line of standard error: '${last_line}', expected '${EXPECTED_ERROR}'")
  endif()
endif()
