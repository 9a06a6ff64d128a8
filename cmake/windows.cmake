# The plugin DLL, the editor double and the Wine-run test programs for one
# Windows architecture (x86 or x64).
add_compile_options(-Wall -Wextra -Wno-cast-function-type)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# System DLLs only: the C++ runtime, libgcc and winpthread are linked in.
set(QS_STATIC_LINK -static -static-libgcc -static-libstdc++)

add_library(quillstone_objects OBJECT ${QS_CORE_SOURCES} ${QS_SHELL_SOURCES})
target_include_directories(quillstone_objects PUBLIC ${CMAKE_SOURCE_DIR})

set(QS_RESOURCE_SCRIPT ${CMAKE_SOURCE_DIR}/resources/quillstone.rc)
# windres finds the images and the manifest beside the script; the dependency
# scanner sees only #include, so name the rest.
file(GLOB QS_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.bmp
     ${CMAKE_SOURCE_DIR}/resources/*.ico ${CMAKE_SOURCE_DIR}/resources/*.manifest)
set_source_files_properties(${QS_RESOURCE_SCRIPT} PROPERTIES OBJECT_DEPENDS "${QS_RESOURCE_FILES}")
set(QS_SYSTEM_LIBS user32 gdi32 kernel32 shell32 comctl32)

add_library(Quillstone SHARED plugin/dll_main.cpp ${QS_RESOURCE_SCRIPT}
            $<TARGET_OBJECTS:quillstone_objects> ${CMAKE_SOURCE_DIR}/plugin/exports.def)
target_include_directories(Quillstone PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(Quillstone PROPERTIES PREFIX "" OUTPUT_NAME Quillstone)
target_link_options(Quillstone PRIVATE ${QS_STATIC_LINK} -Wl,--kill-at)
target_link_libraries(Quillstone PRIVATE ${QS_SYSTEM_LIBS})

# The plugin's sources for in-process tests.
add_library(quillstone_plugin STATIC $<TARGET_OBJECTS:quillstone_objects>)
target_include_directories(quillstone_plugin PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(quillstone_plugin PUBLIC ${QS_SYSTEM_LIBS})

set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${QS_GTEST_DIR} googletest EXCLUDE_FROM_ALL)

# tests/double/ is the editor double, with its own tests (*_test.cpp) beside it.
file(GLOB QS_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/double/*.cpp)
list(FILTER QS_DOUBLE_SOURCES EXCLUDE REGEX "_test\\.cpp$")
file(GLOB QS_DOUBLE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/double/*_test.cpp)
add_library(editor_double STATIC ${QS_DOUBLE_SOURCES})
target_include_directories(editor_double PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(editor_double PUBLIC gtest ${QS_SYSTEM_LIBS} windowscodecs ole32 uuid)

set(QS_WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)

# The programs that play the editor ask for the common controls the editor's
# own manifest asks for (version 6).
set(QS_HOST_MANIFEST ${CMAKE_SOURCE_DIR}/tests/double/common_controls.rc)
set_source_files_properties(${QS_HOST_MANIFEST} PROPERTIES OBJECT_DEPENDS
                            ${CMAKE_SOURCE_DIR}/tests/double/common_controls.manifest)

file(GLOB QS_INPROC_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/inproc/*.cpp)
add_executable(inproc_tests ${QS_INPROC_TESTS} ${QS_DOUBLE_TESTS} ${QS_RESOURCE_SCRIPT} ${QS_HOST_MANIFEST})
target_link_libraries(inproc_tests PRIVATE quillstone_plugin editor_double gtest gtest_main)
target_link_options(inproc_tests PRIVATE ${QS_STATIC_LINK})
# A stand-in opener for the shell tests: a file type registered to it logs its argument.
add_executable(recorder WIN32 ${CMAKE_SOURCE_DIR}/tests/tools/recorder.cpp)
target_link_libraries(recorder PRIVATE shell32)
target_link_options(recorder PRIVATE ${QS_STATIC_LINK})
add_dependencies(inproc_tests recorder)

# The product tests compare what the DLL shows with the plugin's own texts.
set(QS_TEXT_SOURCES ${CMAKE_SOURCE_DIR}/config/config_rules.cpp ${CMAKE_SOURCE_DIR}/text/ui_text.cpp)
file(GLOB QS_PRODUCT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/product/*.cpp)
add_executable(product_tests ${QS_PRODUCT_TESTS} ${QS_TEXT_SOURCES} ${QS_HOST_MANIFEST})
target_link_libraries(product_tests PRIVATE editor_double gtest version)
target_link_options(product_tests PRIVATE ${QS_STATIC_LINK})
add_dependencies(product_tests Quillstone)

file(GLOB QS_DEMO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/demo/*.cpp)
add_executable(demo ${QS_DEMO_SOURCES} ${QS_HOST_MANIFEST})
target_link_libraries(demo PRIVATE editor_double)
target_link_options(demo PRIVATE ${QS_STATIC_LINK})
add_dependencies(demo Quillstone)

file(GLOB QS_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(QS_BENCH_SOURCES)
  add_executable(bench ${QS_BENCH_SOURCES} ${QS_HOST_MANIFEST})
  target_link_libraries(bench PRIVATE editor_double)
  target_link_options(bench PRIVATE ${QS_STATIC_LINK})
  add_dependencies(bench Quillstone)
endif()

# Test suites named Codepage* run under code pages 1252 and 65001 (UTF-8 as
# the ANSI code page) as well as 936.
add_test(NAME inproc_${QS_ARCH} COMMAND ${QS_WINE_RUN} $<TARGET_FILE:inproc_tests>)
add_test(NAME inproc_${QS_ARCH}_cp1252 COMMAND ${QS_WINE_RUN} --locale en_US.UTF-8 $<TARGET_FILE:inproc_tests> --gtest_filter=Codepage*)
add_test(NAME inproc_${QS_ARCH}_cp65001 COMMAND ${QS_WINE_RUN} --locale hi_IN.UTF-8 $<TARGET_FILE:inproc_tests> --gtest_filter=Codepage*)
add_test(NAME product_${QS_ARCH} COMMAND ${QS_WINE_RUN} $<TARGET_FILE:product_tests>
         --dll=$<TARGET_FILE:Quillstone>)
set_tests_properties(inproc_${QS_ARCH} inproc_${QS_ARCH}_cp1252 inproc_${QS_ARCH}_cp65001 product_${QS_ARCH}
                     PROPERTIES TIMEOUT 1200)
# The in-process tests read a folder of 100,000 files beside their program,
# made by the shell: under Wine it would take hours.
add_test(NAME big_folder_${QS_ARCH} COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-big-folder.sh
         ${CMAKE_BINARY_DIR}/folder-of-100000)
set_tests_properties(big_folder_${QS_ARCH} PROPERTIES FIXTURES_SETUP big_folder)
set_tests_properties(inproc_${QS_ARCH} PROPERTIES FIXTURES_REQUIRED big_folder)

# The real-editor suite: a test-only probe plugin (never in dist/) and the
# driver that starts Notepad++ itself with both plugins.
add_library(QsProbe SHARED ${CMAKE_SOURCE_DIR}/tests/editor/probe/probe.cpp
            ${CMAKE_SOURCE_DIR}/tests/editor/probe/probe.def)
target_include_directories(QsProbe PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(QsProbe PROPERTIES PREFIX "" OUTPUT_NAME QsProbe)
target_link_options(QsProbe PRIVATE ${QS_STATIC_LINK} -Wl,--kill-at)
target_link_libraries(QsProbe PRIVATE user32 comctl32 psapi)

# The driver's kit, shared by the suite and the real editor's benchmark.
add_library(editor_kit STATIC ${CMAKE_SOURCE_DIR}/tests/editor/editor_session.cpp
            ${CMAKE_SOURCE_DIR}/tests/editor/panel_reading.cpp)
target_include_directories(editor_kit PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(editor_kit PUBLIC gtest user32 advapi32)

file(GLOB QS_EDITOR_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/editor/*_test.cpp)
# With the plugin's own texts (QS_TEXT_SOURCES), which the scenarios compare
# with what the editor shows.
add_executable(editor_tests ${CMAKE_SOURCE_DIR}/tests/editor/main.cpp ${QS_EDITOR_TESTS} ${QS_TEXT_SOURCES})
target_link_libraries(editor_tests PRIVATE editor_kit)
target_link_options(editor_tests PRIVATE ${QS_STATIC_LINK})
add_dependencies(editor_tests Quillstone QsProbe recorder)
add_test(NAME editor_${QS_ARCH} COMMAND ${CMAKE_SOURCE_DIR}/scripts/editor-run.sh editor_tests ${QS_ARCH}
         $<TARGET_FILE_DIR:editor_tests>)
set_tests_properties(editor_${QS_ARCH} PROPERTIES TIMEOUT 900)

# The benchmarks in the real editor drive it with the editor kit.
function(qs_editor_bench name source)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/${source})
  target_link_libraries(${name} PRIVATE editor_kit)
  target_link_options(${name} PRIVATE ${QS_STATIC_LINK})
  add_dependencies(${name} Quillstone QsProbe recorder)
endfunction()

qs_editor_bench(editor_bench bench/editor/editor_bench.cpp)
qs_editor_bench(completion_bench bench/editor/completion_bench.cpp)
# The margin's benchmarks: in the double, and in the real editor.
add_executable(margin_bench ${CMAKE_SOURCE_DIR}/bench/margin/margin_bench.cpp)
target_link_libraries(margin_bench PRIVATE editor_double)
target_link_options(margin_bench PRIVATE ${QS_STATIC_LINK})
add_dependencies(margin_bench Quillstone)
qs_editor_bench(margin_editor_bench bench/editor/margin_editor_bench.cpp)
# The bookmark panel's figures in the real editor.
qs_editor_bench(panel_bench bench/editor/panel_bench.cpp)
