# cmake -DCLI=<gatewright-cli> -DOUT=<file> -P WriteEnglishLng.cmake
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${CLI} lng-template OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "gatewright-cli lng-template failed: ${result}")
endif()
