# The libraries of the project and what the installed package needs to use them.
#
#   ryx_library(<target> <name> <include dir>)
#     makes ryx::<name> of an added library <target>: the same name in the build tree and in
#     the installed package, public headers in <include dir>, an export header
#     ryx/<name>_export.h with RYX_<NAME>_EXPORT for the public API, hidden symbols otherwise,
#     a VERSION and SOVERSION (the major version: see docs/releasing.md), and the rules that
#     install it, by component: the shared library in runtime (qt for the Qt widgets and quick
#     for the Qt Quick items, packages of their own so that a host without Qt installs none of
#     it), the headers, the
#     static library and the shared library's unversioned link in dev. Every library also sees
#     src/shared privately: the small inline helpers the libraries share (character classes,
#     UTF-8 sequences, the short copy), which no public header includes and nothing installs.
#   ryx_package_dependency(PUBLIC|PRIVATE <find_dependency arguments>...)
#     a package the installed libraries need found before their targets. A PRIVATE one only
#     when the libraries are static: a static library brings its private dependencies into
#     the link of the program that uses it.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(GenerateExportHeader)

set(RYX_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)

function(ryx_library target name include_dir)
  add_library(ryx::${name} ALIAS ${target})
  set_property(GLOBAL APPEND PROPERTY RYX_PACKAGE_COMPONENTS ${name})
  string(TOUPPER "${name}" upper)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    # Static libraries too can go into a shared object: the Designer plugin, a host's own.
    POSITION_INDEPENDENT_CODE ON
    # Installed shared libraries find each other in their own folder, wherever it is.
    INSTALL_RPATH $ORIGIN)
  generate_export_header(${target}
    BASE_NAME RYX_${upper}
    EXPORT_FILE_NAME ${RYX_GENERATED_INCLUDE_DIR}/ryx/${name}_export.h)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${include_dir}>
    $<BUILD_INTERFACE:${RYX_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/shared)

  set(component runtime)
  if(name STREQUAL "qt" OR name STREQUAL "quick")
    set(component ${name})
  endif()
  install(TARGETS ${target} EXPORT RYXReportTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component} NAMELINK_COMPONENT dev
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  install(DIRECTORY ${include_dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev
    FILES_MATCHING PATTERN "*.h")
  install(FILES ${RYX_GENERATED_INCLUDE_DIR}/ryx/${name}_export.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ryx COMPONENT dev)
endfunction()

function(ryx_package_dependency scope)
  if(scope STREQUAL "PUBLIC" OR NOT BUILD_SHARED_LIBS)
    list(JOIN ARGN " " arguments)
    set_property(GLOBAL APPEND_STRING PROPERTY RYX_PACKAGE_DEPENDENCIES
      "find_dependency(${arguments})\n")
  endif()
endfunction()

# The package RYXReport: its targets, a config file that finds their dependencies first, and a
# version file (a request for 0.1 takes any 0.x from 0.1 on). Called once every library is added.
function(ryx_install_package)
  include(CMakePackageConfigHelpers)
  set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/RYXReport)
  get_property(RYX_PACKAGE_DEPENDENCIES GLOBAL PROPERTY RYX_PACKAGE_DEPENDENCIES)
  get_property(RYX_PACKAGE_COMPONENTS GLOBAL PROPERTY RYX_PACKAGE_COMPONENTS)
  list(JOIN RYX_PACKAGE_COMPONENTS " " RYX_PACKAGE_COMPONENTS)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/RYXReportConfig.cmake.in
    ${PROJECT_BINARY_DIR}/RYXReportConfig.cmake
    INSTALL_DESTINATION ${destination})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/RYXReportConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(EXPORT RYXReportTargets NAMESPACE ryx:: DESTINATION ${destination} COMPONENT dev)
  install(FILES ${PROJECT_BINARY_DIR}/RYXReportConfig.cmake
    ${PROJECT_BINARY_DIR}/RYXReportConfigVersion.cmake
    DESTINATION ${destination} COMPONENT dev)
endfunction()
