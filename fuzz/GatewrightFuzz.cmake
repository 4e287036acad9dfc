# gatewright_fuzz(<name> <source>... [DICT <file>] [CORPUS <folder>])
# A libFuzzer target over the core, built when GATEWRIGHT_FUZZ is on (clang). Its
# seed inputs are read from CORPUS (default: fuzz/corpus/<name>); DICT names a
# dictionary of tokens. tools/run-fuzz runs every target registered here.
# Without GATEWRIGHT_FUZZ the target is built as <name>_seeds, which replays its
# seeds once, and registered with CTest: every build compiles the targets.
option(GATEWRIGHT_FUZZ "Build the libFuzzer targets (clang; with sanitizers, see tools/run-fuzz)" OFF)

function(gatewright_fuzz name)
  cmake_parse_arguments(F "" "DICT;CORPUS" "" ${ARGN})
  if(NOT F_CORPUS)
    set(F_CORPUS ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  if(NOT GATEWRIGHT_FUZZ)
    add_executable(${name}_seeds ${F_UNPARSED_ARGUMENTS} ${PROJECT_SOURCE_DIR}/fuzz/ReplaySeeds.cpp)
    target_link_libraries(${name}_seeds PRIVATE gatewright_core)
    target_include_directories(${name}_seeds PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    target_compile_definitions(${name}_seeds PRIVATE SEED_DIR="${F_CORPUS}")
    add_test(NAME ${name}_seeds
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}_seeds>
                     -DTEMP=${CMAKE_CURRENT_BINARY_DIR}/${name}_seeds.tmp -P ${PROJECT_SOURCE_DIR}/tests/RunInOwnTemp.cmake)
    return()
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
