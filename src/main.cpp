// zarukmoa: the game. With --headless it runs without a window or sound device, for tests,
// tools and benchmarks:
//   zarukmoa --headless --frames N [--input FILE] [--screenshot FILE] [--clock MS]
// Otherwise it opens its window:  zarukmoa [--scale N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/frame_loop.h"
#include "app/game.h"
#include "core/sjis.h"
#include "platform/headless/headless_platform.h"
#include "platform/os/instance_lock.h"
#include "platform/os/program_dir.h"
#include "platform/sdl/sdl_platform.h"
#include "core/image_file.h"

namespace {

struct Options {
    bool headless = false;
    long frames = 0;
    std::string input;
    std::string screenshot;
    long clock = 0;
    long scale = 1;
};

int usage(const char* why) {
    std::fprintf(stderr,
                 "zarukmoa: %s\n"
                 "usage: zarukmoa [--scale N]\n"
                 "       zarukmoa --headless --frames N [--input FILE] [--screenshot FILE.png|.bmp] [--clock MS]\n",
                 why);
    return 2;
}

bool parseNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

int runHeadless(const Options& options, const std::string& programDir) {
    zk::HeadlessPlatform platform;
    platform.setClockBase(static_cast<uint32_t>(options.clock));
    if (!options.input.empty()) {
        std::ifstream in(options.input);
        if (!in) {
            std::fprintf(stderr, "zarukmoa: cannot read %s\n", options.input.c_str());
            return 2;
        }
        const zk::InputScript script = zk::ParseInputScript(in);
        if (!script.error.empty()) {
            std::fprintf(stderr, "zarukmoa: %s: %s\n", options.input.c_str(), script.error.c_str());
            return 2;
        }
        platform.setScript(script);
    }
    zk::Game game(platform, programDir);
    zk::FrameLoop loop(game);
    for (long frame = 0; frame < options.frames && !loop.closed(); ++frame) loop.step();
    for (const std::string& question : platform.questions())
        std::printf("question: %s\n", zk::SjisToUtf8(question).c_str());
    if (!options.screenshot.empty() && !zk::SavePictureFile(game.backBuffer(), options.screenshot)) {
        std::fprintf(stderr, "zarukmoa: cannot write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

int runWindow(const Options& options, const std::string& programDir) {
    zk::InstanceLock lock;
    if (!lock.acquired()) return 0;  // another copy is running: leave quietly
    zk::SdlPlatform platform(static_cast<int>(options.scale));
    if (!platform.ready()) {
        std::fprintf(stderr, "zarukmoa: cannot open the window: %s\n", platform.error());
        return 1;
    }
    zk::Game game(platform, programDir);
    zk::FrameLoop loop(game);
    while (!loop.closed()) loop.step();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            if (!parseNumber(argv[++i], 0, 100000000, options.frames)) return usage("--frames takes a count");
        } else if (arg == "--input" && hasValue) {
            options.input = argv[++i];
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--clock" && hasValue) {
            if (!parseNumber(argv[++i], 0, 4000000000L, options.clock)) return usage("--clock takes milliseconds");
        } else if (arg == "--scale" && hasValue) {
            if (!parseNumber(argv[++i], 1, 16, options.scale)) return usage("--scale takes 1 to 16");
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    const std::string programDir = zk::FindProgramDir(argv[0]);
    return options.headless ? runHeadless(options, programDir) : runWindow(options, programDir);
}
