#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/frame_loop.h"
#include "app/game.h"
#include "app/game_script_screen.h"
#include "platform/headless/headless_platform.h"

namespace zk::testing {

// The real frame loop, with a screen of the test's own in place of the scene when one is set.
class TestFrameLoop : public FrameLoop {
public:
    using FrameLoop::FrameLoop;
    std::function<void()> screen;

protected:
    void runScene() override {
        if (screen)
            screen();
        else
            FrameLoop::runScene();
    }
};

// A fresh game on the headless platform, in a scratch program folder of its own, with the
// real frame loop. Input goes through the same path as a player's; the platform sees the
// game's screen as a script's does, so a queued answer clicks the question's はい or いいえ.
class TestGame {
public:
    // saves replaces the save manager (null: the real one).
    explicit TestGame(std::unique_ptr<SaveManager> saves = nullptr);
    ~TestGame();

    HeadlessPlatform& platform() { return platform_; }
    Game& game() { return *game_; }
    FrameLoop& loop() { return *loop_; }
    // Runs this each frame instead of the current scene's frame (empty: the scene again), to
    // try a toolkit piece or a panel on its own under the real frame loop.
    void showScreen(std::function<void()> screen) { loop_->screen = std::move(screen); }
    RecordingAudio& audio() { return platform_.recordingAudio(); }
    const std::string& programDir() const { return programDir_; }

    // Runs frames through the frame loop, input first, as the program does.
    void runFrames(int count = 1);
    // Runs frames until no scene transition is in progress (at most limit frames).
    void finishTransition(int limit = 100);
    void moveMouse(int x, int y) { platform_.push({InputKind::MouseMove, x, y}); }
    // Moves to (x, y), presses the left button, and runs one frame.
    void clickAt(int x, int y);
    void rightClick();

private:
    std::string programDir_;
    HeadlessPlatform platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<TestFrameLoop> loop_;
    std::unique_ptr<GameScriptScreen> screen_;
};

// With ZK_SCREENSHOTS naming a folder, keeps the last frame there as name.png for a person
// to look at.
void KeepScreenshot(TestGame& t, const std::string& name);

// Writes a file (creating its folders) under a program folder.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace zk::testing
