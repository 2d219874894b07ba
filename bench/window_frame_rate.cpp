// The window's frame rate: runs the title in the real window for a while and prints how many
// frames it showed a second and how long they lasted. Run it from build/ on a desktop or a
// virtual display, for example: xvfb-run -s "-screen 0 1024x768x24" bench/bench_window_rate 60
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/sdl/sdl_platform.h"

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    zk::SdlPlatform platform(1);
    if (!platform.ready()) {
        std::fprintf(stderr, "bench_window_rate: no window: %s\n", platform.error());
        return 1;
    }
    zk::Game game(platform, std::string("."));
    zk::FrameLoop loop(game);
    loop.step();  // the first frame starts the count
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 length = static_cast<Uint64>(seconds) * SDL_GetPerformanceFrequency();
    long frames = 0;
    while (SDL_GetPerformanceCounter() - start < length && !loop.closed()) {
        loop.step();
        ++frames;
    }
    const double elapsed =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    std::printf("%ld frames in %.3f s: %.3f frames a second, %.3f ms a frame\n", frames, elapsed,
                static_cast<double>(frames) / elapsed, 1000.0 * elapsed / static_cast<double>(frames));
    return 0;
}
