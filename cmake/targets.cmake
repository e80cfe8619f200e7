set(DUNMERE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sources in the given folders and below them.
function(dunmere_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer: every source in the current folder, as the library dunmere_<name>.
function(dunmere_layer name)
  dunmere_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(dunmere_${name} STATIC ${sources})
  target_include_directories(dunmere_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(dunmere_${name} PUBLIC fmt::fmt Threads::Threads)
  target_precompile_headers(dunmere_${name} PRIVATE ${DUNMERE_COMMON_HEADERS})
endfunction()

# A GoogleTest program of the sources in FOLDERS. Each test runs in a process of its own.
function(dunmere_tests name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;LINK;RUNS;PROPERTIES" ${ARGN})
  dunmere_sources(sources ${ARG_FOLDERS})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE ${DUNMERE_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  if(ARG_RUNS)
    add_dependencies(${name} ${ARG_RUNS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name} TIMEOUT 600 ${ARG_PROPERTIES})
endfunction()
