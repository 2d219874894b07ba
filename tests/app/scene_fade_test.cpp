/*
 * Measures scene transitions from the pixels they paint, then checks what entering a scene sets
 * up. traceFade steps the scene manager directly, outside the frame loop, and records for each
 * step the height of one black band, the frame of the scene switch and the frame with the loading
 * text. The bands grow over the old scene, the switch happens behind full black, and they shrink
 * again over the new one. The setup tests finish a transition and read the sound switches,
 * campaign fields, background and music it leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/image_file.h"
#include "support/test_game.h"

namespace zk {
namespace {

using testing::TestGame;

constexpr Colour kWhite = Rgb(255, 255, 255);

// Black rows of the band starting at row 10, read after one fade step over a white screen:
// -1 for the single line just above it, else its height (10 once the bands meet).
int bandHeight(Canvas& screen) {
    // One pixel at column 320 stands for its whole row. The screen must be white before the fade
    // step, or black left from an earlier frame would be measured as part of the band.
    if (screen.pixel(320, 9) == 0 && screen.pixel(320, 10) != 0) return -1;
    int h = 0;
    while (h < 10 && screen.pixel(320, 10 + h) == 0) ++h;
    return h;
}

// The frame numbers count from 1 while bands is indexed from 0, so frame 12 is bands[11]. A frame
// number of -1 means that the event never came.
struct FadeTrace {
    std::vector<int> bands;  // band height painted in each frame
    int switchFrame = -1;    // 1-based frame in which the scene changed
    int loadingFrame = -1;   // 1-based frame that showed "Now Loading"
};

// Requests a scene and steps the scene manager until the transition is over.
FadeTrace traceFade(Game& game, Scene scene) {
    FadeTrace trace;
    const Scene before = game.scenes().currentScene();
    game.scenes().requestScene(scene);
    // The limit of 60 only stops a transition that never ends; the ones traced here take 24 or 25
    // frames.
    for (int frame = 1; frame <= 60 && game.scenes().transitionInProgress(); ++frame) {
        game.backBuffer().fill(kWhite);
        // The record must hold this frame's texts alone. loadingFrame takes the latest match, so
        // an old entry would push it on with each further frame.
        game.uiRecord().clear();
        game.scenes().frameStep();
        trace.bands.push_back(bandHeight(game.backBuffer()));
        // Only the first change is kept. It is seen by comparing with the scene at the start, so
        // the requested scene has to differ from that one.
        if (trace.switchFrame < 0 && game.scenes().currentScene() != before) trace.switchFrame = frame;
        for (const RecordedText& text : game.uiRecord().texts)
            if (text.text == "Now Loading") trace.loadingFrame = frame;
    }
    return trace;
}

TEST(SceneFade, FirstTransitionGrowsBandsThenSwitchesBehindBlackAndFadesIn) {
    TestGame t;
    const FadeTrace trace = traceFade(t.game(), Scene::WorldMap);
    // Eleven frames close the bands from 0 to 10 rows, the twelfth switches scenes, and twelve
    // more open them again, holding full black for two frames first.
    const std::vector<int> expected = {0,  1,  2, 3, 4, 5, 6, 7, 8, 9, 10,  // fading out
                                       10,                                  // the switch frame, all black
                                       10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  0};
    EXPECT_EQ(trace.bands, expected);
    EXPECT_EQ(trace.switchFrame, 12);
    EXPECT_EQ(trace.loadingFrame, 11);
    EXPECT_EQ(t.game().scenes().fadeCounter(), -1);
}

TEST(SceneFade, LaterTransitionStartsWithOneRowLinesAndTakesAFrameMore) {
    TestGame t;
    // Run only to use up the first transition, which lacks the extra opening frame. With it
    // everything moves by one: the switch comes in frame 13 instead of 12, and the whole takes 25
    // frames instead of 24.
    traceFade(t.game(), Scene::WorldMap);
    const FadeTrace trace = traceFade(t.game(), Scene::Battle);
    ASSERT_GE(trace.bands.size(), 3u);
    EXPECT_EQ(trace.bands[0], -1);
    EXPECT_EQ(trace.bands[1], 0);
    EXPECT_EQ(trace.bands[2], 1);
    EXPECT_EQ(trace.switchFrame, 13);
    EXPECT_EQ(trace.loadingFrame, 12);
    EXPECT_EQ(trace.bands.size(), 25u);
}

TEST(SceneFade, PrologueShowsNoLoadingText) {
    TestGame t;
    const FadeTrace trace = traceFade(t.game(), Scene::Prologue);
    EXPECT_EQ(trace.loadingFrame, -1);
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::Prologue);
}

TEST(SceneFade, RequestWhileCoveredSwitchesAtOnceToTheNewScene) {
    TestGame t;
    SceneManager& scenes = t.game().scenes();
    scenes.requestScene(Scene::WorldMap);
    // The switch comes in step 12, and steps 13 and 14 still paint full black, so the new request
    // finds the screen covered and needs no second fade-out.
    for (int i = 0; i < 14; ++i) scenes.frameStep();  // switched, fading in
    ASSERT_EQ(scenes.currentScene(), Scene::WorldMap);
    ASSERT_TRUE(scenes.transitionInProgress());
    const int counter = scenes.fadeCounter();
    scenes.requestScene(Scene::Battle);
    EXPECT_TRUE(scenes.switchingNow());
    scenes.frameStep();
    EXPECT_EQ(scenes.currentScene(), Scene::Battle);
    EXPECT_EQ(scenes.fadeCounter(), counter);  // the fade-in goes on from that height
}

TEST(SceneFade, HeadlessScreenshotDuringFadeShowsNowLoading) {
    TestGame t;
    t.game().scenes().requestScene(Scene::WorldMap);
    t.runFrames(11);  // the last frame of the fade-out
    const std::string file = t.programDir() + "/loading.png";
    ASSERT_TRUE(SavePictureFile(t.game().backBuffer(), file));

    Canvas shot;
    ASSERT_TRUE(LoadPictureFile(file, shot));
    Canvas expected(Canvas::kScreenWidth, Canvas::kScreenHeight);
    expected.setTextColour(kWhite);
    // Eleven characters of 8 pixels are 88 wide, so the text starts at (640 - 88) / 2 = 276.
    const int x = (640 - 11 * 8) / 2;
    expected.drawText(x, 232, "Now Loading");
    int whiteGlyphPixels = 0, mismatches = 0;
    for (int y = 232; y < 248; ++y)
        for (int px = x; px < x + 88; ++px)
            if (expected.pixel(px, y) == kWhite) {
                // Only pixels that are white in the expected drawing are compared. Counting them
                // matters too: an empty drawing would have no mismatches, so more than 100 are
                // required below.
                ++whiteGlyphPixels;
                if (shot.pixel(px, y) != kWhite) ++mismatches;
            }
    EXPECT_GT(whiteGlyphPixels, 100);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(shot.pixel(5, 5), 0u);  // the rest of the screen is black
}

TEST(SceneSetup, EnteringTheTitleTurnsEverySoundSwitchOnAndAutosaveOff) {
    TestGame t;
    Game& game = t.game();
    // Each value starts as the opposite of what the title should leave, so none of the checks can
    // pass on a default.
    game.sound().setMusic(0);
    game.sound().setEffects(0);
    game.sound().setMouse(0);
    game.campaign().autosave = 1;
    game.menuLayer().value = Layer::Choice;
    game.scenes().requestScene(Scene::Title);
    t.finishTransition();
    EXPECT_EQ(game.sound().musicSetting(), 1);
    EXPECT_EQ(game.sound().effectsOn(), 1);
    EXPECT_EQ(game.sound().mouseOn(), 1);
    EXPECT_EQ(game.campaign().autosave, 0);
    EXPECT_EQ(game.campaign().commandPhase, 1);
    EXPECT_EQ(game.menuLayer().value, Layer::Screen);
}

TEST(SceneSetup, IntermissionAfterTheFifthStageStartsStageOne) {
    TestGame t;
    t.game().campaign().stage = 5;
    t.game().campaign().currentTerritory = 7;
    t.game().scenes().requestScene(Scene::Intermission);
    t.finishTransition();
    EXPECT_EQ(t.game().campaign().stage, 1);
    EXPECT_EQ(t.game().campaign().currentTerritory, 1);
}

TEST(SceneSetup, BackgroundComesFromTheBackFolderAndAMissingFileLeavesBlack) {
    TestGame t;
    Canvas picture(640, 480);
    picture.fill(Rgb(0, 128, 255));
    std::filesystem::create_directories(t.game().scenarioDir() + "/Back");
    ASSERT_TRUE(SavePictureFile(picture, t.game().scenarioDir() + "/Back/Opening.img.bmp"));
    std::filesystem::rename(t.game().scenarioDir() + "/Back/Opening.img.bmp",
                            t.game().scenarioDir() + "/Back/Opening.img");

    SceneManager& scenes = t.game().scenes();
    Canvas screen;
    scenes.loadBackground("Opening.img");
    scenes.drawBackground(screen);
    EXPECT_EQ(screen.pixel(100, 100), Rgb(0, 128, 255));

    // A missing file must replace the picture loaded before it; the old blue still showing would
    // fail the check.
    scenes.loadBackground("Missing.img");
    scenes.drawBackground(screen);
    EXPECT_EQ(screen.pixel(100, 100), 0u);

    // A picture read before comes back as it was read, the map's after a battle's.
    scenes.loadBackground("Opening.img");
    scenes.drawBackground(screen);
    EXPECT_EQ(screen.pixel(100, 100), Rgb(0, 128, 255));
}

TEST(SceneSetup, WorldMapOpensTheStageMusicAndRestoresTheSwitches) {
    TestGame t;
    Game& game = t.game();
    // The stage number picks the piece, so stage 3 looks for World3.mid, and the file has to exist
    // for the music to open.
    testing::WriteFile(game.scenarioDir() + "/Midi/World3.mid", "MThd");
    game.campaign().stage = 3;
    // Effects are switched off first, so the 1 read at the end shows that the loaded game's
    // choices took effect.
    game.sound().setEffects(0);
    game.sound().takeSettings({1, 1, 1});  // a loaded game's choices: all on
    t.audio().clearLog();
    game.scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    EXPECT_EQ(t.audio().openPiece(), game.scenarioDir() + "/Midi/World3.mid");
    EXPECT_EQ(game.sound().effectsOn(), 1);
}

}  // namespace
}  // namespace zk
