# ryx_debian_changelog(<CHANGELOG.md> <changelog.gz>)
#   writes the Debian changelog of the packages from the project's CHANGELOG.md: an entry per
#   released version ("## [x.y.z] - yyyy-mm-dd"), its "### Added" and the other kinds as
#   items and their "- " lines as sub-items, compressed the way Debian wants it (gzip -9n).
#   Unreleased changes are left out. Made again whenever CHANGELOG.md changes.
include_guard(GLOBAL)

function(ryx_debian_changelog markdown output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${markdown})
  file(STRINGS ${markdown} lines)
  set(text "")
  set(in_release FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9-]+)")
      set(version ${CMAKE_MATCH_1})
      _ryx_debian_changelog_trailer()
      execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2}" OUTPUT_VARIABLE date
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      string(APPEND text "${CPACK_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n")
      set(in_release TRUE)
    elseif(line MATCHES "^## ")
      _ryx_debian_changelog_trailer()
      set(in_release FALSE)
    elseif(NOT in_release OR line STREQUAL "")
    elseif(line MATCHES "^### (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "    - ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.*)$")
      string(APPEND text "      ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  _ryx_debian_changelog_trailer()
  get_filename_component(directory ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${directory})
  file(WRITE ${directory}/changelog "${text}")
  execute_process(COMMAND gzip -9 -n -c ${directory}/changelog OUTPUT_FILE ${output}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Ends the entry being written, if any, with its maintainer line.
macro(_ryx_debian_changelog_trailer)
  if(in_release)
    string(APPEND text "\n -- ${RYX_PACKAGE_MAINTAINER}  ${date}\n\n")
    set(in_release FALSE)
  endif()
endmacro()
