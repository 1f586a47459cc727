# The app started where no display can be had (no DISPLAY, WAYLAND_DISPLAY or
# QT_QPA_PLATFORM): --help and --version print to standard output and exit 0;
# anything else prints one line to standard error and exits 1, never the
# platform plug-in's abort. Every option the help names is on the manual page.
# Called with -DPROGRAM=<tallyrise_app> -DVERSION=<x.y.z> -DMANUAL=<page.scd>.
cmake_minimum_required(VERSION 3.25)
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(refusal "tallyrise-app needs a graphical display; the command-line tool `tallyrise` works without one.\n")

# Each run, its fields apart by "#": the arguments, the exit code, standard
# output (a regular expression) and whether standard error holds the refusal
# alone (else it is empty).
set(runs
  "--help#0#^Usage:\n  tallyrise-app \\[FILE\\]\n  tallyrise-app --version \\| --help\n\n.*Exit codes: #"
  "-h#0#^Usage:#"
  "--version#0#^tallyrise-app ${VERSION}\n$#"
  "payments.csv#--version#0#^tallyrise-app ${VERSION}\n$#"
  "#1#^$#refused"
  "payments.csv#1#^$#refused"
  "--#--help#1#^$#refused")
foreach(run IN LISTS runs)
  string(REPLACE "#" ";" fields "${run}")
  list(POP_BACK fields refused)
  set(expected_error "")
  if(refused)
    set(expected_error "${refusal}")
  endif()
  list(POP_BACK fields expected_output)
  list(POP_BACK fields expected_exit)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${fields}
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE exit_code TIMEOUT 30)
  if(NOT exit_code STREQUAL expected_exit OR NOT output MATCHES "${expected_output}"
     OR NOT error STREQUAL expected_error)
    message(SEND_ERROR "tallyrise-app ${fields}: exit ${exit_code}\n"
                       "standard output:\n${output}\nstandard error:\n${error}")
  endif()
endforeach()

execute_process(COMMAND ${no_display} ${PROGRAM} --help OUTPUT_VARIABLE help)
file(READ ${MANUAL} manual)
string(REGEX MATCHALL "(^|[ \n])--?[a-z][a-z-]*" options "${help}")
foreach(option IN LISTS options)
  string(STRIP "${option}" option)
  string(FIND "${manual}" "*${option}*" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the help names ${option}, the manual page does not describe it")
  endif()
endforeach()
