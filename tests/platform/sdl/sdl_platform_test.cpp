#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

namespace zk {
namespace {

// The player's platform on SDL's dummy video and audio drivers: a window that exists only in
// memory, and no message box to show (so every question is answered No).
struct DummyWindow {
    explicit DummyWindow(int scale = 1) : platform((useDummyDrivers(), scale)) {}
    static void useDummyDrivers() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> events;
        InputEvent e;
        while (platform.pollEvent(e)) events.push_back(e);
        return events;
    }
    SdlPlatform platform;
};

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

TEST(SdlPlatform, ClicksAndKeysOnTheWindowWhileTheCloseQuestionWaitsAreDropped) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();

    // The player clicks the game's window behind the question and presses F4 there.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F4;
    push(e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 120;
    e.motion.y = 210;
    push(e);

    EXPECT_FALSE(w.platform.askYesNo("終了しますか？", "ザルクモア戦記"));
    const std::vector<InputEvent> after = w.drain();
    ASSERT_EQ(after.size(), 1u) << "only the cursor's movement is kept";
    EXPECT_EQ(after[0].kind, InputKind::MouseMove);
    EXPECT_EQ(after[0].x, 120);
    EXPECT_EQ(after[0].y, 210);
}

TEST(SdlPlatform, CtrlCAndSigtermArriveAsInterruptsOneEach) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();
    std::raise(SIGINT);
    std::raise(SIGTERM);
    const std::vector<InputEvent> events = w.drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputKind::Interrupt);
    EXPECT_EQ(events[1].kind, InputKind::Interrupt);
}

TEST(SdlPlatform, AScaleLargerThanTheDesktopIsLoweredToFit) {
    DummyWindow w(4);  // the dummy desktop is 1024 x 768
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    EXPECT_EQ(w.platform.scale(), 1);
}

}  // namespace
}  // namespace zk
