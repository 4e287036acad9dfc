# gatewright_fuzz(<name> <source>... [DICT <file>] [CORPUS <folder>])
# A libFuzzer target over the core, built when GATEWRIGHT_FUZZ is on (clang). Its
# seed inputs are read from CORPUS (default: fuzz/corpus/<name>); DICT names a
# dictionary of tokens. tools/run-fuzz runs every target registered here.
option(GATEWRIGHT_FUZZ "Build the libFuzzer targets (clang; with sanitizers, see tools/run-fuzz)" OFF)

function(gatewright_fuzz name)
  if(NOT GATEWRIGHT_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "DICT;CORPUS" "" ${ARGN})
  if(NOT F_CORPUS)
    set(F_CORPUS ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  add_executable(${name} ${F_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE gatewright_core)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY GATEWRIGHT_FUZZ_TARGETS "${name}|$<TARGET_FILE:${name}>|${F_CORPUS}|${F_DICT}")
endfunction()

# Writes the list tools/run-fuzz reads: one target a line, name|program|corpus|dictionary.
function(gatewright_fuzz_list)
  if(GATEWRIGHT_FUZZ)
    get_property(targets GLOBAL PROPERTY GATEWRIGHT_FUZZ_TARGETS)
    list(JOIN targets "\n" lines)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets.txt CONTENT "${lines}\n")
  endif()
endfunction()
