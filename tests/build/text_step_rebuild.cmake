# The text step rebuilds what an edit touches: a small project built through
# cmake/shift_jis_text.cmake as the game is, whose program prints the bytes of a name that a
# header holds (as world/stage_template.h holds the territories' names). After the header is
# edited, one build must rewrite its copy and rebuild the program that includes it.
#   cmake -DTOOL=sjislit -DSOURCE_ROOT=... -DWORK=... -DCOMPILER=... -P text_step_rebuild.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/project/src/world ${WORK}/project/cmake)
file(COPY ${SOURCE_ROOT}/cmake/shift_jis_text.cmake DESTINATION ${WORK}/project/cmake)
file(WRITE ${WORK}/project/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(text_step LANGUAGES CXX)
include(cmake/shift_jis_text.cmake)
zk_shift_jis_headers(${PROJECT_SOURCE_DIR}/src)
add_executable(probe src/main.cpp)
zk_shift_jis_text(probe)
zk_text_include_dir(include_dir ${PROJECT_SOURCE_DIR}/src)
target_include_directories(probe PRIVATE ${include_dir})
]=])
file(WRITE ${WORK}/project/src/main.cpp [=[
#include <cstdio>

#include "world/stage_template.h"

int main() {
    for (const char* c = kFirstTerritory; *c; ++c) std::printf("%02x", static_cast<unsigned char>(*c));
    std::printf("\n");
}
]=])

function(name_in_header name)
  file(WRITE ${WORK}/project/src/world/stage_template.h "#pragma once\ninline const char* kFirstTerritory = \"${name}\";\n")
endfunction()

function(build_and_expect bytes)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "the build failed:\n${out}")
  endif()
  execute_process(COMMAND ${WORK}/build/probe OUTPUT_VARIABLE printed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT printed STREQUAL bytes)
    message(FATAL_ERROR "the program prints ${printed}, not ${bytes}: the build did not follow the header\n${out}")
  endif()
endfunction()

name_in_header("アトラス")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/project -B ${WORK}/build -DCMAKE_CXX_COMPILER=${COMPILER}
                        -DZK_TEXT_TOOL=${TOOL} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the project did not configure:\n${out}")
endif()
build_and_expect("8341836783898358")
# ソ's second byte is a backslash in Shift-JIS, which the copy must escape like any other byte.
name_in_header("ソドム")
build_and_expect("835c83688380")
file(REMOVE_RECURSE ${WORK})
