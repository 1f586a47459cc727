# Holds the source folders to their one-way rules, reading every #include of
# app/ and cli/:
# - the core (app/base, app/intake, app/analysis, app/report) and the tool
#   (cli/) include no Qt header and nothing under ui/;
# - a folder includes only its own folder and those below it:
#     base < intake < analysis < report < cli
#     platform < l10n, update < models < results < session, devtools < explain, verify < shell < engine
#   so the views and models of ui/ never include the session.
# Called with -DSOURCE_DIR=<repository root>; lists every broken rule and
# fails when there is one.

set(core_rank_base 0)
set(core_rank_intake 1)
set(core_rank_analysis 2)
set(core_rank_report 3)
set(core_rank_cli 4)
set(ui_rank_platform 0)
set(ui_rank_theme 0)
set(ui_rank_l10n 1)
set(ui_rank_update 1)
set(ui_rank_models 2)
set(ui_rank_results 3)
set(ui_rank_session 4)
set(ui_rank_devtools 4)
set(ui_rank_explain 5)
set(ui_rank_verify 5)
set(ui_rank_shell 6)
set(ui_rank_engine 7)

set(broken "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/app/*.hpp" "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.inc"
     "${SOURCE_DIR}/cli/*.cpp" "${SOURCE_DIR}/cli/*.hpp")
list(LENGTH sources count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} sources found under ${SOURCE_DIR}: is SOURCE_DIR the repository root?")
endif()

foreach(source IN LISTS sources)
  # The folder the file belongs to, and whether it is core or ui.
  if(source MATCHES "^app/ui/([a-z0-9_]+)/")
    set(side ui)
    set(folder "${CMAKE_MATCH_1}")
  elseif(source MATCHES "^app/([a-z0-9_]+)/")
    set(side core)
    set(folder "${CMAKE_MATCH_1}")
  elseif(source MATCHES "^cli/")
    set(side core)
    set(folder cli)
  else()
    list(APPEND broken "${source}: a source outside every folder of the map")
    continue()
  endif()
  if(NOT DEFINED ${side}_rank_${folder})
    list(APPEND broken "${source}: the folder ${folder} is not in the map of this check")
    continue()
  endif()
  set(rank "${${side}_rank_${folder}}")

  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" included "${line}")
    if(side STREQUAL core)
      if(included MATCHES "^<(Q[A-Za-z]|qt)")
        list(APPEND broken "${source} includes ${included}: the core and the tool include no Qt")
      elseif(included MATCHES "^\"ui/")
        list(APPEND broken "${source} includes ${included}: the core and the tool include nothing of ui/")
      elseif(included MATCHES "^\"(base|intake|analysis|report)/")
        if(${core_rank_${CMAKE_MATCH_1}} GREATER rank)
          list(APPEND broken "${source} includes ${included}: ${folder} sits below ${CMAKE_MATCH_1}")
        endif()
      endif()
    elseif(included MATCHES "^\"ui/([a-z0-9_]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(NOT DEFINED ui_rank_${target})
        list(APPEND broken "${source} includes ${included}: the room ${target} is not in the map of this check")
      elseif(NOT target STREQUAL folder AND NOT ${ui_rank_${target}} LESS rank)
        list(APPEND broken "${source} includes ${included}: ui/${folder} may not depend on ui/${target}")
      endif()
    endif()
  endforeach()
endforeach()

if(broken)
  list(LENGTH broken failures)
  list(JOIN broken "\n  " listed)
  message(FATAL_ERROR "${failures} include(s) break the folders' one-way rules:\n  ${listed}")
endif()
message(STATUS "${count} sources keep the folders' one-way rules")
