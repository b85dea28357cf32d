# Runs the asset tool into a scratch folder and checks that every file it
# writes is byte for byte the committed one, and that no committed picture or
# sound is missing from what it writes (a stale file would hide a lost sprite).
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${TOOL}" "${SOURCES}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora-assets failed: ${status}")
endif()

file(GLOB_RECURSE made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE committed RELATIVE "${DATA}" "${DATA}/textures/*" "${DATA}/audio/*")
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "the tool writes:\n${made}\nbut data/ holds:\n${committed}")
endif()
list(LENGTH made count)
if(count LESS 36)
  message(FATAL_ERROR "the tool wrote only ${count} files")
endif()

set(differing "")
foreach(path IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${path}" "${DATA}/${path}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${path}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "regenerated files differ from data/ (run velmora-assets tools/assets data): ${differing}")
endif()
message(STATUS "${count} generated files match data/ byte for byte")
