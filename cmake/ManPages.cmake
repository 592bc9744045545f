# ryx_install_man_page(<page.N> <component> [EXCLUDE_FROM_ALL])
#   installs a manual page written in roff into share/man/manN with its component, compressed the
#   way Debian wants it (gzip -9n). Made again whenever the page changes.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(ryx_install_man_page page component)
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[1-9]$" section ${name})
  set(compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
  execute_process(COMMAND gzip -9 -n -c ${page} OUTPUT_FILE ${compressed}
                  COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
          COMPONENT ${component} ${ARGN})
endfunction()
