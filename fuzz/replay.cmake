# fuzz_replay: every harness compiled with the normal compiler into one program, each under its own
# name (its LLVMFuzzerTestOneInput renamed), and one test per harness that feeds it its seeds
# (fuzz/replay_main.cpp). The harnesses are compiled one by one: each keeps its helpers in an
# anonymous namespace of its own.
set(declarations "")
set(entries "")
foreach(harness ${harnesses})
  get_filename_component(name ${harness} NAME_WE)
  string(REGEX REPLACE "_fuzzer$" "" name ${name})
  set_source_files_properties(${harness} PROPERTIES COMPILE_DEFINITIONS LLVMFuzzerTestOneInput=VandrelFuzz_${name})
  string(APPEND declarations "extern \"C\" int VandrelFuzz_${name}(const uint8_t *data, size_t size);\n")
  string(APPEND entries "    {\"${name}\", &VandrelFuzz_${name}},\n")
  add_test(NAME fuzz-replay-${name} COMMAND fuzz_replay ${name} ${CMAKE_SOURCE_DIR})
  set_tests_properties(fuzz-replay-${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/replay_harnesses.h CONTENT [=[
#pragma once
// Made by fuzz/replay.cmake: the harnesses of fuzz/ by name.
#include <cstddef>
#include <cstdint>

@declarations@
struct ReplayHarness
{
    const char *Name;
    int (*TestOneInput)(const uint8_t *data, size_t size);
};

inline const ReplayHarness ReplayHarnesses[] = {
@entries@};
]=] @ONLY)

add_executable(fuzz_replay replay_main.cpp ${harnesses})
set_target_properties(fuzz_replay PROPERTIES UNITY_BUILD OFF)
target_include_directories(fuzz_replay PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(fuzz_replay PRIVATE vandrel_fuzz_user_files vandrel_fuzz_user_tree vandrel_shell vandrel_presentation)
# The widget layer's precompiled headers: the harnesses include the same standard, Qt and pugixml
# headers, and without them each compiles for several seconds.
if(VANDREL_PCH)
  target_precompile_headers(fuzz_replay REUSE_FROM vandrel_platform)
endif()
