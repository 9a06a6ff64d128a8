# One libFuzzer target per scanner: fuzz/<name>_fuzz.cpp becomes fuzz_<name>.
set(QS_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
# Optimised, as libFuzzer's own guide builds: unoptimised, every container
# access and every comparison the coverage traces is a call of its own, and a
# target runs a few thousand inputs a second.
add_compile_options(${QS_FUZZ_FLAGS} -O2)
add_library(quillstone_core STATIC ${QS_CORE_SOURCES})
target_include_directories(quillstone_core PUBLIC ${CMAKE_SOURCE_DIR})

file(GLOB QS_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
set(QS_FUZZ_SECONDS 20 CACHE STRING "seconds each fuzz target runs in the test suite")
foreach(src ${QS_FUZZERS})
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE quillstone_core)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_test(NAME fuzz_${name}
           COMMAND fuzz_${name} -max_total_time=${QS_FUZZ_SECONDS} -max_len=4096 -print_final_stats=0)
endforeach()
