# Runs `tallyrise report` as a user would and checks exit codes, standard
# output, the last line of standard error and the -o file.
# Called with -DTALLYRISE=<tool> -DEXPECTED_JSON=<file> -DWORK_DIR=<dir>.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)

function(check_run name expected_code)
  execute_process(COMMAND "${TALLYRISE}" report ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(last_out "${out}" PARENT_SCOPE)
  string(STRIP "${err}" err)
  string(REGEX REPLACE ".*\n" "" last_err "${err}")
  set(last_err "${last_err}" PARENT_SCOPE)
  if(NOT code STREQUAL expected_code)
    message(SEND_ERROR "${name}: exit code ${code}, expected ${expected_code}; stderr: ${err}")
  endif()
endfunction()

function(expect_equal name actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${name}:\n  got      '${actual}'\n  expected '${expected}'")
  endif()
endfunction()

file(READ "${EXPECTED_JSON}" expected_json)

# The sample's whole report as JSON.
check_run("sample json" 0 --sample --format json)
expect_equal("sample json" "${last_out}" "${expected_json}")

# The same through -o: nothing on standard output, the file holds it, and no
# temporary file is left beside it.
check_run("json to a file" 0 --sample --format=json -o "${WORK_DIR}/report.json")
expect_equal("json to a file: stdout" "${last_out}" "")
file(READ "${WORK_DIR}/report.json" written)
expect_equal("json to a file" "${written}" "${expected_json}")
file(GLOB leftovers "${WORK_DIR}/*.tmp")
expect_equal("no temporary files" "${leftovers}" "")

# -o replaces an existing file.
file(WRITE "${WORK_DIR}/old.txt" "old content")
check_run("replace a file" 0 --sample -o "${WORK_DIR}/old.txt")
file(READ "${WORK_DIR}/old.txt" written)
string(FIND "${written}" "MRR (2026-06)" found)
if(found EQUAL -1)
  message(SEND_ERROR "replace a file: the text report was not written: ${written}")
endif()

# "-o -" is standard output, and no file named "-" appears.
execute_process(COMMAND "${TALLYRISE}" report --sample --format json -o - WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
expect_equal("-o -: exit code" "${code}" "0")
expect_equal("-o -" "${out}" "${expected_json}")
if(EXISTS "${WORK_DIR}/-")
  message(SEND_ERROR "-o -: a file named '-' was written")
endif()

# -o through a link writes the file it points to and keeps the link.
file(WRITE "${WORK_DIR}/target.json" "old")
file(CREATE_LINK "target.json" "${WORK_DIR}/link.json" SYMBOLIC)
check_run("through a link" 0 --sample --format json -o "${WORK_DIR}/link.json")
file(READ_SYMLINK "${WORK_DIR}/link.json" link_target)
expect_equal("the link stays" "${link_target}" "target.json")
file(READ "${WORK_DIR}/target.json" written)
expect_equal("through a link" "${written}" "${expected_json}")

# A write that cannot happen leaves nothing behind and exits 1.
check_run("missing directory" 1 --sample -o "${WORK_DIR}/no/such/dir/report.txt")
if(EXISTS "${WORK_DIR}/no")
  message(SEND_ERROR "missing directory: something was created")
endif()

# The text format: cards, findings and both tables.
check_run("sample text" 0 --sample)
foreach(part "MRR (2026-06)" "9,960.00" "[medium] dune stopped paying" "Cohort retention"
             "2026-01  200.00")
  string(FIND "${last_out}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "sample text: '${part}' missing from:\n${last_out}")
  endif()
endforeach()

# The printable report's first page names its source, period and columns.
check_run("sample html" 0 --sample --format html)
string(FIND "${last_out}" "<p class=\"cv\">Source: sample-pay.csv · Period: 2026-01 to 2026-06 · Columns read: customer (customer)" found)
if(found EQUAL -1)
  message(SEND_ERROR "sample html: no cover line")
endif()

# Flags override the mapped columns; an empty key chooses no column.
check_run("no interval" 0 --sample --interval= --format json)
string(FIND "${last_out}" "\"MRR (2026-06)\"" found)
if(found EQUAL -1)
  message(SEND_ERROR "no interval: no report")
endif()
check_run("no customer" 1 --sample --customer=)
expect_equal("no customer" "${last_err}" "Choose the customer column.")

# A flag takes a column key or the header as printed, in any case.
file(WRITE "${WORK_DIR}/plans.csv"
     "Customer Name,Paid On,Net Total ($),plan_name\nacme,2026-01-05,10,pro monthly\nbolt,2026-01-06,120,pro annual\n")
check_run("header text as a flag" 0 "${WORK_DIR}/plans.csv" --customer "customer name" --amount "NET TOTAL ($)"
          --interval plan_name)
string(FIND "${last_out}" "customer=customername date=paidon amount=nettotal interval=planname" found)
if(found EQUAL -1)
  message(SEND_ERROR "header text as a flag: ${last_out}")
endif()
# A file that holds no payments per customer says what it is.
file(WRITE "${WORK_DIR}/summary.txt"
     "Provider\tApple Identifier\tUnits\tDeveloper Proceeds\tBegin Date\nAPPLE\t123\t4\t3.54\t01/05/2026\n")
check_run("no payments per customer" 1 "${WORK_DIR}/summary.txt")
string(FIND "${last_err}" "This is an App Store sales summary" found)
if(NOT found EQUAL 0)
  message(SEND_ERROR "no payments per customer: last line '${last_err}'")
endif()

# File errors: the loader's message is the last line on standard error.
check_run("missing file" 1 "${WORK_DIR}/absent.csv")
string(FIND "${last_err}" "Could not open" found)
if(NOT found EQUAL 0)
  message(SEND_ERROR "missing file: last line '${last_err}'")
endif()
file(WRITE "${WORK_DIR}/empty.csv" "")
check_run("empty file" 1 "${WORK_DIR}/empty.csv")
expect_equal("empty file" "${last_err}" "The file is empty.")
file(WRITE "${WORK_DIR}/refunds.csv" "customer,date,amount\na,2026-01-05,-10\n")
check_run("no payments" 1 "${WORK_DIR}/refunds.csv")
expect_equal("no payments" "${last_err}" "No payments with a valid date and amount were found.")

# Usage errors exit 2.
check_run("no file" 2)
check_run("file and sample" 2 --sample "${WORK_DIR}/refunds.csv")
check_run("two files" 2 a.csv b.csv)
check_run("unknown format" 2 --sample --format xml)
check_run("unknown option" 2 --sample --verbose)
check_run("missing value" 2 --sample --format)
check_run("unknown column" 2 --sample --customer nope)
check_run("table number" 2 --sample --format csv --table two)
check_run("table without csv" 2 --sample --table 1)
check_run("missing table" 2 --sample --format csv --table 7)
# Refused before the file is read: exit 2, not the missing file's 1.
check_run("missing table, before reading" 2 "${WORK_DIR}/no-such-file.csv" --format csv --table 4)
expect_equal("missing table, before reading" "${last_err}" "Try 'tallyrise --help'.")

# A month to report through lies within the data's months (exit 1).
check_run("through after the data" 1 --sample --through 2026-07)
expect_equal("through after the data" "${last_err}"
             "The data runs from 2026-01 to 2026-06: choose a month in that range to report through, not 2026-07.")
check_run("through before the data" 1 --sample --through 2025-12)

# The third table as CSV, and the data check in the text after the findings.
check_run("retention csv" 0 --sample --format csv --table 2)
string(FIND "${last_out}" "Month,Start MRR,New,Reactivation,Logos at start,Logos churned,Logo churn,Gross MRR churn,Net MRR churn,NRR,GRR,Quick ratio" found)
string(FIND "${last_out}" "2026-06,580.00,500.00,0.00,4,1,25.0%,43.1%,43.1%,56.9%,56.9%,2.00" first_row)
if(NOT found EQUAL 0 OR first_row LESS 0)
  message(SEND_ERROR "retention csv: ${last_out}")
endif()
check_run("data check text" 0 --sample)
string(FIND "${last_out}" "\nData check\n  16 rows read, 16 counted as payments.\n  Data ends on 2026-06-25. 2026-06 is not complete.\n\nMRR by month\n" found)
if(found EQUAL -1)
  message(SEND_ERROR "data check text: missing from:\n${last_out}")
endif()

# --through ends the months; --status chooses the status column.
check_run("through" 0 --sample --through 2026-04 --format json)
foreach(part "\"MRR (2026-04)\"" "\"reason\": \"afterThrough\",\n        \"count\": 6" "\"partialMonth\": null")
  string(FIND "${last_out}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "through: '${part}' missing from:\n${last_out}")
  endif()
endforeach()
file(WRITE "${WORK_DIR}/status.csv" "customer,date,amount,state\na,2026-01-31,10,paid\nb,2026-01-31,20,failed\n")
check_run("status mapped" 0 "${WORK_DIR}/status.csv" --format json)
string(FIND "${last_out}" "\"reason\": \"notPaid\"" found)
if(found EQUAL -1)
  message(SEND_ERROR "status mapped: the failed row was counted:\n${last_out}")
endif()
check_run("status unmapped" 0 "${WORK_DIR}/status.csv" --status= --format json)
string(FIND "${last_out}" "\"reason\": \"notPaid\"" found)
if(NOT found EQUAL -1)
  message(SEND_ERROR "status unmapped: a row was left out:\n${last_out}")
endif()
check_run("through month" 2 --sample --through 2026-13)
check_run("through text" 2 --sample --through=june)
check_run("unknown status column" 2 --sample --status nope)

# --date-order reads dates that could be either as asked; without it the
# file's guess is named in the data check.
file(WRITE "${WORK_DIR}/early-days.csv" "customer,date,amount\na,09/04/2025,10\na,10/04/2025,10\n")
check_run("date order guessed" 0 "${WORK_DIR}/early-days.csv")
foreach(part "MRR (2025-04)" "Dates such as \"09/04/2025\" (row 2) could put the day or the month first")
  string(FIND "${last_out}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "date order guessed: '${part}' missing from:\n${last_out}")
  endif()
endforeach()
check_run("date order chosen" 0 "${WORK_DIR}/early-days.csv" --date-order mdy --format json)
foreach(part "\"MRR (2025-10)\"" "\"decidedBy\": \"chosen\"" "\"read\": \"2025-09-04\"")
  string(FIND "${last_out}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "date order chosen: '${part}' missing from:\n${last_out}")
  endif()
endforeach()
check_run("date order word" 2 --sample --date-order us)
# A run where no row counts still prints its data check as JSON on standard
# output, exits 1 and ends standard error with the message that says why.
file(WRITE "${WORK_DIR}/pending.csv"
     "customer,date,amount,status\na,2026-01-05,10,Pending\nb,2026-01-06,20,Pending\nc,2026-01-07,30,Pending\n")
check_run("nothing counts" 1 "${WORK_DIR}/pending.csv" --format json)
expect_equal("nothing counts: message" "${last_err}" "All 3 payments are Pending: none went through.")
string(JSON error GET "${last_out}" error)
string(JSON reason GET "${last_out}" dataCheck leftOut 0 reason)
string(JSON value GET "${last_out}" dataCheck statusValues 0 value)
string(JSON amount GET "${last_out}" dataCheck statusValues 0 amount)
expect_equal("nothing counts: error" "${error}" "All 3 payments are Pending: none went through.")
expect_equal("nothing counts: reason" "${reason}" "notPaid")
expect_equal("nothing counts: status" "${value}" "Pending")
expect_equal("nothing counts: amount" "${amount}" "60.00")
# Other formats write nothing, and a file named by -o keeps what it held.
check_run("nothing counts, text" 1 "${WORK_DIR}/pending.csv")
expect_equal("nothing counts, text: stdout" "${last_out}" "")
file(WRITE "${WORK_DIR}/kept.json" "kept")
check_run("nothing counts, to a file" 1 "${WORK_DIR}/pending.csv" --format json -o "${WORK_DIR}/kept.json")
file(READ "${WORK_DIR}/kept.json" kept)
expect_equal("nothing counts, to a file" "${kept}" "kept")

# --count-status counts a status anyway (in any case, repeatable); the
# check keeps it listed as counted by choice.
check_run("count a status" 0 "${WORK_DIR}/pending.csv" --count-status pending --count-status=failed --format json)
string(JSON mrr GET "${last_out}" cards 0 value)
string(JSON counted GET "${last_out}" dataCheck statusValues 0 counted)
expect_equal("count a status: MRR" "${mrr}" "60.00")
expect_equal("count a status: listed" "${counted}" "ON")
# --count-type and --count-one-off.
file(WRITE "${WORK_DIR}/kinds.csv"
     "customer,date,amount,kind,recurring\na,2026-01-05,10,sale,yes\nb,2026-01-06,20,transfer,yes\nc,2026-01-07,40,sale,no\n")
check_run("types and one-off sales" 0 "${WORK_DIR}/kinds.csv" --format json)
string(JSON mrr GET "${last_out}" cards 0 value)
string(JSON one_off GET "${last_out}" dataCheck oneOff amount)
expect_equal("types and one-off sales: MRR" "${mrr}" "10.00")
expect_equal("types and one-off sales: one-off" "${one_off}" "40.00")
check_run("count them" 0 "${WORK_DIR}/kinds.csv" --count-type Transfer --count-one-off --format json)
string(JSON mrr GET "${last_out}" cards 0 value)
expect_equal("count them: MRR" "${mrr}" "70.00")
check_run("the text lists types" 0 "${WORK_DIR}/kinds.csv")
foreach(part "    Type says no sale: 1  (row 3 \"transfer\")" "  Row types:\n    “transfer”: 1 row, 20.00, no sale (row 3)"
             "One-off revenue, left out of MRR: 1 row, 40.00.")
  string(FIND "${last_out}" "${part}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "the text lists types: '${part}' missing from:\n${last_out}")
  endif()
endforeach()
check_run("count a status without a value" 2 --sample --count-status)
check_run("count one-off with a value" 2 --sample --count-one-off=yes)

# --format xlsx: a workbook (a ZIP archive) to a file or a pipe, and through
# -o the same bytes; never to a terminal, where it would garble the screen.
check_run("xlsx to a pipe" 0 --sample --format xlsx)
string(SUBSTRING "${last_out}" 0 2 magic)
expect_equal("xlsx to a pipe" "${magic}" "PK")
check_run("xlsx to a file" 0 --sample --format=xlsx -o "${WORK_DIR}/report.xlsx")
file(SHA256 "${WORK_DIR}/report.xlsx" written)
execute_process(COMMAND "${TALLYRISE}" report --sample --format xlsx -o - OUTPUT_FILE "${WORK_DIR}/piped.xlsx")
file(SHA256 "${WORK_DIR}/piped.xlsx" piped)
expect_equal("xlsx: the file and the pipe" "${written}" "${piped}")
check_run("xlsx with a table" 2 --sample --format xlsx --table 1 -o "${WORK_DIR}/t.xlsx")
find_program(SCRIPT_PROGRAM script)
if(SCRIPT_PROGRAM)
  # script(1) gives the tool a terminal as its standard output.
  execute_process(COMMAND "${SCRIPT_PROGRAM}" -qec "'${TALLYRISE}' report --sample --format xlsx" /dev/null
                  RESULT_VARIABLE code OUTPUT_VARIABLE terminal ERROR_VARIABLE terminal)
  expect_equal("xlsx to a terminal: exit code" "${code}" "2")
  string(FIND "${terminal}" "--format xlsx writes a workbook, not text for a terminal: give -o PATH" found)
  if(found EQUAL -1 OR terminal MATCHES "PK")
    message(SEND_ERROR "xlsx to a terminal: not refused:\n${terminal}")
  endif()
endif()

# A far date makes thousands of months: the table of every customer's MRR
# over them is refused rather than written by the gigabyte, and the rest of
# the report stays as it is.
set(far "customer,date,amount\n")
foreach(customer RANGE 1 3000)
  string(APPEND far "c${customer},2020-01-05,10\n")
endforeach()
file(WRITE "${WORK_DIR}/far.csv" "${far}z,5020-01-05,10\n")
check_run("customer table too large" 1 "${WORK_DIR}/far.csv" --format csv --table 3)
expect_equal("customer table too large" "${last_err}"
             "MRR by customer would have 3,001 customers over 36,001 months, more than the 10,000,000 cells it is written with: report through an earlier month to make it smaller.")
check_run("customer table through a month" 0 "${WORK_DIR}/far.csv" --format csv --table 3 --through 2020-03)
string(LENGTH "${last_out}" written)
if(written LESS 60000)
  message(SEND_ERROR "customer table through a month: ${written} bytes")
endif()
