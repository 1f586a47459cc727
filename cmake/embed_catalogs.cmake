# Writes OUT, a C++ source holding each catalog of L10N_DIR as a string, so
# that the command-line tool needs no asset folder once installed.
# cmake -DL10N_DIR=... -DOUT=... -P embed_catalogs.cmake
file(GLOB catalogs "${L10N_DIR}/*.json")
list(SORT catalogs)
set(text "// Generated from assets/l10n by cmake/embed_catalogs.cmake.\n#include \"report_catalogs.hpp\"\n\nnamespace tallyrise::cli {\n\nconst std::vector<EmbeddedCatalog>& embeddedCatalogs() {\n    static const std::vector<EmbeddedCatalog> catalogs = {\n")
foreach(catalog IN LISTS catalogs)
  get_filename_component(code "${catalog}" NAME_WE)
  file(READ "${catalog}" json)
  string(FIND "${json}" ")catalog_json\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${catalog} holds the string delimiter")
  endif()
  string(APPEND text "        {\"${code}\", R\"catalog_json(${json})catalog_json\"},\n")
endforeach()
string(APPEND text "    };\n    return catalogs;\n}\n\n}  // namespace tallyrise::cli\n")
file(WRITE "${OUT}.tmp" "${text}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
