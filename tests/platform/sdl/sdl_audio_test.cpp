#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/headless/headless_platform.h"

namespace zk {
namespace {

// A General MIDI piece of four half-second notes.
std::string TinyMidi() {
    const unsigned char track[] = {
        0x00, 0xC0, 0x00,  // piano
        0x00, 0x90, 60,   100, 0x60, 0x80, 60,   64, 0x00, 0x90, 64,   100, 0x60, 0x80, 64,   64,   0x00, 0x90, 67,
        100,  0x60, 0x80, 67,  64,   0x00, 0x90, 72, 100,  0x60, 0x80, 72,  64,   0x00, 0xFF, 0x2F, 0x00,  // end of
                                                                                                           // track
    };
    std::string midi("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0", 21);
    midi += static_cast<char>(sizeof track);
    midi.append(reinterpret_cast<const char*>(track), sizeof track);
    return midi;
}

// A program folder whose Midi folder holds the title's and the first map's music.
struct ProgramFolder {
    ProgramFolder() : dir(std::filesystem::temp_directory_path() / ("zk-sdl-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir / "Scenario/Master/Midi");
        for (const char* piece : {"Opening.mid", "World1.mid"})
            std::ofstream(dir / "Scenario/Master/Midi" / piece, std::ios::binary) << TinyMidi();
    }
    ~ProgramFolder() { std::filesystem::remove_all(dir); }
    std::string midi(const char* piece) const { return (dir / "Scenario/Master/Midi" / piece).string(); }
    std::filesystem::path dir;
};

// Plays through SDL's dummy driver (or the driver the environment names, such as "disk"
// for listening to the output), so no sound card is needed.
void UseAudioDriver(const char* fallback) { setenv("SDL_AUDIODRIVER", fallback, 0); }

TEST(SdlAudio, WithoutADeviceEveryCallIsSilentAndNothingHangs) {
    ProgramFolder folder;
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_FALSE(audio.openMusic(folder.midi("Opening.mid")));
        EXPECT_FALSE(audio.playMusic());
        audio.closeMusic();
        EXPECT_FALSE(audio.openEffect(1, folder.midi("Opening.mid")));
        audio.playEffect(1);
        audio.stopEffect(1);
        EXPECT_FALSE(audio.takeMusicFinished());

        // A whole game runs on it, scene change and all.
        HeadlessPlatform platform(&audio);
        Game game(platform, folder.dir.string());
        FrameLoop loop(game);
        game.campaign().stage = 1;
        game.scenes().requestScene(Scene::WorldMap);
        for (int i = 0; i < 30; ++i) loop.step();
        EXPECT_EQ(game.scenes().currentScene(), Scene::WorldMap);
        EXPECT_EQ(game.sound().musicOn(), 0);
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// An environment setting for one test, put back as it was afterwards.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const char* value) : name_(name) {
        const char* before = std::getenv(name);
        had_ = before != nullptr;
        if (had_) before_ = before;
        setenv(name, value, 1);
    }
    ~ScopedSetting() {
        if (had_)
            setenv(name_, before_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string before_;
};

// What the program wrote to its standard error while work ran.
std::string ErrorOutputOf(const std::function<void()>& work) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* captured = std::tmpfile();
    dup2(fileno(captured), STDERR_FILENO);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(captured);
    std::string text;
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) text += static_cast<char>(c);
    std::fclose(captured);
    return text;
}

TEST(SdlAudio, ProbingForACardThatIsNotThereSaysOnceThatThereIsNoSoundDevice) {
    // SDL's ALSA driver asked for a card no machine has: the library's own error lines would
    // fill the terminal.
    const ScopedSetting driver("SDL_AUDIODRIVER", "alsa");
    const ScopedSetting device("AUDIODEV", "hw:99");
    const std::string said = ErrorOutputOf([] {
        SdlAudio audio;
        EXPECT_FALSE(audio.deviceOpen());
    });
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    const size_t first = said.find("no sound device");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no sound device", first + 1), std::string::npos) << "said once: " << said;
}

TEST(SdlAudio, AHaltedPieceReportsItsEndOnce) {
    ProgramFolder folder;
    UseAudioDriver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    ASSERT_TRUE(audio.openMusic(folder.midi("Opening.mid"))) << "needs the General MIDI SoundFont installed";
    EXPECT_FALSE(audio.takeMusicFinished()) << "opening plays nothing";
    ASSERT_TRUE(audio.playMusic());
    EXPECT_FALSE(audio.takeMusicFinished());
    audio.closeMusic();
    EXPECT_TRUE(audio.takeMusicFinished());
    EXPECT_FALSE(audio.takeMusicFinished());
    audio.closeMusic();  // nothing open: nothing to report
    EXPECT_FALSE(audio.takeMusicFinished());
}

// A whole game on the mixer, through the dummy driver.
struct MixerGame {
    ProgramFolder folder;
    bool driverChosen = (UseAudioDriver("dummy"), true);
    SdlAudio audio;
    HeadlessPlatform platform{&audio};
    Game game{platform, folder.dir.string()};
    FrameLoop loop{game};

    // Runs to the switch to the first stage's map, where the opening piece is closed and the
    // map's opened.
    void switchToTheMap() {
        game.campaign().stage = 1;
        game.scenes().requestScene(Scene::WorldMap);
        while (!game.scenes().switchingNow()) loop.step();
        loop.step();
    }
};

TEST(SdlAudio, ASceneChangeStartsTheNewPieceOnTheOldOnesEnd) {
    MixerGame g;
    ASSERT_TRUE(g.audio.deviceOpen());
    g.loop.step();
    ASSERT_TRUE(Mix_PlayingMusic()) << "the opening music plays from the start";
    g.switchToTheMap();
    EXPECT_FALSE(Mix_PlayingMusic());
    g.loop.step();  // the closed piece's end is reported and starts the new one
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(g.game.sound().musicOn(), 1);
}

// A file the mixer opens and starts but cannot play (a MIDI header and nothing more) ends on
// the mixer's thread the moment it starts; it is tried once, not at every end again.
TEST(SdlAudio, APieceTheMixerCannotPlayIsTriedOnce) {
    MixerGame g;
    ASSERT_TRUE(g.audio.deviceOpen());
    std::ofstream(g.folder.midi("World1.mid"), std::ios::binary | std::ios::trunc) << "MThd";
    g.switchToTheMap();
    g.loop.step();  // the opening's end starts the map's piece
    ASSERT_EQ(g.game.sound().musicOn(), 1);
    // Its end comes from the mixer's thread; wait for it, however long a loaded machine takes.
    for (int wait = 0; wait < 100000 && Mix_PlayingMusic(); ++wait) ::usleep(100);
    ASSERT_FALSE(Mix_PlayingMusic());
    for (int frame = 0; frame < 30; ++frame) g.loop.step();
    EXPECT_EQ(g.game.sound().musicOn(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace zk
