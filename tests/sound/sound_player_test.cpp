#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;
using testing::WriteFile;

// A game whose Midi folder holds the named pieces, brought to the title scene so that its
// music is on and "Opening.mid" plays.
struct MusicGame {
    explicit MusicGame(std::initializer_list<const char*> pieces = {"Opening.mid", "World1.mid", "Field1.mid"}) {
        for (const char* piece : pieces) WriteFile(midi(piece), "MThd");
        t.game().campaign().stage = 1;
        changeScene(Scene::Title);
    }
    std::string midi(const char* piece) { return t.game().scenarioDir() + "/Midi/" + piece; }
    void changeScene(Scene scene) {
        t.game().scenes().requestScene(scene);
        t.finishTransition();
        t.runFrames();  // the frame after: any notification has been answered
    }
    SoundPlayer& sound() { return t.game().sound(); }
    RecordingAudio& audio() { return t.audio(); }
    TestGame t;
};

TEST(Music, AChangeOfSceneStartsTheNewPieceWhenTheClosedOneReportsItsEnd) {
    MusicGame g;
    ASSERT_EQ(g.audio().openPiece(), g.midi("Opening.mid"));
    ASSERT_TRUE(g.audio().musicPlaying());

    g.t.game().scenes().requestScene(Scene::WorldMap);
    while (!g.t.game().scenes().switchingNow()) g.t.runFrames();
    g.audio().clearLog();
    g.t.runFrames();  // the switch frame: close, open, but no play of its own
    const std::vector<std::string>& log = g.audio().log();
    EXPECT_EQ(log.front(), "close");
    EXPECT_EQ(log.back(), "open " + g.midi("World1.mid"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "play"), 0);
    EXPECT_FALSE(g.audio().musicPlaying());

    g.t.runFrames();  // the closed piece's end arrives between frames and starts the new one
    EXPECT_EQ(g.audio().log().back(), "play");
    EXPECT_TRUE(g.audio().musicPlaying());
    EXPECT_EQ(g.audio().openPiece(), g.midi("World1.mid"));
}

TEST(Music, APieceThatEndsStartsAgain) {
    MusicGame g;
    g.t.runFrames(30);  // a piece plays for a while before it ends
    g.audio().finishPiece();
    EXPECT_FALSE(g.audio().musicPlaying());
    g.t.runFrames();
    EXPECT_TRUE(g.audio().musicPlaying());
    EXPECT_EQ(g.audio().openPiece(), g.midi("Opening.mid"));
}

TEST(Music, AMissingFileTurnsTheMusicOffUntilTheWorldMapRestoresIt) {
    MusicGame g({"Opening.mid", "World1.mid"});  // no battle music
    g.changeScene(Scene::WorldMap);
    g.changeScene(Scene::Battle);
    EXPECT_EQ(g.sound().musicOn(), 0);
    EXPECT_EQ(g.sound().musicSetting(), 1);
    EXPECT_FALSE(g.audio().musicPlaying());

    // Nothing was playing to report an end, yet the map's music must start.
    g.changeScene(Scene::WorldMap);
    EXPECT_EQ(g.sound().musicOn(), 1);
    EXPECT_TRUE(g.audio().musicPlaying());
    EXPECT_EQ(g.audio().openPiece(), g.midi("World1.mid"));
}

TEST(Music, WithoutAnOpeningPieceTheGameStillGetsItsMapMusic) {
    TestGame t;  // no files at all when the game started
    WriteFile(t.game().scenarioDir() + "/Midi/World2.mid", "MThd");
    t.game().campaign().stage = 2;
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    EXPECT_TRUE(t.audio().musicPlaying());
    EXPECT_EQ(t.audio().openPiece(), t.game().scenarioDir() + "/Midi/World2.mid");
}

TEST(Music, SwitchedOffStaysOffThroughBattleAndMap) {
    MusicGame g;
    g.changeScene(Scene::WorldMap);
    g.sound().closeMusic();  // the system menu's "BGM off"
    g.sound().setMusic(0);
    g.audio().clearLog();
    g.changeScene(Scene::Battle);
    g.changeScene(Scene::WorldMap);
    EXPECT_EQ(g.audio().log(), std::vector<std::string>{});
    EXPECT_FALSE(g.audio().musicPlaying());

    // The title turns everything on and plays its piece itself, as nothing was playing.
    g.changeScene(Scene::Title);
    EXPECT_EQ(g.sound().musicOn(), 1);
    EXPECT_TRUE(g.audio().musicPlaying());
    EXPECT_EQ(g.audio().openPiece(), g.midi("Opening.mid"));
}

TEST(Music, AfterARefusedReplayTheNextMapEntryStartsItsMusic) {
    MusicGame g;
    g.changeScene(Scene::WorldMap);
    ASSERT_TRUE(g.audio().musicPlaying());

    // The piece ends and the device refuses to play it again: the music closes.
    g.t.runFrames(30);
    g.audio().refusePlay(true);
    g.audio().finishPiece();
    g.t.runFrames();
    EXPECT_EQ(g.sound().musicOn(), 0);

    // Nothing is playing, so nothing will report an end: the map's music starts by itself.
    g.audio().refusePlay(false);
    g.changeScene(Scene::WorldMap);
    EXPECT_EQ(g.sound().musicOn(), 1);
    EXPECT_TRUE(g.audio().musicPlaying());
    EXPECT_EQ(g.audio().openPiece(), g.midi("World1.mid"));
}

// A file the mixer opens but cannot play ends the moment it starts; played again at each end,
// it was tried every frame or two, and each try printed the mixer's errors.
TEST(Music, APieceThatEndsAsSoonAsItStartsIsTriedOnceUntilTheNextMap) {
    MusicGame g;
    g.audio().clearLog();
    g.t.game().scenes().requestScene(Scene::WorldMap);
    for (int frame = 0; frame < 100; ++frame) {
        if (g.audio().musicPlaying() && g.audio().openPiece() == g.midi("World1.mid")) g.audio().finishPiece();
        g.t.runFrames();
    }
    const std::vector<std::string>& log = g.audio().log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "play"), 1);
    EXPECT_EQ(g.sound().musicOn(), 0);
    EXPECT_EQ(g.sound().musicSetting(), 1) << "the player's choice stays";

    // A playable piece at the next entry to the map plays and loops.
    g.changeScene(Scene::WorldMap);
    EXPECT_TRUE(g.audio().musicPlaying());
    g.t.runFrames(30);
    g.audio().finishPiece();
    g.t.runFrames();
    EXPECT_TRUE(g.audio().musicPlaying());
}

TEST(Music, ARefusedPlayRequestClosesTheMusic) {
    TestGame t;
    SoundPlayer& sound = t.game().sound();
    sound.restoreSwitches();  // in force, but nothing open
    sound.playMusic();
    EXPECT_EQ(sound.musicOn(), 0);
}

TEST(SoundEffects, ClicksFollowTheMouseSwitchAndTheRestTheEffectsSwitch) {
    struct Case {
        int mouse, effects;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {1, 1, {1, 2, 3, 40}},
        {0, 1, {3, 40}},
        {1, 0, {1, 2}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        TestGame t;
        SoundPlayer& sound = t.game().sound();
        sound.setMouse(c.mouse);
        sound.setEffects(c.effects);
        t.audio().clearLog();
        for (const int n : {0, 1, 2, 3, 40, 41}) sound.playSound(static_cast<SoundEffect>(n));
        EXPECT_EQ(t.audio().effectsPlayed(), c.heard) << "mouse " << c.mouse << ", effects " << c.effects;
        sound.stopSound(SoundEffect::Power);  // stopping ignores the switches
        EXPECT_EQ(t.audio().log().back(), "stop 3");
    }
}

TEST(SoundEffects, OpenFromTheWaveFolderByAlias) {
    TestGame t;
    const struct {
        int number;
        const char* alias;
    } cases[] = {{1, "Lclick"},   {2, "Rclick"},   {3, "Power"},     {9, "Break"},
                 {10, "Magic01"}, {36, "Magic27"}, {37, "Weapon01"}, {40, "Weapon04"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SoundPlayer::effectAlias(c.number), c.alias);
        WriteFile(t.game().scenarioDir() + "/Wave/" + c.alias + ".wav", "RIFF");
    }
    EXPECT_EQ(SoundPlayer::effectAlias(0), "");
    EXPECT_EQ(SoundPlayer::effectAlias(41), "");

    t.game().sound().openSounds();
    for (const auto& c : cases) EXPECT_TRUE(t.audio().effectOpen(c.number)) << c.alias;
    EXPECT_FALSE(t.audio().effectOpen(4)) << "a missing file stays closed, and silent";
    t.audio().clearLog();
    t.game().sound().playSound(SoundEffect::Trade);
    EXPECT_EQ(t.audio().effectsPlayed(), std::vector<int>{4});  // asked, harmlessly
}

// The save files carry them as twelve little-endian bytes (the save file's tests read them).
TEST(SoundSettings, AreThePlayersChoicesNotTheSwitchesInForce) {
    TestGame t;
    SoundPlayer& sound = t.game().sound();
    sound.setMusic(1);
    sound.setEffects(0);
    sound.setMouse(1);
    sound.openMusic("Missing.mid");  // a failed file turns the music off, not the choice
    ASSERT_EQ(sound.musicOn(), 0);
    EXPECT_EQ(sound.settings(), (SoundSettings{1, 0, 1}));

    sound.takeSettings({0, 1, 0});
    EXPECT_EQ(sound.musicSetting(), 0);
    EXPECT_EQ(sound.effectsSetting(), 1);
    EXPECT_EQ(sound.mouseSetting(), 0);
    EXPECT_EQ(sound.effectsOn(), 0) << "taken into the settings only";
    EXPECT_EQ(sound.mouseOn(), 1);
}

}  // namespace
}  // namespace zk
