# Runs one test program with a temporary folder of its own and fails when the
# program leaves anything in it: every file and folder a test makes in the
# system's temporary folder must be gone when it ends.
# cmake -DPROGRAM=<test executable> -DTEMP=<folder> -P RunInOwnTemp.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
set(ENV{TMPDIR} "${TEMP}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status)
file(GLOB left RELATIVE "${TEMP}" "${TEMP}/*" "${TEMP}/.*")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
if(left)
  message(FATAL_ERROR "${PROGRAM} left in its temporary folder ${TEMP}: ${left}")
endif()
file(REMOVE_RECURSE "${TEMP}")
