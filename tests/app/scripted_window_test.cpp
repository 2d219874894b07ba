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
#include "core/sjis.h"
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
    // Each call moves the clock on by 13, whoever asks, so a game that took its time from the
    // window would not land on the steps of 40 that the first test checks.
    uint32_t ticks() override { return clock += 13; }
    int localMillisecond() override { return static_cast<int>(clock % 1000); }
    void sleep(uint32_t milliseconds) override { slept += milliseconds; }
    bool pollEvent(InputEvent& event) override {
        // An empty queue answers false at once and leaves the event untouched, which ends the
        // caller's polling for the frame.
        if (input.empty()) return false;
        event = input.front();
        input.pop_front();
        return true;
    }
    void present(const Canvas&) override { ++presented; }
    void noteQuestion(const std::vector<std::string>&) override { ++questions; }
    SystemFileChoice chooseFileInSystemDialog(bool saving, const std::string&, std::string&) override {
        // Keeps the flag so that a test can see what was asked; the path is left as it came, since
        // Pending means no choice has been made yet.
        choices.push_back(saving);
        return SystemFileChoice::Pending;
    }
    void fileExported(const std::string& path) override { exported.push_back(path); }
    bool setFullScreen(bool) override { return true; }
    AudioDevice& audio() override { return sound; }

    // Starts away from the clocks the tests give the script (4321 and 0), so a reading passed
    // through from the window would stand out.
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
    // scripts/inputs/new-game.txt, the README's new game. Scripts are UTF-8; this source's
    // literals are Shift-JIS, like the game's.
    std::istringstream in(
        SjisToUtf8("0 click 初めから\n+1 move 100 195\n+1 left\n+1 answer yes\n+30 left\n+1 click ランダム男性\n"
                   "+1 click 人間\n+1 click 決定\n+1 expect 次領へ\n+1 answer yes\n+20 close\n"));
    // A parse error does not stop the helper: the script is still returned, and the failed
    // expectation marks the test that asked for it.
    InputScript script = ParseInputScript(in);
    EXPECT_EQ(script.error, "");
    return script;
}

// The bytes of the first save slot under the folder. A file that cannot be read fails the test
// here, so two missing saves cannot pass as equal ones.
std::vector<unsigned char> SavedGame(const std::string& folder) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadFileBytes(folder + "/Save/Save1.dat", 1 << 20, bytes)) << folder;
    return bytes;
}

TEST(ScriptedWindow, PlaysTheSameGameAsAHeadlessRunWhileTheWindowPacesIt) {
    constexpr uint32_t kClock = 4321;
    TestGame headless;
    // The same clock base and the same script go to both runs; with either one different, the two
    // saves could not be expected to match.
    headless.platform().setClockBase(kClock);
    headless.platform().setScript(NewGameScript());
    GameScriptScreen headlessScreen(headless.game());
    headless.platform().setScreen(&headlessScreen);
    headless.runFrames(2000);
    ASSERT_TRUE(headless.loop().closed());

    TestGame folder;  // only for its scratch folder
    auto owned = std::make_unique<FakeWindow>();
    // Taken before the move below: ownership passes to the scripted window, but the object stays
    // where it is, so the reference can still read its counters afterwards.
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
            // The step that closes the loop ends the condition before the increment, so frames
            // counts one less than the steps run. The bound of 2000 stops a script that never
            // closes the game.
            return !loop.closed() && ++frames < 2000;
        },
        [] {});
    ASSERT_TRUE(loop.closed());

    EXPECT_EQ(SavedGame(folder.programDir()), SavedGame(headless.programDir()));
    EXPECT_EQ(window.questions, 1) << "the window saw the question the script answered";
    // The +1 is the closing step left out of the count: had the game closed on its 50th step,
    // frames would be 49 and the clock 40 * 50 = 2000.
    EXPECT_EQ(scripted.ticks(), 40u * static_cast<uint32_t>(frames + 1)) << "the game's clock is the script's";
    EXPECT_EQ(window.slept, 40u * static_cast<uint32_t>(window.presented)) << "the window paced every frame it showed";
}

TEST(ScriptedWindow, ThePlayersInputAndTheSystemsFileChoicesStillCount) {
    TestGame folder;
    auto owned = std::make_unique<FakeWindow>();
    FakeWindow& window = *owned;
    ScriptedWindow scripted(std::move(owned), 0);
    Game game(scripted, folder.programDir());
    FrameLoop loop(game);
    // No script is set here, so the position the game reads after one step can only have come from
    // the window's own queue.
    window.input.push_back({InputKind::MouseMove, 123, 45});
    loop.step();
    EXPECT_EQ(game.mouse().x(), 123);
    EXPECT_EQ(game.mouse().y(), 45);

    std::string path;
    EXPECT_EQ(scripted.chooseFileInSystemDialog(true, "/tmp", path), SystemFileChoice::Pending);
    scripted.fileExported("/tmp/game.dat");
    EXPECT_EQ(window.choices, std::vector<bool>{true});
    EXPECT_EQ(window.exported, std::vector<std::string>{"/tmp/game.dat"});
}

}  // namespace
}  // namespace zk
