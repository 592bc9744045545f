# The agency search folds texts by the Unicode character database: its tables are written at
# build time from the database's files (Debian: unicode-data), so they follow the Unicode
# version of the machine that builds the library and no generated source is kept in the tree.
#
#   ryx_unicode_tables(<target>)
#     adds the written tables to <target>'s sources.
#
# RYX_UNICODE_DATA_DIR names the folder of UnicodeData.txt, CaseFolding.txt and
# CompositionExclusions.txt.
include_guard(GLOBAL)

set(RYX_UNICODE_DATA_DIR /usr/share/unicode CACHE PATH
    "The Unicode character database the agency search folds texts by (Debian: unicode-data)")
set(RYX_UNICODE_DATA_FILES UnicodeData.txt CaseFolding.txt CompositionExclusions.txt)
list(TRANSFORM RYX_UNICODE_DATA_FILES PREPEND ${RYX_UNICODE_DATA_DIR}/)
foreach(file ${RYX_UNICODE_DATA_FILES})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: install the Unicode character database "
                        "(Debian: apt-get install unicode-data) or name its folder with "
                        "-DRYX_UNICODE_DATA_DIR=...")
  endif()
endforeach()

function(ryx_unicode_tables target)
  add_executable(ryx_make_unicode_tables ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/unicode-tables/make_unicode_tables.cpp)
  set(tables ${PROJECT_BINARY_DIR}/generated/unicode_tables.cpp)
  add_custom_command(OUTPUT ${tables}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
    COMMAND ryx_make_unicode_tables ${RYX_UNICODE_DATA_DIR} ${tables}
    DEPENDS ryx_make_unicode_tables ${RYX_UNICODE_DATA_FILES}
    COMMENT "Writing the Unicode tables of the agency search"
    VERBATIM)
  target_sources(${target} PRIVATE ${tables})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src)
endfunction()
