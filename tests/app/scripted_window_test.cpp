// A players' window played by a script on the headless clock: the page's tests play the same
// game in a browser as a headless run does.
#include "platform/headless/scripted_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <vector>

#include "app/frame_loop.h"
#include "app/game.h"
#include "app/game_script_screen.h"
#include "core/file_bytes.h"
#include "platform/headless/recording_audio.h"
#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

// A window whose clock runs on its own, as a real one does, with the player's input queued.
class FakeWindow : public WindowPlatform {
public:
    bool ready() const override { return true; }
    const char* error() const override { return ""; }
    int scale() const override { return 1; }
    uint32_t ticks() override { return clock += 13; }
    int localMillisecond() override { return static_cast<int>(clock % 1000); }
    void sleep(uint32_t milliseconds) override { slept += milliseconds; }
    bool pollEvent(InputEvent& event) override {
        if (input.empty()) return false;
        event = input.front();
        input.pop_front();
        return true;
    }
    void present(const Canvas&) override { ++presented; }
    bool askYesNo(const std::string&, const std::string&) override {
        ++questions;
        return false;
    }
    std::string askName(const std::string&, const std::string& current) override { return current; }
    bool chooseFile(bool forSaving) override {
        choices.push_back(forSaving);
        return true;
    }
    void fileExported(const std::string& path) override { exported.push_back(path); }
    bool setFullScreen(bool) override { return true; }
    AudioDevice& audio() override { return sound; }

    uint32_t clock = 5000;
    uint32_t slept = 0;
    int presented = 0;
    int questions = 0;
    std::deque<InputEvent> input;
    std::vector<bool> choices;
    std::vector<std::string> exported;
    RecordingAudio sound;
};

InputScript NewGameScript() {
    // scripts/inputs/new-game.txt, the README's new game.
    std::istringstream in(
        "0 click \xE5\x88\x9D\xE3\x82\x81\xE3\x81\x8B\xE3\x82\x89\n+1 move 100 195\n+1 left\n+30 left\n"
        "+1 click \xE3\x83\xA9\xE3\x83\xB3\xE3\x83\x80\xE3\x83\xA0\xE7\x94\xB7\xE6\x80\xA7\n"
        "+1 click \xE4\xBA\xBA\xE9\x96\x93\n+1 click \xE6\xB1\xBA\xE5\xAE\x9A\n"
        "+1 expect \xE6\xAC\xA1\xE9\xA0\x98\xE3\x81\xB8\n+1 answer yes\n+20 close\n");
    InputScript script = ParseInputScript(in);
    EXPECT_EQ(script.error, "");
    return script;
}

std::vector<unsigned char> SavedGame(const std::string& folder) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadFileBytes(folder + "/Save/Save1.dat", 1 << 20, bytes)) << folder;
    return bytes;
}

TEST(ScriptedWindow, PlaysTheSameGameAsAHeadlessRunWhileTheWindowPacesIt) {
    constexpr uint32_t kClock = 4321;
    TestGame headless;
    headless.platform().setClockBase(kClock);
    headless.platform().setScript(NewGameScript());
    GameScriptScreen headlessScreen(headless.game());
    headless.platform().setScreen(&headlessScreen);
    headless.runFrames(2000);
    ASSERT_TRUE(headless.loop().closed());

    TestGame folder;  // only for its scratch folder
    auto owned = std::make_unique<FakeWindow>();
    FakeWindow& window = *owned;
    ScriptedWindow scripted(std::move(owned), kClock);
    scripted.setScript(NewGameScript());
    Game game(scripted, folder.programDir());
    GameScriptScreen screen(game);
    scripted.setScreen(&screen);
    FrameLoop loop(game);
    int frames = 0;
    scripted.run(
        [&] {
            loop.step();
            return !loop.closed() && ++frames < 2000;
        },
        [] {});
    ASSERT_TRUE(loop.closed());

    EXPECT_EQ(SavedGame(folder.programDir()), SavedGame(headless.programDir()));
    EXPECT_EQ(window.questions, 0) << "the script answered the question";
    EXPECT_EQ(scripted.ticks(), 40u * static_cast<uint32_t>(window.presented)) << "the game's clock is the script's";
    EXPECT_EQ(window.slept, scripted.ticks()) << "the window paced every frame";
}

TEST(ScriptedWindow, ThePlayersInputAndTheSystemsFileChoicesStillCount) {
    TestGame folder;
    auto owned = std::make_unique<FakeWindow>();
    FakeWindow& window = *owned;
    ScriptedWindow scripted(std::move(owned), 0);
    Game game(scripted, folder.programDir());
    FrameLoop loop(game);
    window.input.push_back({InputKind::MouseMove, 123, 45});
    loop.step();
    EXPECT_EQ(game.mouse().x(), 123);
    EXPECT_EQ(game.mouse().y(), 45);

    EXPECT_TRUE(scripted.chooseFile(true));
    scripted.fileExported("/tmp/game.dat");
    EXPECT_EQ(window.choices, std::vector<bool>{true});
    EXPECT_EQ(window.exported, std::vector<std::string>{"/tmp/game.dat"});
}

}  // namespace
}  // namespace zk
