# Shared build helpers: one static library per source folder, one test program per test folder.

# Adds each listed sub-folder of <base> that has a CMakeLists.txt.
function(zelvo_add_folders base)
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${base}/${folder}/CMakeLists.txt)
      add_subdirectory(${base}/${folder})
    endif()
  endforeach()
endfunction()

# zelvo_library(<name> [DEPENDS <targets>...])
# A static library of every .cpp/.h in the current folder; includes resolve from src/.
function(zelvo_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # Headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# zelvo_test(<name> [DEPENDS <targets>...])
# One GoogleTest program of every .cpp in the current test folder, run headless by CTest.
function(zelvo_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zelvo_test_support ${ARG_DEPENDS})
  # The shared precompiled header of the tests includes it already.
  if(NOT ZELVO_PRECOMPILED_HEADERS)
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/fixtures/QtPrinters.h)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 600)
endfunction()

# zelvo_fuzz_target(<name> SOURCES <files>... [DEPENDS <targets>...])
# A libFuzzer program with AddressSanitizer and UBSan, built with clang only: run by hand,
# ./<name> -max_total_time=600 <folder>/corpus, and for ZELVO_FUZZ_SECONDS on its seed corpus as
# the CTest test of the same name, labelled "fuzz" (./test.sh runs those in a clang build). Its seed
# corpus is the folder's corpus/<name without fuzz_>, corpus_<name without fuzz_> or corpus, the
# first that exists; what a run finds goes into the build folder, not into the seeds. For coverage
# inside the libraries, configure that build with CMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined".
#
# Sources of a library listed here are built into the program with its sanitizers. The program
# compiles its few sources one by one, and the library leaves each of them out of its batches, so
# that the library's object of such a source is never linked beside the program's own.
function(zelvo_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      set_source_files_properties(${source} DIRECTORY ${folder} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests/fixtures)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
    # libFuzzer is clang's. Elsewhere the program is only declared, never built, so that the
    # libraries' unity batches are the same under either compiler.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELVO_FUZZ_TARGETS ${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  string(REGEX REPLACE "^fuzz_" "" short ${name})
  set(seeds "")
  foreach(candidate corpus/${short} corpus_${short} corpus)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${candidate})
      set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${candidate})
      break()
    endif()
  endforeach()
  set(found ${CMAKE_CURRENT_BINARY_DIR}/${name}_loydetyt)
  file(MAKE_DIRECTORY ${found})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${ZELVO_FUZZ_SECONDS} -timeout=30 -print_final_stats=1 ${found} ${seeds})
  set(environment "QT_QPA_PLATFORM=offscreen;ZELVO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Leaks of a library beneath, which the program cannot mend, are named in the folder's lsan.supp.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp)
    list(APPEND environment "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS fuzz WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# zelvo_open_at_first_use(<target> <prefix>)
# Builds <target> against the headers of a library that pkg_check_modules(<prefix> ...) found, without
# linking it: the target opens it through platform/dynlib when its feature is first used, by the
# SONAME given as the compile definition ZELVO_SONAME_<prefix>, so that the program's start neither
# loads nor relocates it and the libraries it pulls in.
function(zelvo_open_at_first_use target prefix)
  # The first library of the list is the module's own; the others are what it needs.
  list(GET ${prefix}_LINK_LIBRARIES 0 library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  if(failed OR NOT headers MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "No SONAME read from ${library}")
  endif()
  target_compile_definitions(${target} PRIVATE ZELVO_SONAME_${prefix}="${CMAKE_MATCH_1}")
  target_include_directories(${target} PRIVATE ${${prefix}_INCLUDE_DIRS})
  target_compile_options(${target} PRIVATE ${${prefix}_CFLAGS_OTHER})
  target_link_libraries(${target} PUBLIC zelvo_platform_dynlib)
endfunction()
