#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/picture_fit.h"

namespace zk {
namespace {

// The player's platform on SDL's dummy video and audio drivers: a window that exists only in
// memory.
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

SDL_Event Key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event Key(SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
    SDL_Event e = Key(sym);
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Typed(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    char* text = type == SDL_TEXTINPUT ? e.text.text : e.edit.text;
    SDL_strlcpy(text, utf8, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    return e;
}

TEST(SdlPlatform, KeysAndTypedTextArriveAsTheGamesInput) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();
    w.platform.startTextInput(236, 206, 168, 20);
    push(Key(SDLK_RETURN));
    push(Key(SDLK_ESCAPE));
    push(Key(SDLK_BACKSPACE));
    push(Key(SDLK_a));                                         // swallowed
    push(Typed(SDL_TEXTEDITING, "\xE3\x82\x86\xE3\x82\x8A"));  // "ゆり", still composing
    push(Typed(SDL_TEXTINPUT, "\xE7\x99\xBE\xE5\x90\x88"));    // "百合", committed
    const std::vector<InputEvent> events = w.drain();
    w.platform.stopTextInput();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputKind::KeyEnter);
    EXPECT_EQ(events[1].kind, InputKind::KeyEscape);
    EXPECT_EQ(events[2].kind, InputKind::KeyBackspace);
    EXPECT_EQ(events[3].kind, InputKind::TextEditing);
    EXPECT_EQ(events[3].text, "ゆり") << "Shift-JIS from here on";
    EXPECT_EQ(events[4].kind, InputKind::TextInput);
    EXPECT_EQ(events[4].text, "百合");
}

TEST(SdlPlatform, EachKeyArrivesAsWhatItMeansToTheGame) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();
    const struct {
        SDL_Event key;
        bool typing;
        InputKind kind;  // MouseMove: nothing arrives
    } cases[] = {
        {Key(SDLK_F4), false, InputKind::KeyF4},
        {Key(SDLK_F11), false, InputKind::KeyF4},
        {Key(SDLK_RETURN, KMOD_LALT), false, InputKind::KeyF4},
        {Key(SDLK_F4, KMOD_LALT), false, InputKind::Close},
        {Key(SDLK_RETURN), false, InputKind::KeyEnter},
        {Key(SDLK_KP_ENTER), false, InputKind::KeyEnter},
        {Key(SDLK_ESCAPE), false, InputKind::KeyEscape},
        {Key(SDLK_SPACE), false, InputKind::KeySpace},
        {Key(SDLK_TAB), false, InputKind::KeyTab},
        {Key(SDLK_TAB, KMOD_RSHIFT), false, InputKind::KeyBackTab},
        {Key(SDLK_UP), false, InputKind::KeyUp},
        {Key(SDLK_DOWN, 0, 1), false, InputKind::KeyDown},  // held, the focus goes on moving
        {Key(SDLK_LEFT), false, InputKind::KeyLeft},
        {Key(SDLK_RIGHT), false, InputKind::KeyRight},
        {Key(SDLK_F1), false, InputKind::KeyF1},
        {Key(SDLK_F2), false, InputKind::KeyF2},
        {Key(SDLK_F5), false, InputKind::KeyF5},
        {Key(SDLK_F5, 0, 1), false, InputKind::MouseMove},  // held, one change
        {Key(SDLK_RETURN, 0, 1), false, InputKind::MouseMove},
        {Key(SDLK_SPACE), true, InputKind::MouseMove},  // while text is taken, Space types
        {Key(SDLK_LEFT), true, InputKind::KeyLeft},     // the focus still moves
        {Key(SDLK_TAB), true, InputKind::KeyTab},
        {Key(SDLK_RETURN), true, InputKind::KeyEnter},
        {Key(SDLK_a), false, InputKind::MouseMove},
    };
    for (const auto& c : cases) {
        if (c.typing)
            w.platform.startTextInput(236, 206, 168, 20);
        else
            w.platform.stopTextInput();
        push(c.key);
        const std::vector<InputEvent> events = w.drain();
        SCOPED_TRACE(SDL_GetKeyName(c.key.key.keysym.sym));
        if (c.kind == InputKind::MouseMove) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, c.kind);
        }
    }
    w.platform.stopTextInput();
}

TEST(SdlPlatform, CtrlClickIsARightClick) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 50;
    for (const SDL_Keymod mod : {KMOD_NONE, KMOD_LCTRL}) {
        SDL_SetModState(mod);
        push(click);
        const std::vector<InputEvent> events = w.drain();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, mod == KMOD_NONE ? InputKind::LeftDown : InputKind::RightDown);
    }
    SDL_SetModState(KMOD_NONE);
}

SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// The window resized by hand, in either way of fitting the picture: a point on a button's very
// edge, on either side of it, arrives as the game's pixel it shows.
TEST(SdlPlatform, TheMouseLandsOnTheGamesPixelAtEverySize) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH), "1") << "the click that gives focus counts";
    const struct {
        int w, h;
        PictureFit fit;
    } sizes[] = {{640, 480, PictureFit::WholeSteps},
                 {1000, 700, PictureFit::Fill},
                 {1000, 700, PictureFit::WholeSteps},
                 {1366, 768, PictureFit::Fill},
                 {1280, 960, PictureFit::Fill}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        w.platform.setPictureFit(size.fit);
        SDL_SetWindowSize(window, size.w, size.h);
        w.drain();
        const PictureRect picture = FitPicture(size.w, size.h, size.fit);
        // The left and top edges of 初めから at (288, 390), and the pixels just outside them.
        const auto firstOf = [](int g, int at, int span) { return at + (g * span + 639) / 640; };
        const auto firstRow = [](int g, int at, int span) { return at + (g * span + 479) / 480; };
        const int x = firstOf(288, picture.x, picture.w);
        const int y = firstRow(390, picture.y, picture.h);
        for (const auto& [wx, wy, gx, gy] : {std::array<int, 4>{x, y, 288, 390}, std::array<int, 4>{x - 1, y, 287, 390},
                                             std::array<int, 4>{x, y - 1, 288, 389}}) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = SDL_GetWindowID(window);
            motion.motion.x = wx;
            motion.motion.y = wy;
            push(motion);
            const std::vector<InputEvent> events = w.drain();
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].x, gx);
            EXPECT_EQ(events[0].y, gy);
        }
    }
}

// Polls the platform until an event of this kind arrives, for a while; nothing else is timed.
bool Awaits(DummyWindow& w, InputKind kind, InputEvent& got) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        for (const InputEvent& e : w.drain()) {
            if (e.kind != kind) continue;
            got = e;
            return true;
        }
        SDL_Delay(2);
    }
    return false;
}

// A pad plugged in while the game runs, through SDL's virtual joystick: the stick moves the
// cursor, A, B and Start press, and once it is pulled out nothing moves.
TEST(SdlPlatform, AGamePadPluggedInMovesTheCursorAndClicks) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    SDL_Event at{};
    at.type = SDL_MOUSEMOTION;
    at.motion.x = 100;
    at.motion.y = 200;
    push(at);
    w.drain();
    // The dummy driver's window never has the focus, without which SDL leaves pads unread.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    w.drain();  // the platform opens the pad as it arrives

    ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX), 0) << SDL_GetError();
    InputEvent moved;
    ASSERT_TRUE(Awaits(w, InputKind::MouseMove, moved)) << "full tilt to the right";
    EXPECT_GT(moved.x, 100);
    EXPECT_EQ(moved.y, 200);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    w.drain();

    const struct {
        SDL_GameControllerButton button;
        InputKind kind;
    } presses[] = {{SDL_CONTROLLER_BUTTON_A, InputKind::LeftDown},
                   {SDL_CONTROLLER_BUTTON_B, InputKind::RightDown},
                   {SDL_CONTROLLER_BUTTON_START, InputKind::KeyF1}};
    for (const auto& p : presses) {
        SDL_JoystickSetVirtualButton(stick, p.button, 1);
        InputEvent pressed;
        ASSERT_TRUE(Awaits(w, p.kind, pressed)) << SDL_GameControllerGetStringForButton(p.button);
        SDL_JoystickSetVirtualButton(stick, p.button, 0);
        w.drain();
    }

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    w.drain();
    for (int i = 0; i < 20; ++i) {
        for (const InputEvent& e : w.drain()) EXPECT_NE(e.kind, InputKind::MouseMove) << "the pad has gone";
        SDL_Delay(2);
    }
}

// The input method's road into a name, through the whole game: what it composes shows in
// the field, underlined and apart from the name, and its commit is taken as far as it fits.
TEST(SdlPlatform, TheInputMethodTypesIntoTheGamesOwnNameField) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    const std::string folder = ::testing::TempDir() + "/zk-sdl-name";
    Game game(w.platform, folder);
    FrameLoop loop(game);
    game.world().generals.setName(1, "ガイウス");
    game.flags().renamingGeneral = 1;
    loop.step();  // the title, then the entry opens over it
    loop.step();
    ASSERT_TRUE(game.questions().isUp());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "SDL's text input runs while the field is up";

    push(Typed(SDL_TEXTEDITING, "\xE3\x82\x86\xE3\x82\x8A\xE3\x81\x86\xE3\x81\x99"));  // "ゆりうす"
    push(Key(SDLK_RETURN));  // an input method that passes its own Enter on: not yet the name's
    loop.step();
    ASSERT_TRUE(game.questions().isUp());
    bool composingShown = false;
    for (const RecordedText& text : game.uiRecord().texts)
        if (text.text == "ゆりうす") composingShown = text.colour != game.uiRecord().texts.front().colour;
    EXPECT_TRUE(composingShown);

    // "ユリウス・カエサル大王": 22 bytes, of which the first seven characters fit.
    push(Typed(SDL_TEXTINPUT,
               "\xE3\x83\xA6\xE3\x83\xAA\xE3\x82\xA6\xE3\x82\xB9\xE3\x83\xBB\xE3\x82\xAB"
               "\xE3\x82\xA8\xE3\x82\xB5\xE3\x83\xAB\xE5\xA4\xA7\xE7\x8E\x8B"));
    push(Typed(SDL_TEXTEDITING, ""));
    loop.step();
    push(Key(SDLK_RETURN));
    loop.step();
    EXPECT_FALSE(game.questions().isUp());
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(std::string(game.world().generals.name(1)), "ユリウス・カエ");
    std::filesystem::remove_all(folder);
}

TEST(SdlPlatform, CtrlCAsksAndSigtermOrSighupEndOneEach) {
    DummyWindow w;
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    w.drain();
    std::raise(SIGINT);
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    std::raise(SIGUSR1);  // a second copy's call: the window comes forward, nothing for the game
    const std::vector<InputEvent> events = w.drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputKind::Terminate);
    EXPECT_EQ(events[1].kind, InputKind::Terminate);
    EXPECT_EQ(events[2].kind, InputKind::Interrupt);
}

TEST(SdlPlatform, AScaleLargerThanTheDesktopIsLoweredToFit) {
    DummyWindow w(4);  // the dummy desktop is 1024 x 768
    ASSERT_TRUE(w.platform.ready()) << w.platform.error();
    EXPECT_EQ(w.platform.scale(), 1);
}

}  // namespace
}  // namespace zk
