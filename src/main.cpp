// zarukmoa: the game. With --headless it runs without a window or sound device, for tests,
// tools and benchmarks; otherwise it opens its window. `zarukmoa --help` lists the options.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_session.h"
#include "app/frame_loop.h"
#include "app/game.h"
#include "app/game_script_screen.h"
#include "core/file_bytes.h"
#include "core/image_file.h"
#include "core/sjis.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/scripted_window.h"
#include "platform/os/console.h"
#include "platform/os/instance_lock.h"
#include "platform/os/program_dir.h"
#include "platform/window.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"

namespace {

constexpr char kUsage[] =
    "usage: zarukmoa [--scale N] [--input FILE] [--clock MS]\n"
    "       zarukmoa --headless [--frames N] [--input FILE] [--screenshot FILE.png|FILE.bmp]\n"
    "                [--clock MS] [--describe]\n"
    "       zarukmoa --headless --autoplay [--seed N] [--until EVENT] [--frames N] [--trace]\n"
    "                [--screenshot FILE.png|FILE.bmp]\n"
    "\n"
    "The game opens its 640 x 480 window; it needs a desktop session (X11 or Wayland).\n"
    "  --scale N          show the window N times as large (1 to 16; lowered to what the\n"
    "                     desktop holds)\n"
    "  --input FILE       play this input script in the window as well, and with --clock MS\n"
    "                     the game's clock runs as headless: the same script and clock play\n"
    "                     the same game (the web page's tests use them)\n"
    "\n"
    "With --headless it runs without a window or sound device, for tests, tools and\n"
    "benchmarks: frames run as fast as the CPU allows while the game sees exact 40 ms frames.\n"
    "  --frames N         run N frames; without it, run until the input has been played out\n"
    "                     and no scene change is running, or until the game closes\n"
    "  --input FILE       play this input script (below)\n"
    "  --screenshot FILE  write the last frame as PNG (.png) or BMP (.bmp)\n"
    "  --clock MS         the millisecond of the local time the random draws start from\n"
    "  --describe         print the last frame's buttons and texts\n"
    "  --save-loop N      for the crash-during-save test: start a new game, stage 1 set up, and\n"
    "                     save it N times, into slots 1 to 5 in turn, with the money at the\n"
    "                     save's number (1 to 99999, then from 1 again); prints 'saving SLOT\n"
    "                     NUMBER' before and 'saved SLOT NUMBER' after each save\n"
    "  --help             print this text\n"
    "\n"
    "With --autoplay a careful automatic player plays a new game from the title, using only\n"
    "what the screen shows, and prints a line for each notable event and a summary.\n"
    "  --seed N           the game's chance and the player's choices (the same seed plays\n"
    "                     the same game; 1 unless given)\n"
    "  --until EVENT      stop at stage1 .. stage5 (set up in the first cycle), ending,\n"
    "                     cycleN (stage 1 of cycle N set up), turnN or N (turns played);\n"
    "                     ending unless given\n"
    "  --frames N         give up after N frames (3000000 unless given)\n"
    "  --trace            print every move with the screen it answered\n"
    "\n"
    "The input script has one line per event, played in file order; each line waits for its\n"
    "frame (0 is the first) and for the line before it. '+N' in place of the frame means N\n"
    "frames after the line before took effect. Lines starting with '#' are comments.\n"
    "  <frame> move <x> <y>\n"
    "  <frame> left | right          mouse buttons\n"
    "  <frame> key F4\n"
    "  <frame> close                 the window's close box\n"
    "  <frame> answer yes|no         the answer to the next question\n"
    "  <frame> text <utf-8 text>     what the next name entry types\n"
    "  <frame> file <path>           the answer to the next file choice (a relative path\n"
    "                                counts from the folder that holds Save); a save still\n"
    "                                asks before it overwrites\n"
    "  <frame> click <label>         waits until the button is drawn, enabled and live, and\n"
    "                                clicks it\n"
    "  <frame> expect <text>         waits until the text is drawn (or a button shows it)\n"
    "click and expect wait at most 250 frames; labels match with or without padding blanks.\n"
    "Questions the game asked are printed as 'question: ...'.\n"
    "\n"
    "Files: the game reads its pictures, music and sounds from the first Scenario folder it\n"
    "finds: in the current folder, beside the program, then in the share folder installed\n"
    "with it (../share/games/zarukmoa from the program's folder). Its saves go to Save\n"
    "beside that Scenario, except for the installed one, which is not the player's to\n"
    "write: then they go to zarukmoa/Save in the user's data folder ($XDG_DATA_HOME, or\n"
    "~/.local/share when that is not set), made at the first save. The title's slots and\n"
    "the file chooser start in that Save folder.\n"
    "\n"
    "Exit status: 0 done; 1 the window or the screenshot failed; 2 a bad command line or\n"
    "input script; 3 a click or expect line waited in vain (the screen is printed).\n"
    "An automatic game ends with 0 when it reached EVENT; 4 stuck (the same screen for a long\n"
    "stretch; the screen is printed); 5 a rule of the game broken (checked every turn in\n"
    "test and debug builds); 6 game over; 7 out of frames; 8 a loop (more than 200 turns in\n"
    "one stage; the stage, the turns and the territories that changed hands most are printed).\n";

constexpr size_t kMaxScriptSize = size_t{16} * 1024 * 1024;

// Numbers are 64-bit wide on every system: seeds and clocks go up to 4000000000, beyond a
// Windows long.
struct Options {
    bool headless = false;
    long long frames = -1;  // -1: until the input is played out and the game is idle
    std::string input;
    std::string screenshot;
    long long clock = 0;
    bool clockGiven = false;
    bool describe = false;
    long long saveLoop = 0;
    long long scale = 1;
    std::vector<std::string> headlessOnly;  // headless options given, to refuse without --headless
    bool scaleGiven = false;
    bool autoplay = false;
    bool trace = false;
    long long seed = 1;
    zk::AutoplayGoal goal;
};

int refuse(const std::string& why) {
    std::fprintf(stderr, "zarukmoa: %s\n(zarukmoa --help lists the options)\n", why.c_str());
    return 2;
}

bool parseNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

bool hasPictureExtension(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".bmp";
}

// Parses the command line; returns an exit status to stop with, or -1 to go on.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--autoplay") {
            options.autoplay = true;
            options.headlessOnly.push_back(arg);
            continue;
        }
        if (arg == "--trace") {
            options.trace = true;
            options.headlessOnly.push_back(arg);
            continue;
        }
        if (arg == "--describe") {
            options.describe = true;
            options.headlessOnly.push_back(arg);
            continue;
        }
        const bool takesValue = arg == "--frames" || arg == "--input" || arg == "--screenshot" || arg == "--clock" ||
                                arg == "--scale" || arg == "--seed" || arg == "--until" || arg == "--save-loop";
        if (!takesValue) return refuse("unknown option " + arg);
        if (i + 1 >= argc) return refuse(arg + " needs a value");
        const char* value = argv[++i];
        if (arg == "--scale") {
            options.scaleGiven = true;
            if (!parseNumber(value, 1, 16, options.scale)) return refuse("--scale takes 1 to 16");
            continue;
        }
        if (arg != "--input" && arg != "--clock") options.headlessOnly.push_back(arg);
        if (arg == "--frames") {
            if (!parseNumber(value, 0, 100000000, options.frames)) return refuse("--frames takes a count");
        } else if (arg == "--save-loop") {
            if (!parseNumber(value, 1, 100000000, options.saveLoop)) return refuse("--save-loop takes a count");
        } else if (arg == "--input") {
            options.input = value;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
            if (!hasPictureExtension(options.screenshot)) return refuse("--screenshot writes .png or .bmp files");
        } else if (arg == "--seed") {
            if (!parseNumber(value, 0, 4000000000LL, options.seed)) return refuse("--seed takes a number");
        } else if (arg == "--until") {
            if (!zk::ParseAutoplayGoal(value, options.goal))
                return refuse("--until takes stage1..stage5, ending, cycleN or turnN");
        } else if (!parseNumber(value, 0, 4000000000LL, options.clock)) {
            return refuse("--clock takes milliseconds");
        } else {
            options.clockGiven = true;
        }
    }
    if (!options.headless && !options.headlessOnly.empty())
        return refuse(options.headlessOnly.front() + " works only with --headless");
    for (const std::string& given : options.headlessOnly) {
        const bool autoplayOnly = given == "--seed" || given == "--until" || given == "--trace";
        if (autoplayOnly && !options.autoplay) return refuse(given + " works only with --autoplay");
    }
    const char* scriptOnly = !options.input.empty() ? "--input"
                             : options.describe     ? "--describe"
                             : options.clockGiven   ? "--clock"
                                                    : nullptr;
    if (options.autoplay && scriptOnly != nullptr)
        return refuse(std::string(scriptOnly) + " does not go with --autoplay, which plays by itself");
    if (options.headless && options.scaleGiven) return refuse("--scale works only for the window, not with --headless");
    return -1;
}

// Reads and checks the input script; an exit status on failure, else -1.
int loadScript(const std::string& path, zk::InputScript& script) {
    std::vector<unsigned char> bytes;
    if (!zk::ReadFileBytes(path, kMaxScriptSize, bytes)) {
        std::fprintf(stderr, "zarukmoa: cannot read the input script %s\n", path.c_str());
        return 2;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    script = zk::ParseInputScript(in);
    if (!script.error.empty()) {
        std::fprintf(stderr, "zarukmoa: %s: %s\n", path.c_str(), script.error.c_str());
        return 2;
    }
    return -1;
}

// A new game as the prologue leaves it: a commander of random name and stage 1 set up, so that
// its files are ones the game loads.
void StartNewGame(zk::Game& game) {
    zk::World& world = game.world();
    world.startNewGame(0);
    constexpr int kCommandersArmy = 1;
    constexpr int kCommandersLevel = 1;
    const zk::GeneralDraft commander = zk::RandomDraft(game.random(), true);
    zk::CreateGeneral(world, game.random(), commander, zk::Posting::kCommander, kCommandersArmy, kCommandersLevel);
    zk::SetupStage(world, game.random(), 1);
}

// Saves a new game over and over, telling each save before and after, so that a test can kill
// the program at any moment and know which files it may find.
int runSaveLoop(long long saves, const zk::GameFolders& folders) {
    zk::HeadlessPlatform platform;
    zk::Game game(platform, folders);
    StartNewGame(game);
    for (long long n = 0; n < saves; ++n) {
        const int slot = static_cast<int>(n % zk::SaveManager::kSlotCount);
        // The money tells the files of a slot apart.
        const int number = static_cast<int>(n % zk::Funds::kLimit) + 1;
        game.world().funds.set(number);
        std::printf("saving %d %d\n", slot + 1, number);
        std::fflush(stdout);
        if (!game.saves().save(slot)) {
            std::fprintf(stderr, "zarukmoa: save %lld failed\n", n + 1);
            return 1;
        }
        std::printf("saved %d %d\n", slot + 1, number);
        std::fflush(stdout);
    }
    return 0;
}

int runHeadless(const Options& options, const zk::GameFolders& folders) {
    if (options.saveLoop > 0) return runSaveLoop(options.saveLoop, folders);
    zk::HeadlessPlatform platform;
    platform.setClockBase(static_cast<uint32_t>(options.clock));
    if (!options.input.empty()) {
        zk::InputScript script;
        const int status = loadScript(options.input, script);
        if (status >= 0) return status;
        platform.setScript(script);
    }
    zk::Game game(platform, folders);
    zk::GameScriptScreen screen(game);
    platform.setScreen(&screen);
    zk::FrameLoop loop(game);
    const bool untilIdle = options.frames < 0;
    for (long long frame = 0; untilIdle || frame < options.frames; ++frame) {
        if (loop.closed() || !platform.scriptFailure().empty()) break;
        loop.step();
        if (untilIdle && platform.scriptPlayedOut() && !game.scenes().transitionInProgress()) break;
    }
    for (const std::string& question : platform.questions())
        std::printf("question: %s\n", zk::SjisToUtf8(question).c_str());
    const std::string screenText = zk::DescribeRecord(game.uiRecord());
    if (options.describe) std::fputs(screenText.c_str(), stdout);
    int status = 0;
    if (!platform.scriptFailure().empty()) {
        std::fprintf(stderr, "zarukmoa: %s: %s; the screen shows:\n%s", options.input.c_str(),
                     platform.scriptFailure().c_str(), screenText.c_str());
        status = 3;
    }
    if (!options.screenshot.empty() && !zk::SavePictureFile(game.backBuffer(), options.screenshot)) {
        std::fprintf(stderr, "zarukmoa: cannot write %s\n", options.screenshot.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

int runWindow(const Options& options, const zk::GameFolders& folders) {
    zk::InputScript script;
    if (!options.input.empty()) {
        const int status = loadScript(options.input, script);
        if (status >= 0) return status;
    }
    zk::InstanceLock lock;
    if (!lock.acquired()) return 0;  // another copy is running: leave quietly
    std::unique_ptr<zk::WindowPlatform> platform = zk::OpenWindow(static_cast<int>(options.scale));
    if (!platform->ready()) {
        std::fprintf(stderr, "zarukmoa: cannot open the window: %s\n", platform->error());
        return 1;
    }
    if (platform->scale() < options.scale)
        std::fprintf(stderr, "zarukmoa: --scale %lld does not fit the desktop; using %d\n", options.scale,
                     platform->scale());
    if (!options.input.empty() || options.clockGiven) {
        auto window = std::make_unique<zk::ScriptedWindow>(std::move(platform), static_cast<uint32_t>(options.clock));
        window->setScript(script);
        platform = std::move(window);
    }
    zk::Game game(*platform, folders);
    zk::GameScriptScreen screen(game);
    platform->setScreen(&screen);
    zk::FrameLoop loop(game);
    platform->run(
        [&loop] {
            loop.step();
            return !loop.closed();
        },
        [&loop] { loop.keepForLeaving(); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zk::ConnectConsole();
    Options options;
    const int status = parseOptions(argc, argv, options);
    if (status >= 0) return status;
    const zk::GameFolders folders = zk::FindGameFolders(argv[0]);
    if (options.autoplay) {
        zk::AutoplayOptions autoplay;
        autoplay.seed = static_cast<uint32_t>(options.seed);
        autoplay.goal = options.goal;
        if (options.frames >= 0) autoplay.frameLimit = options.frames;
        autoplay.screenshot = options.screenshot;
        autoplay.trace = options.trace;
        // The seed fixes the local time the game's chance starts from, and the player's own.
        zk::HeadlessPlatform platform;
        platform.setClockBase(autoplay.seed);
        return zk::RunAutoplay(platform, autoplay, folders, stdout, stderr);
    }
    return options.headless ? runHeadless(options, folders) : runWindow(options, folders);
}
