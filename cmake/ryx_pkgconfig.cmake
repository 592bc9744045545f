# pkg-config files for hosts that build without CMake: ryxreport (the toolkit-free libraries)
# and ryxreport-qt (the Qt widgets, which requires it and Qt6Widgets), installed with the
# headers. Their paths are those of the prefix the build was configured for.
#
#   ryx_install_pkgconfig()   called once every library is added
include_guard(GLOBAL)

function(ryx_install_pkgconfig)
  set(RYX_PC_LIBDIR ${CMAKE_INSTALL_FULL_LIBDIR})
  set(RYX_PC_INCLUDEDIR ${CMAKE_INSTALL_FULL_INCLUDEDIR})
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(RYX_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  endif()
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(RYX_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  endif()
  # In link order: each library before those it uses, so that static libraries link too.
  set(RYX_PC_LIBS "")
  foreach(library headless criteria sources sqlite odbc postgresql formfile records common core)
    if(TARGET ryx_${library})
      string(APPEND RYX_PC_LIBS " -lryx_${library}")
    endif()
  endforeach()
  string(STRIP "${RYX_PC_LIBS}" RYX_PC_LIBS)
  # What static libraries bring into the link of the host; shared ones need none of it.
  set(RYX_PC_REQUIRES_PRIVATE "")
  set(RYX_PC_LIBS_PRIVATE "")
  if(NOT BUILD_SHARED_LIBS)
    set(RYX_PC_REQUIRES_PRIVATE sqlite3)
    if(TARGET ryx_odbc)
      string(APPEND RYX_PC_REQUIRES_PRIVATE " odbc")
    endif()
    if(TARGET ryx_postgresql)
      string(APPEND RYX_PC_REQUIRES_PRIVATE " libpq")
    endif()
    set(RYX_PC_LIBS_PRIVATE "-pthread")
  endif()
  set(destination ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/ryxreport.pc.in
                 ${PROJECT_BINARY_DIR}/pkgconfig/ryxreport.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/ryxreport.pc DESTINATION ${destination}
          COMPONENT dev)
  if(TARGET ryx_qt)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/ryxreport-qt.pc.in
                   ${PROJECT_BINARY_DIR}/pkgconfig/ryxreport-qt.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/ryxreport-qt.pc DESTINATION ${destination}
            COMPONENT dev)
  endif()
endfunction()
