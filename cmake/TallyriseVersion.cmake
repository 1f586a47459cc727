# The product version in one place: the project's VERSION (major.minor.patch)
# in the top-level CMakeLists.txt, and the build number beside it. Projects
# built on their own (the cross-compiled Windows host) read the same line.
#
# Sets TALLYRISE_VERSION (1.0.3), TALLYRISE_VERSION_MAJOR/MINOR/PATCH,
# TALLYRISE_BUILD_NUMBER (4) and TALLYRISE_DISPLAY_VERSION (1.0.3+4), and
# writes them into tallyrise_version.h under TALLYRISE_VERSION_INCLUDE_DIR:
# the one header the core, the tool, the app and the Windows program's
# version resource all read.

set(TALLYRISE_BUILD_NUMBER 4 CACHE STRING "Build number, the fourth part of the file version")

if(DEFINED Tallyrise_VERSION)
  set(TALLYRISE_VERSION "${Tallyrise_VERSION}")
else()
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt" _tallyrise_project_line
       REGEX "^project\\(Tallyrise VERSION [0-9]+\\.[0-9]+\\.[0-9]+")
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" TALLYRISE_VERSION "${_tallyrise_project_line}")
  if(NOT TALLYRISE_VERSION)
    message(FATAL_ERROR "No version in the top-level project() line")
  endif()
endif()

string(REPLACE "." ";" _tallyrise_version_parts "${TALLYRISE_VERSION}")
list(GET _tallyrise_version_parts 0 TALLYRISE_VERSION_MAJOR)
list(GET _tallyrise_version_parts 1 TALLYRISE_VERSION_MINOR)
list(GET _tallyrise_version_parts 2 TALLYRISE_VERSION_PATCH)
set(TALLYRISE_DISPLAY_VERSION "${TALLYRISE_VERSION}+${TALLYRISE_BUILD_NUMBER}")

set(TALLYRISE_VERSION_INCLUDE_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/tallyrise_version.h.in"
               "${TALLYRISE_VERSION_INCLUDE_DIR}/tallyrise_version.h" @ONLY)
