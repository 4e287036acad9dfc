# Runs one test program with a temporary folder of its own and fails when the
# program leaves anything in it: every file and folder a test makes in the
# system's temporary folder must be gone when it ends.
# cmake -DPROGRAM=<test executable> -DTEMP=<folder> -P RunInOwnTemp.cmake
# Qt keeps its runtime files (XDG_RUNTIME_DIR, else a folder in the temporary
# folder): a folder of their own, private as Qt requires.
set(runtime "${TEMP}-runtime")
file(REMOVE_RECURSE "${TEMP}" "${runtime}")
file(MAKE_DIRECTORY "${TEMP}" "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{TMPDIR} "${TEMP}")
set(ENV{XDG_RUNTIME_DIR} "${runtime}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status)
file(GLOB left RELATIVE "${TEMP}" "${TEMP}/*" "${TEMP}/.*")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
if(left)
  message(FATAL_ERROR "${PROGRAM} left in its temporary folder ${TEMP}: ${left}")
endif()
file(REMOVE_RECURSE "${TEMP}" "${runtime}")
