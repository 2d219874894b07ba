# Linux: the window, its sound and dialogs through SDL2 and SDL2_mixer. This build runs the
# tools that draw the font table and the artwork, installs the game and builds the benchmarks.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# The window's legacy title is written through Xlib, which SDL's development package brings.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
find_package(GTest REQUIRED)

set(ZK_PLATFORM_LIBS PkgConfig::SDL2 PkgConfig::X11 ${CMAKE_DL_LIBS})
set(ZK_SYSTEM posix)
set(ZK_NATIVE ON)
set(ZK_TESTS_RUN cases)

function(zk_players_program target)
endfunction()
