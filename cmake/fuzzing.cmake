# libFuzzer targets need a compiler that links -fsanitize=fuzzer (Clang).
# When it does, every target gets the fuzzer's coverage instrumentation, so
# that the libraries the fuzzers call are steered by it too.
set(TARCHART_FUZZERS OFF)
if(TARCHART_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }
  ]] TARCHART_LINKS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(TARCHART_LINKS_LIBFUZZER)
    set(TARCHART_FUZZERS ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  else()
    message(STATUS "Fuzzers skipped: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot link -fsanitize=fuzzer")
  endif()
endif()
