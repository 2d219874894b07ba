# Windows: the Win32 API alone (a window, GDI, MCI sound, the system's dialogs), cross-built
# with mingw-w64 (cmake/mingw-w64.cmake). The font table, the artwork and sjislit come from a
# native build (ZK_HOST_BUILD); the test programs run under Wine (scripts/test-windows.sh).
if(NOT WIN32)
  message(FATAL_ERROR "the win32 platform builds for Windows (cmake/mingw-w64.cmake; scripts/build-windows.sh)")
endif()
enable_language(RC)

set(ZK_PLATFORM_LIBS winmm gdi32)
set(ZK_SYSTEM win32)
set(ZK_SYSTEM_LIBS shell32 ole32 uuid)
set(ZK_NATIVE OFF)
set(ZK_TESTS_RUN none)
# These drive POSIX processes and folders, or the Linux program itself.
set(ZK_TESTS_LEFT_OUT "/(game_folders_test|save_crash_test)\\.cpp$|/tests/platform/")

# A program for players, with no console window of its own; its icon and version for the shell.
function(zk_players_program target)
  configure_file(${PROJECT_SOURCE_DIR}/src/platform/win32/zarukmoa.rc.in ${CMAKE_BINARY_DIR}/zarukmoa.rc @ONLY)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/zarukmoa.rc)
endfunction()
