# Debian packages of one build, by install component (scripts/package.sh makes them):
#
#   component    package                       what it holds
#   runtime      libryxreport1                 the toolkit-free shared libraries
#   qt           libryxreport-qt1              the Qt widgets' shared library
#   dev          libryxreport-dev              headers, the RYXReport CMake package, the
#                                              pkg-config files, the unversioned links
#   designer     ryxreport-designer-plugin     the Qt Designer plugin
#   tools, demo  ryxreport-tools               the programs installed under the component tools,
#                                              and ryx-demo with its sample database
#
# Included once every install rule is made: the packages are those of the components that
# have files. The demo and each package's copyright and changelog install only with their
# component, never in a plain `cmake --install`.
include_guard(GLOBAL)

set(RYX_PACKAGE_MAINTAINER "RYXReport maintainers <maintainers@users.noreply.c-seed-da6c6a0d.example>"
    CACHE STRING "The Maintainer of the Debian packages")

set(CPACK_PACKAGE_NAME ryxreport)
set(CPACK_PACKAGE_VENDOR "RYXReport")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RYX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies on the system's libraries are computed; those between these packages are exact,
# since they come from one build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(ryx_exact "(= ${PROJECT_VERSION})")
# The runtime packages carry the major version, the SOVERSION of their libraries: those of a
# new major version install beside the old ones (libryxreport0 beside libryxreport1).
set(ryx_runtime libryxreport${PROJECT_VERSION_MAJOR})
set(ryx_runtime_qt libryxreport-qt${PROJECT_VERSION_MAJOR})
set(ryx_runtime_quick libryxreport-quick${PROJECT_VERSION_MAJOR})
get_cmake_property(ryx_components COMPONENTS)
if("Unspecified" IN_LIST ryx_components)
  message(WARNING "Files installed without a COMPONENT go into no Debian package")
  list(REMOVE_ITEM ryx_components Unspecified)
endif()
set(CPACK_COMPONENTS_ALL ${ryx_components})

# ryx_debian_package(<package> [LIBRARIES] COMPONENTS <component>... [GROUP <group>]
#                    SECTION <section> [DEPENDS <depends>...] [EXTRA <FIELD>=<value>...]
#                    SUMMARY <line> DESCRIPTION <text>)
# names the package of the components (a group of them when there are several) and installs
# its copyright and changelog with the first of them that has files. A package none of whose
# components has files is not made.
function(ryx_debian_package package)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LIBRARIES" "SECTION;SUMMARY;DESCRIPTION;GROUP"
                        "COMPONENTS;DEPENDS;EXTRA")
  set(present ${arg_COMPONENTS})
  list(FILTER present INCLUDE REGEX "^(${ryx_components_regex})$")
  if(NOT present)
    return()
  endif()
  list(GET present 0 first)
  set(key ${first})
  if(arg_GROUP)
    set(key ${arg_GROUP})
    foreach(component ${arg_COMPONENTS})
      string(TOUPPER "${component}" upper)
      set(CPACK_COMPONENT_${upper}_GROUP ${arg_GROUP} PARENT_SCOPE)
    endforeach()
  endif()
  string(TOUPPER "${key}" key)
  # A package of shared libraries has the linker's cache made again by a trigger.
  if(arg_LIBRARIES)
    set(CPACK_DEBIAN_${key}_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
        PARENT_SCOPE)
    set(CPACK_DEBIAN_${key}_PACKAGE_CONTROL_STRICT_PERMISSION ON PARENT_SCOPE)
  endif()
  set(CPACK_DEBIAN_${key}_PACKAGE_NAME ${package} PARENT_SCOPE)
  set(CPACK_DEBIAN_${key}_PACKAGE_SECTION ${arg_SECTION} PARENT_SCOPE)
  set(CPACK_DEBIAN_${key}_DESCRIPTION "${arg_SUMMARY}\n${arg_DESCRIPTION}" PARENT_SCOPE)
  list(JOIN arg_DEPENDS ", " depends)
  set(CPACK_DEBIAN_${key}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
  foreach(field ${arg_EXTRA})
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${field}")
    set(CPACK_DEBIAN_${key}_PACKAGE_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${RYX_DEBIAN_CHANGELOG}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${first}
          EXCLUDE_FROM_ALL)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/DebianChangelog.cmake)
ryx_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/debian/changelog.gz)
set(RYX_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog.gz)

list(JOIN ryx_components "|" ryx_components_regex)
set(ryx_about "RYXReport is a library of four input controls for the criteria
screens of reports in an insurance office application: policy status,
agency selection, date range and range selector. A host form places
them and reads a ready-made selection criterion from each.")

ryx_debian_package(${ryx_runtime} LIBRARIES COMPONENTS runtime SECTION libs
  SUMMARY "report-criteria controls (shared libraries)"
  DESCRIPTION "${ryx_about}\n\nThis package holds the toolkit-free shared libraries: the
controls, the headless widgets, form files, the SQLite, ODBC and PostgreSQL
(libpq) record sources and the criteria as SQL conditions.")
ryx_debian_package(${ryx_runtime_qt} LIBRARIES COMPONENTS qt SECTION libs
  DEPENDS "${ryx_runtime} ${ryx_exact}"
  SUMMARY "report-criteria controls (Qt 6 widgets)"
  DESCRIPTION "${ryx_about}\n\nThis package holds the shared library of the controls as
Qt 6 widgets.")
ryx_debian_package(${ryx_runtime_quick} LIBRARIES COMPONENTS quick SECTION libs
  DEPENDS "${ryx_runtime_qt} ${ryx_exact}" qml6-module-qtquick qml6-module-qtquick-controls
          qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  SUMMARY "report-criteria controls (Qt Quick items)"
  DESCRIPTION "${ryx_about}\n\nThis package holds the shared library of the controls as
Qt Quick items and the QML module RYXReport.")
set(ryx_dev_depends "${ryx_runtime} ${ryx_exact}")
if(TARGET ryx_qt)
  list(APPEND ryx_dev_depends "${ryx_runtime_qt} ${ryx_exact}" qt6-base-dev)
endif()
if(TARGET ryx_quick)
  list(APPEND ryx_dev_depends "${ryx_runtime_quick} ${ryx_exact}" qt6-declarative-dev)
endif()
ryx_debian_package(libryxreport-dev COMPONENTS dev SECTION libdevel
  DEPENDS ${ryx_dev_depends}
  SUMMARY "report-criteria controls (development files)"
  DESCRIPTION "${ryx_about}\n\nThis package holds the C++20 headers, the CMake package
RYXReport and the pkg-config files ryxreport and ryxreport-qt.")
ryx_debian_package(ryxreport-designer-plugin COMPONENTS designer SECTION devel
  DEPENDS "${ryx_runtime_qt} ${ryx_exact}" EXTRA "ENHANCES=designer-qt6"
  SUMMARY "report-criteria controls for Qt Designer"
  DESCRIPTION "${ryx_about}\n\nThis package holds the Qt Designer plugin that offers the
four Qt widgets in the group Report criteria, and lets QUiLoader
create them from a form.")
set(ryx_tools_depends "${ryx_runtime} ${ryx_exact}" "${ryx_runtime_qt} ${ryx_exact}")
if(TARGET ryx-quick-demo)
  list(APPEND ryx_tools_depends "${ryx_runtime_quick} ${ryx_exact}" qml6-module-qtquick-layouts)
endif()
ryx_debian_package(ryxreport-tools COMPONENTS tools demo GROUP tools SECTION utils
  DEPENDS ${ryx_tools_depends}
  SUMMARY "report-criteria controls (programs and demo)"
  DESCRIPTION "${ryx_about}\n\nThis package holds the programs of the library, ryx-demo,
the demo report-selection screen with its sample agency database, and
ryx-quick-demo, the same screen in Qt Quick.")

include(CPack)
