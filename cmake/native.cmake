# The byte-level core on Linux, under AddressSanitizer and UndefinedBehaviorSanitizer.
if(QS_SANITIZE)
  set(QS_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${QS_SAN_FLAGS})
  add_link_options(${QS_SAN_FLAGS})
endif()
add_compile_options(-Wall -Wextra)

set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${QS_GTEST_DIR} googletest EXCLUDE_FROM_ALL)

add_library(quillstone_core STATIC ${QS_CORE_SOURCES})
target_include_directories(quillstone_core PUBLIC ${CMAKE_SOURCE_DIR})

file(GLOB QS_NATIVE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.cpp)
add_executable(native_tests ${QS_NATIVE_TESTS})
target_link_libraries(native_tests PRIVATE quillstone_core gtest gtest_main)
add_test(NAME native COMMAND native_tests)
