// zarukmoa: the game. With --headless it runs without a window or sound device, for tests,
// tools and benchmarks; otherwise it opens its window. `zarukmoa --help` lists the options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay_session.h"
#include "app/exit_status.h"
#include "app/frame_loop.h"
#include "app/game.h"
#include "app/game_script_screen.h"
#include "core/file_bytes.h"
#include "core/file_name.h"
#include "core/image_file.h"
#include "core/language.h"
#include "core/sjis.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/scripted_window.h"
#include "platform/os/console.h"
#include "platform/os/instance_lock.h"
#include "platform/os/program_dir.h"
#include "platform/os/settings_file.h"
#include "platform/os/system_language.h"
#include "platform/window.h"
#include "program_help.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"

namespace {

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
    long long speed = 0;                    // 0: the settings' own
    std::vector<std::string> headlessOnly;  // headless options given, to refuse without --headless
    bool scaleGiven = false;
    bool autoplay = false;
    bool trace = false;
    long long seed = 1;
    zk::AutoplayGoal goal;
    std::string language;  // empty: the system's
};

zk::ExitStatus refuse(const std::string& why) {
    std::fprintf(stderr, "zarukmoa: %s\n(zarukmoa --help lists the options)\n", why.c_str());
    return zk::ExitStatus::kBadUsage;
}

// Takes a whole decimal number from low to high, both included. On failure out keeps its old
// value, so a default survives.
bool parseNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // No digits at all, as in "" or "abc", leaves end at the start; "12x" leaves it on the x. A
    // number too big for 64 bits comes back from strtoll as the largest or smallest value, which
    // the range check then refuses for the limits used here.
    if (end == text || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

bool hasPictureExtension(const std::string& path) {
    return zk::EndsWithIgnoringCase(path, ".png") || zk::EndsWithIgnoringCase(path, ".bmp");
}

// The language --help speaks, as the window chooses its own: --lang wherever it stands, else
// the settings file's, else the system's, else Japanese.
std::string HelpLanguage(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lang") == 0 && zk::SpeaksLanguage(argv[i + 1])) return argv[i + 1];
    const std::string kept = zk::SettingsFile(zk::SettingsFilePath()).readQuietly().language;
    if (zk::SpeaksLanguage(kept)) return kept;
    const std::string system = zk::SystemLanguage();
    return system.empty() ? std::string(zk::kJapanese) : system;
}

// Parses the command line; returns an exit status to stop with, or none to go on.
std::optional<zk::ExitStatus> parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(zk::UsageText(HelpLanguage(argc, argv)).c_str(), stdout);
            return zk::ExitStatus::kDone;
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
                                arg == "--scale" || arg == "--seed" || arg == "--until" || arg == "--save-loop" ||
                                arg == "--speed" || arg == "--lang";
        if (!takesValue) return refuse("unknown option " + zk::ShortForMessage(arg));
        if (i + 1 >= argc) return refuse(arg + " needs a value");
        const char* value = argv[++i];
        if (arg == "--lang") {
            options.language = value;
            if (!zk::SpeaksLanguage(options.language)) return refuse("--lang takes ja or en");
            continue;
        }
        if (arg == "--scale") {
            options.scaleGiven = true;
            if (!parseNumber(value, 1, zk::Settings::kMaxScale, options.scale)) return refuse("--scale takes 1 to 16");
            continue;
        }
        if (arg == "--speed") {
            if (!parseNumber(value, 1, 4, options.speed) || options.speed == 3)
                return refuse("--speed takes 1, 2 or 4");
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
    const char* scriptOnly = !options.input.empty() ? "--input"
                             : options.describe     ? "--describe"
                             : options.clockGiven   ? "--clock"
                                                    : nullptr;
    if (options.autoplay && scriptOnly != nullptr)
        return refuse(std::string(scriptOnly) + " does not go with --autoplay, which plays by itself");
    for (const std::string& given : options.headlessOnly) {
        const bool autoplayOnly = given == "--seed" || given == "--until" || given == "--trace";
        if (autoplayOnly && !options.autoplay) return refuse(given + " works only with --autoplay");
        if (options.saveLoop > 0 && given != "--save-loop")
            return refuse(given + " does not go with --save-loop, which only saves");
    }
    if (options.saveLoop > 0 && scriptOnly != nullptr)
        return refuse(std::string(scriptOnly) + " does not go with --save-loop, which only saves");
    if (options.headless && options.scaleGiven) return refuse("--scale works only for the window, not with --headless");
    return std::nullopt;
}

// Reads and checks the input script; false, said on stderr, on failure.
bool loadScript(const std::string& path, zk::InputScript& script) {
    std::vector<unsigned char> bytes;
    if (!zk::ReadFileBytes(path, kMaxScriptSize, bytes)) {
        std::fprintf(stderr, "zarukmoa: cannot read the input script %s\n", path.c_str());
        return false;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    script = zk::ParseInputScript(in);
    if (!script.error.empty()) {
        std::fprintf(stderr, "zarukmoa: %s: %s\n", path.c_str(), script.error.c_str());
        return false;
    }
    return true;
}

// A new game as the prologue leaves it: a commander of random name and stage 1 set up, so that
// its files are ones the game loads.
void StartNewGame(zk::Game& game) {
    zk::World& world = game.world();
    // The world is reset first, so that the commander and then the stage are built into the new
    // game. The later steps share the game's random source, so their order also decides which
    // draws each one gets.
    world.startNewGame(0);
    constexpr int kCommandersArmy = 1;
    constexpr int kCommandersLevel = 1;
    const zk::GeneralDraft commander = zk::RandomDraft(game.random(), true);
    zk::CreateGeneral(world, game.random(), commander, zk::Posting::kCommander, kCommandersArmy, kCommandersLevel);
    zk::SetupStage(world, game.random(), 1);
}

// Saves a new game over and over, telling each save before and after, so that a test can kill
// the program at any moment and know which files it may find.
zk::ExitStatus runSaveLoop(long long saves, const zk::GameFolders& folders) {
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
            return zk::ExitStatus::kFailed;
        }
        std::printf("saved %d %d\n", slot + 1, number);
        std::fflush(stdout);
    }
    return zk::ExitStatus::kDone;
}

// A failed save at the end is the one loss the player may not have seen in the game.
zk::ExitStatus reportEndSave(const zk::FrameLoop& loop, zk::Game& game, zk::ExitStatus status) {
    if (!loop.endSaveFailed()) return status;
    std::fprintf(stderr, "zarukmoa: the game ended without being saved: %s could not be written\n",
                 zk::SaveManager::slotFile(game.campaign().saveSlot).c_str());
    return status == zk::ExitStatus::kDone ? zk::ExitStatus::kFailed : status;
}

void chooseSpeedForRun(const Options& options, zk::Game& game) {
    if (options.speed == 0) return;
    game.settings().chooseForRun([&options](zk::Settings& s) { s.speed = static_cast<int>(options.speed); });
}

// The language asked for, else the settings' choice, else (for the window, which players see)
// the system's, else Japanese: headless runs, for tests and tools, show the same texts whatever
// the locale, and their settings choose none.
void SpeakLanguage(const Options& options, zk::Game& game) {
    if (!options.headless) game.setSystemLanguage(zk::SystemLanguage());
    if (!options.language.empty())
        game.settings().chooseForRun([&options](zk::Settings& s) { s.language = options.language; });
    game.speakChosenLanguage(game.settings().now().language);
}

zk::ExitStatus runHeadless(const Options& options, const zk::GameFolders& folders) {
    if (options.saveLoop > 0) return runSaveLoop(options.saveLoop, folders);
    zk::HeadlessPlatform platform;
    platform.setClockBase(static_cast<uint32_t>(options.clock));
    zk::InputScript script;
    if (!options.input.empty() && !loadScript(options.input, script)) return zk::ExitStatus::kBadUsage;
    platform.setScript(script);
    zk::Game game(platform, folders);
    chooseSpeedForRun(options, game);
    SpeakLanguage(options, game);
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
    zk::ExitStatus status = zk::ExitStatus::kDone;
    if (!platform.scriptFailure().empty()) {
        std::fprintf(stderr, "zarukmoa: %s: %s; the screen shows:\n%s", options.input.c_str(),
                     platform.scriptFailure().c_str(), screenText.c_str());
        status = zk::ExitStatus::kScriptWaited;
    }
    if (!options.screenshot.empty() && !zk::SavePictureFile(game.backBuffer(), options.screenshot)) {
        std::fprintf(stderr, "zarukmoa: cannot write %s\n", options.screenshot.c_str());
        if (status == zk::ExitStatus::kDone) status = zk::ExitStatus::kFailed;
    }
    return reportEndSave(loop, game, status);
}

zk::ExitStatus runWindow(const Options& options, const zk::GameFolders& folders) {
    zk::InputScript script;
    if (!options.input.empty() && !loadScript(options.input, script)) return zk::ExitStatus::kBadUsage;
    zk::InstanceLock lock;
    for (const std::string& note : lock.notes()) std::fprintf(stderr, "zarukmoa: %s\n", note.c_str());
    if (lock.state() == zk::InstanceLock::State::HeldByAnother) {
        const bool called = lock.callRunningCopy();
        std::fprintf(stderr, "zarukmoa: the game is already running%s\n",
                     called ? "; its window is brought forward" : "");
        return zk::ExitStatus::kDone;
    }
    zk::SettingsFile settingsFile(zk::SettingsFilePath());
    const zk::Settings inFile = settingsFile.load();
    const int scale = options.scaleGiven ? static_cast<int>(options.scale) : inFile.scale;
    std::unique_ptr<zk::WindowPlatform> platform = zk::OpenWindow(scale, inFile.fit, settingsFile);
    if (!platform->ready()) {
        std::fprintf(stderr, "zarukmoa: cannot open the window: %s\n", platform->error());
        return zk::ExitStatus::kFailed;
    }
    if (options.scaleGiven && platform->scale() < options.scale)
        std::fprintf(stderr, "zarukmoa: --scale %lld does not fit the desktop; using %d\n", options.scale,
                     platform->scale());
    lock.announce();  // the window now answers a later copy's call
    if (!options.input.empty() || options.clockGiven) {
        auto window = std::make_unique<zk::ScriptedWindow>(std::move(platform), static_cast<uint32_t>(options.clock));
        window->setScript(script);
        platform = std::move(window);
    }
    zk::Game game(*platform, folders);
    if (options.scaleGiven) game.settings().chooseForRun([&](zk::Settings& s) { s.scale = platform->scale(); });
    chooseSpeedForRun(options, game);
    SpeakLanguage(options, game);
    zk::GameScriptScreen screen(game);
    platform->setScreen(&screen);
    zk::FrameLoop loop(game);
    // A new player meets the keys once, over the title; a script that drives the window is no
    // new player, and sees the title as headless runs do. The web page tells its controls
    // beside the canvas.
#ifndef __EMSCRIPTEN__
    if (!game.settings().now().keyPanelSeen && options.input.empty() && !options.clockGiven) loop.showKeysOnceIdle();
#endif
    platform->run(
        [&loop] {
            loop.step();
            return !loop.closed();
        },
        [&loop] { loop.keepForLeaving(); });
    return reportEndSave(loop, game, zk::ExitStatus::kDone);
}

// Without its data the game would play on black screens in silence, and save where no player
// looks for it.
int TellMissingData(const std::vector<std::string>& looked) {
    std::string why = "the game's data (Scenario/Master) is in none of the folders it looks in:";
    for (const std::string& place : looked) why += "\n  " + place;
    zk::TellWhyTheGameCannotStart(why);
    return zk::ExitCode(zk::ExitStatus::kFailed);
}

}  // namespace

int main(int argc, char** argv) {
    zk::ConnectConsole();
    Options options;
    if (const std::optional<zk::ExitStatus> stop = parseOptions(argc, argv, options)) return zk::ExitCode(*stop);
    const zk::FoundFolders found = zk::FindGameFolders(argv[0]);
    if (!found.folders) return TellMissingData(found.looked);
    const zk::GameFolders& folders = *found.folders;
    if (options.autoplay) {
        zk::AutoplayOptions autoplay;
        autoplay.seed = static_cast<uint32_t>(options.seed);
        autoplay.goal = options.goal;
        if (options.frames >= 0) autoplay.frameLimit = options.frames;
        autoplay.screenshot = options.screenshot;
        autoplay.trace = options.trace;
        autoplay.speed = static_cast<int>(options.speed);
        if (!options.language.empty()) autoplay.language = options.language;
        // The seed fixes the local time the game's chance starts from, and the player's own.
        zk::HeadlessPlatform platform;
        platform.setClockBase(autoplay.seed);
        return zk::ExitCode(zk::RunAutoplay(platform, autoplay, folders, stdout, stderr));
    }
    return zk::ExitCode(options.headless ? runHeadless(options, folders) : runWindow(options, folders));
}
