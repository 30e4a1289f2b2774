# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)
# GCC 12 at -O2 and above warns of an overlap inside std::string's operator+ that cannot
# happen (GCC bug 105651): a false alarm of that compiler, not of this code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()
if(BIVAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Every test CTest runs, and every program a test starts, leaves the system libraries'
  # own leaks aside (cmake/lsan_suppressions.txt), unless LSAN_OPTIONS names a list itself.
  set(lsan_suppressions ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.txt)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake
    "if(NOT \"\$ENV{LSAN_OPTIONS}\" MATCHES \"suppressions=\")\n"
    "  set(ENV{LSAN_OPTIONS}\n"
    "    \"\$ENV{LSAN_OPTIONS}:suppressions=${lsan_suppressions}:print_suppressions=0\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake)
endif()
if(BIVAK_FUZZ)
  # Coverage for libFuzzer in every library the targets link; the targets add the fuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
