# Windows: the Win32 API alone (a window, GDI, MCI sound, the system's dialogs), cross-built
# with mingw-w64 (cmake/mingw-w64.cmake). The font table, the artwork and sjislit come from a
# native build (ZK_HOST_BUILD); the test programs run under Wine (scripts/test-windows.sh).
if(NOT WIN32)
  message(FATAL_ERROR "the win32 platform builds for Windows (cmake/mingw-w64.cmake; scripts/build-windows.sh)")
endif()
enable_language(RC)

set(ZK_PLATFORM_LIBS winmm gdi32 comdlg32)
set(ZK_SYSTEM win32)
set(ZK_SYSTEM_LIBS shell32 ole32 uuid)
set(ZK_NATIVE OFF)
set(ZK_TESTS_RUN none)
# These drive POSIX processes and folders, or the Linux program itself.
set(ZK_TESTS_LEFT_OUT "/(game_folders_test|save_crash_test)\\.cpp$|/tests/platform/")

# A program for players, with no console window of its own, and its twin for the command line;
# both carry the manifest, the icon and the version for the shell.
function(zk_players_program target)
  set(console ${target}-console)
  configure_file(${PROJECT_SOURCE_DIR}/src/platform/win32/zarukmoa.manifest ${CMAKE_BINARY_DIR}/zarukmoa.manifest @ONLY)
  foreach(program ${target} ${console})
    set(ZK_EXE_NAME ${program}.exe)
    configure_file(${PROJECT_SOURCE_DIR}/src/platform/win32/zarukmoa.rc.in ${CMAKE_BINARY_DIR}/${program}.rc @ONLY)
    set_source_files_properties(${CMAKE_BINARY_DIR}/${program}.rc PROPERTIES
                                OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/zarukmoa.manifest)
  endforeach()
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}.rc)
  # The same game as a console program: a command prompt or a script waits for its end and
  # gets its exit status, and its output goes to the console it was started from.
  add_executable(${console} ${ZK_PROGRAM_SOURCES} ${CMAKE_BINARY_DIR}/${console}.rc)
  zk_shift_jis_text(${console})
  target_link_libraries(${console} PRIVATE ${ZK_PROGRAM_LIBS})
  set_target_properties(${console} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
