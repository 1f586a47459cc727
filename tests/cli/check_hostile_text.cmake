# Control characters from a file never reach the terminal: not from a cell
# (load's table, report's text), a sheet name or a relationship target
# quoted in a message, whose last line on standard error stays the whole
# real message. JSON keeps its own escapes.
# Called with -DPROGRAM=<tool> -DWORK_DIR=<dir>.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
string(ASCII 27 esc)
string(ASCII 7 bel)
set(replacement "�")

function(run name expected_exit)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL expected_exit)
    message(SEND_ERROR "${name}: exit code ${code}, expected ${expected_exit}; ${err}")
  endif()
  string(REGEX MATCH "[^\n]*\n$" last_err "${err}")
  set(out "${out}" PARENT_SCOPE)
  set(last_err "${last_err}" PARENT_SCOPE)
endfunction()

function(expect_no_controls name text)
  foreach(control "${esc}" "${bel}")
    string(FIND "${text}" "${control}" found)
    if(NOT found EQUAL -1)
      message(SEND_ERROR "${name}: a control character reached the output:\n${text}")
    endif()
  endforeach()
endfunction()

function(expect_contains name text part)
  string(FIND "${text}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "${name}: '${part}' missing from:\n${text}")
  endif()
endfunction()

# A customer that retitles the terminal and turns the text red, and stops
# paying in the last month, so that a finding names it.
set(customer "${esc}]0;owned${bel}${esc}[31mevil")
file(WRITE "${WORK_DIR}/hostile.csv" "customer,date,amount,interval\n")
foreach(month 01 02 03)
  file(APPEND "${WORK_DIR}/hostile.csv" "${customer},2026-${month}-05,100,month\n")
endforeach()
foreach(month 01 02 03 04)
  file(APPEND "${WORK_DIR}/hostile.csv" "calm,2026-${month}-07,50,month\n")
endforeach()
run("load text" 0 load "${WORK_DIR}/hostile.csv")
expect_no_controls("load text" "${out}")
expect_contains("load text" "${out}" "${replacement}]0;owned${replacement}${replacement}[31mevil")
run("report text" 0 report "${WORK_DIR}/hostile.csv")
expect_no_controls("report text" "${out}")
expect_contains("report text" "${out}" "${replacement}]0;owned${replacement}${replacement}[31mevil stopped paying")
# The data check quotes cells too: an unreadable date and two currencies,
# one of them hostile.
file(WRITE "${WORK_DIR}/left_out.csv" "customer,date,amount,currency\n"
  "a,2026-01-05,10,USD\nb,${customer},10,USD\nc,2026-01-06,10,${customer}\n")
run("data check text" 0 report "${WORK_DIR}/left_out.csv")
expect_no_controls("data check text" "${out}")
expect_contains("data check text" "${out}" "row 3 \"${replacement}]0;owned${replacement}${replacement}[31mevil\"")
run("report json" 0 report "${WORK_DIR}/hostile.csv" --format json)
expect_contains("report json" "${out}" "\\u001b]0;owned\\u0007\\u001b[31mevil")
# The customers behind a figure, one customer's detail and the message for
# a key no customer has: the key is shown, never run.
run("explain text" 0 report "${WORK_DIR}/hostile.csv" --explain 2026-04:churned)
expect_no_controls("explain text" "${out}")
expect_contains("explain text" "${out}" "${replacement}]0;owned${replacement}${replacement}[31mevil ")
run("customer detail text" 0 report "${WORK_DIR}/hostile.csv" --customer-detail "${customer}")
expect_no_controls("customer detail text" "${out}")
expect_contains("customer detail text" "${out}" "Customer ${replacement}]0;owned${replacement}${replacement}[31mevil:")
run("unknown customer" 1 report "${WORK_DIR}/hostile.csv" --customer-detail "${customer}x")
expect_no_controls("unknown customer" "${last_err}")
expect_contains("unknown customer" "${last_err}" "No customer has the key '${replacement}]0;owned")
run("explain json" 0 report "${WORK_DIR}/hostile.csv" --explain 2026-03 --format json)
expect_contains("explain json" "${out}" "\\u001b]0;owned\\u0007\\u001b[31mevil")

# Workbooks made here: one sheet named with a line feed, and one whose sheet
# relationship points, through a line feed, at a part that is not there.
function(make_workbook name sheet_name target)
  set(folder "${WORK_DIR}/${name}")
  file(WRITE "${folder}/xl/workbook.xml"
    "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"${sheet_name}\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
  file(WRITE "${folder}/xl/_rels/workbook.xml.rels"
    "<Relationships><Relationship Id=\"rId1\" Target=\"${target}\"/></Relationships>")
  file(WRITE "${folder}/xl/worksheets/sheet1.xml"
    "<worksheet><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>customer</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>acme</t></is></c></row>"
    "</sheetData></worksheet>")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "../${name}.xlsx" --format=zip xl WORKING_DIRECTORY "${folder}")
endfunction()

make_workbook(sheet_name "Data&#10;Columns: 9" "worksheets/sheet1.xml")
run("sheet name" 0 load "${WORK_DIR}/sheet_name.xlsx")
expect_contains("sheet name" "${out}" "Sheet: Data${replacement}Columns: 9\n")

make_workbook(target "Sheet1" "worksheets/gone&#10;The file is empty.")
run("relationship target" 1 load "${WORK_DIR}/target.xlsx")
if(NOT last_err STREQUAL "The XLSX file is missing xl/worksheets/gone${replacement}The file is empty..\n")
  message(SEND_ERROR "relationship target: last line of standard error '${last_err}'")
endif()

string(REPEAT "x" 300 long)
make_workbook(long_target "Sheet1" "${long}")
run("long target" 1 report "${WORK_DIR}/long_target.xlsx")
string(REPEAT "x" 197 kept)  # 200 code points with "xl/"
if(NOT last_err STREQUAL "The XLSX file is missing xl/${kept}….\n")
  message(SEND_ERROR "long target: last line of standard error '${last_err}'")
endif()
