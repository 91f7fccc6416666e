# The schema scripts: resources/sql/ArdelVexa-<n>.sql, one per schema version,
# numbered from 1 without a gap. The highest number is the schema version the
# program writes and reads, so a new version is one new script.
#
# vexa_schema_version(NAMES OUT) sets OUT to the highest version among the script
# file names NAMES, and stops with an error at a name that is not
# ArdelVexa-<n>.sql or at a missing number.
# "cmake -DNAMES=ArdelVexa-1.sql,ArdelVexa-2.sql -P SchemaScripts.cmake" prints it.
function(vexa_schema_version names out)
  set(numbers)
  set(highest 0)
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^ArdelVexa-([1-9][0-9]*)\\.sql$")
      message(FATAL_ERROR "${name}: a schema script is named ArdelVexa-<n>.sql, n counting from 1")
    endif()
    list(APPEND numbers ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_1 GREATER highest)
      set(highest ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(highest EQUAL 0)
    message(FATAL_ERROR "there is no schema script ArdelVexa-1.sql")
  endif()
  foreach(version RANGE 1 ${highest})
    list(FIND numbers ${version} index)
    if(index EQUAL -1)
      message(FATAL_ERROR "ArdelVexa-${version}.sql is missing: the schema scripts are numbered "
                          "from 1 to ${highest} without a gap")
    endif()
  endforeach()
  set(${out} ${highest} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" names "${NAMES}")
  vexa_schema_version("${names}" version)
  message(STATUS "schema version ${version}")
endif()
