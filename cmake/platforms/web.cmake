# A web browser: a canvas, Web Audio and IndexedDB through emscripten (emcmake cmake, with
# Debian's emscripten; no emscripten port, since each one downloads). The font table, the
# artwork and sjislit come from a native build (ZK_HOST_BUILD). Two programs are linked from
# the same objects: zarukmoa.js, which node runs headless for the tests and tools as the
# native program runs, and page/zarukmoa.js with its .wasm, which the page loads
# (scripts/build-web.sh puts it in dist/web/).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "the web platform builds with emscripten (emcmake cmake; scripts/build-web.sh)")
endif()

set(ZK_PLATFORM_LIBS)
set(ZK_SYSTEM posix)
set(ZK_NATIVE OFF)
# Each test program runs whole under node: a process per test case would start node 1,500 times.
set(ZK_TESTS_RUN programs)
# These start other processes, which a program under node cannot.
set(ZK_TESTS_LEFT_OUT "/(game_folders_test|save_crash_test|command_line_test|instance_and_script_test|instance_lock_test|language_choice_test)\\.cpp$")

# The game's frame in wasm stays near the native one (bench/web-speed.sh): optimised across
# the layers, with the fills and copies in SIMD (every browser of the last years runs it).
add_compile_options(-msimd128 -flto)
add_link_options(-msimd128 -flto)
# Every program: the whole heap it needs, and the game's tables on the stack of main.
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608)
# Every program but the page's runs under node (the tests, the headless game): it sees the real
# files (the build's Scenario, the tests' scratch folders) and compiles its code before main,
# as a test program must. The page's program says otherwise below; a later setting wins.
add_link_options(-sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
set(CMAKE_EXECUTABLE_SUFFIX .js)
# Tests run their programs under node alone: today's node refuses the flag emscripten's
# toolchain file gives it.
find_program(ZK_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZK_NODE})

function(zk_players_program target)
  # The page's program: the same entry and layers, in the browser's memory file system, kept
  # running by the browser's frames once main has started them.
  set(page_dir ${PROJECT_SOURCE_DIR}/src/platform/web/page)
  get_target_property(sources ${target} SOURCES)
  add_executable(${target}_page ${sources})
  # The copies of the sources are written by the program's own target.
  add_dependencies(${target}_page ${target})
  set_target_properties(${target}_page PROPERTIES OUTPUT_NAME ${target} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
  target_link_libraries(${target}_page PRIVATE ${ZK_PROGRAM_LIBS})
  target_link_options(${target}_page PRIVATE -sNODERAWFS=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sWASM_ASYNC_COMPILATION=1 -sMODULARIZE=1 -sEXPORT_NAME=Zarukmoa -sEXPORTED_RUNTIME_METHODS=FS,callMain
    -sINVOKE_RUN=0 -lidbfs.js)
  # The page's own code inside the program: its frames, its files and its sound.
  foreach(part pre.js page.js audio.js)
    target_link_options(${target}_page PRIVATE "SHELL:--pre-js ${page_dir}/${part}")
    set_property(TARGET ${target}_page APPEND PROPERTY LINK_DEPENDS ${page_dir}/${part})
  endforeach()
endfunction()
