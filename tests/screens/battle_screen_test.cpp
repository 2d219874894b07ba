#include "screens/battle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay_session.h"
#include "autoplay/auto_player.h"
#include "battle/battle.h"
#include "battle/battle_fixture.h"
#include "core/image_file.h"
#include "flow/save_file.h"
#include "screens/battle_effects.h"
#include "support/test_game.h"
#include "support/test_general.h"
#include "support/ui_driver.h"
#include "ui/sprite.h"
#include "world/stage_template.h"

namespace zk {
namespace {

using testing::ClickButton;
using testing::DescribeScreen;
using testing::FindButton;
using testing::HoverButton;
using testing::Shows;
using testing::TestGame;
using testing::TextAt;

constexpr int kHome = 1;
constexpr int kTarget = 2;
constexpr Colour kEmptyRed = Rgb(170, 0, 0);
constexpr Colour kHpGreen = Rgb(0, 170, 0);

// A sortie from territory 1 into territory 2: the player's three strong platoons (foot, horse
// and dragons, his generals of 知力 40) against three weak enemy platoons of foot.
class BattleScreenTest : public ::testing::Test {
protected:
    BattleScreenTest() { prepareSortie(t); }

    static void prepareSortie(TestGame& game) {
        World& world = game.game().world();
        world.startNewGame(0);
        for (int territory : {kHome, kTarget}) {
            Territory& r = *world.territories.find(territory);
            r.owner = territory == kHome ? 0 : 1;
            r.kind = kCity;
            r.terrain = kGrassland;
        }
        world.campaign.currentTerritory = kHome;
        world.campaign.battleTerritory = kTarget;
        world.campaign.engagementPhase = 1;
        const int mounts[3] = {0, 202, 211};
        for (int p = 0; p < 3; ++p) {
            general(world, 2 + p, "アルス", 80, 40, mounts[p]);
            soldiers(world, 2 + p, 30, mounts[p]);
            general(world, 101 + p, "ゴズ", 5, 10, 0);
            soldiers(world, 101 + p, 30, 0);
        }
        test::PlaceArmy(world, 1, kHome, {2, 3, 4});
        test::PlaceArmy(world, 71, kTarget, {101, 102, 103});
    }

    World& world() { return t.game().world(); }
    Battle& battle() { return t.game().battle(); }

    static void general(World& world, int g, const char* name, int might, int intellect, int mount) {
        General& r = testing::MakeGeneral(world, g,
                                          {.name = name,
                                           .level = 3,
                                           .hp = might > 50 ? 120 : 30,
                                           .mp = 50,
                                           .stats = testing::Stats(might, intellect)});
        r.mp = 30;
        r.skills = {12, 1, 44};  // 絶対防御, 全速前進, ヘルファイア
        r.equipment[kRightHand] = 24;
        r.equipment[kLeftHand] = 125;
        r.equipment[kBody] = might > 50 ? 148 : 142;
        r.equipment[kMount] = static_cast<uint8_t>(mount);
    }

    static void soldiers(World& world, int g, int n, int mount) {
        world.soldiers.clearRow(g);
        world.soldiers.setItem(g, kRightHand, 41);
        world.soldiers.setItem(g, kLeftHand, 122);
        world.soldiers.setItem(g, kBody, 145);
        world.soldiers.setItem(g, kMount, mount);
        world.soldiers.refill(g, n);
    }

    // Into the battle as the strategy side goes there.
    void start() { start(t); }
    static void start(TestGame& game) {
        // Screenshots are taken over the game's own battlefield when the build's artwork is at hand.
        if (std::getenv("ZK_SCREENSHOTS") != nullptr && std::filesystem::exists("Scenario/Master"))
            std::filesystem::create_directory_symlink(std::filesystem::absolute("Scenario"),
                                                      game.programDir() + "/Scenario");
        game.game().scenes().requestScene(Scene::WorldMap);
        game.finishTransition();
        StartBattle(game.game().screens());
        game.finishTransition();
        game.runFrames();
    }

    // With ZK_SCREENSHOTS naming a folder, the frame is kept there to be looked at.
    void screenshot(const char* name) {
        if (const char* dir = std::getenv("ZK_SCREENSHOTS"))
            SavePictureFile(t.game().backBuffer(), std::string(dir) + "/" + name + ".png");
    }

    Colour pixel(int x, int y) { return t.game().backBuffer().pixel(x, y); }

    // Past the formation screen and the first orders, with every platoon of the player
    // standing its ground: the fighting runs.
    void fight() { fight(t); }
    static void fight(TestGame& game) {
        start(game);
        ASSERT_TRUE(ClickButton(game, "決定（後）"));
        game.runFrames();
        for (int p = 0; p < 3; ++p) game.game().battle().chooseOrder(p, kDefend);
        ASSERT_TRUE(ClickButton(game, "決　定"));
        ASSERT_TRUE(game.game().battle().fighting());
    }

    // A pause, the order for the first platoon from the menu, and on: as the player gives it.
    ::testing::AssertionResult order(const char* label) {
        t.clickAt(320, 440);
        if (!battle().state().menuOpen) return ::testing::AssertionFailure() << "no menu";
        if (auto clicked = ClickButton(t, label); !clicked) return clicked;
        return ClickButton(t, "決　定");
    }

    // A long fight that nothing ends: the player's commander cannot fall, the enemy's stands
    // off the field, out of reach of blows and pushes.
    void enduringCommanders() {
        BattleUnit& ours = battle().unit(0, 0);
        ours.hp = ours.maxHp = 30000;
        battle().unit(1, 0).x = kOffFieldX[1];
    }

    TestGame t;
};

TEST_F(BattleScreenTest, AWholeBattleIsPlayedThroughTheScreensAndReturnsToTheMap) {
    world().generals.find(2)->experience = 10000;  // his level-up is offered at the end
    start();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::Battle);
    EXPECT_TRUE(Shows(t, "布陣形状")) << DescribeScreen(t);
    ASSERT_TRUE(ClickButton(t, "三翼"));
    EXPECT_EQ(world().armies.at(1).shape, kShapeWings);
    t.runFrames();
    screenshot("formation");
    // The player's generals are the wiser: the enemy has chosen already.
    ASSERT_TRUE(ClickButton(t, "決定（後）"));
    EXPECT_FALSE(battle().state().formationPhase);

    EXPECT_TRUE(Shows(t, "アルス"));
    ASSERT_TRUE(FindButton(t, "絶対防御") != nullptr);
    EXPECT_TRUE(FindButton(t, "絶対防御")->enabled);
    EXPECT_TRUE(FindButton(t, "ヘルファイア")->enabled);  // a spell he has the MP for
    ASSERT_TRUE(ClickButton(t, "防御"));
    EXPECT_EQ(battle().state().menuChoice[0], kDefend);
    t.runFrames();
    screenshot("order_menu");
    ASSERT_TRUE(ClickButton(t, "決　定"));
    t.runFrames();
    EXPECT_EQ(battle().unit(0, 0).action, kDefend);  // the first orders have no lag
    EXPECT_TRUE(battle().fighting());

    // A click on the field pauses for the menu; the platoon goes back to advancing.
    t.runFrames(40);
    t.clickAt(320, 440);
    EXPECT_TRUE(battle().state().menuOpen);
    ASSERT_TRUE(ClickButton(t, "前進"));
    ASSERT_TRUE(ClickButton(t, "決　定"));

    t.audio().clearLog();
    bool melee = false;
    for (int f = 0; f < 3000 && battle().endMessage().empty(); ++f) {
        t.runFrames();
        if (!melee && battle().side(1).deaths >= 10) {
            melee = true;
            screenshot("melee");
        }
    }
    ASSERT_TRUE(Shows(t, "勝利！")) << DescribeScreen(t);
    EXPECT_TRUE(Shows(t, "敵将を討ち取った！")) << DescribeScreen(t);
    screenshot("end_message");
    const auto& played = t.audio().effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), NumberOf(SoundEffect::Attack)), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), NumberOf(SoundEffect::Death)), played.end());

    // A click meant to pause the fighting, a moment too late, leaves the outcome standing
    // for its first second; after it, a click goes on.
    for (int f = 0; f < 20; f += 4) {
        t.clickAt(320, 240);
        t.runFrames(3);
    }
    EXPECT_TRUE(Shows(t, "勝利！"));
    t.runFrames(5);
    t.clickAt(320, 240);
    bool levelUpShown = false;
    for (int f = 0; f < 50 && t.game().scenes().currentScene() == Scene::Battle; ++f) {
        t.runFrames();
        if (Shows(t, "Ｌｖ") && !levelUpShown) {
            levelUpShown = true;
            screenshot("level_up");
            t.clickAt(320, 240);
        } else if (FindButton(t, "習得しない") != nullptr) {
            ASSERT_TRUE(ClickButton(t, "習得しない"));
        }
    }
    EXPECT_TRUE(levelUpShown);
    for (int f = 0; f < 30 && t.game().scenes().currentScene() == Scene::Battle; ++f) t.runFrames();
    ASSERT_EQ(t.game().scenes().currentScene(), Scene::WorldMap);
    // The map takes over at the layer the assault goes on at, with the next defender.
    EXPECT_EQ(t.game().menuLayer().value, Layer::Panel);
    t.finishTransition();
    EXPECT_EQ(world().campaign.defeatedArmies, 1);
    EXPECT_EQ(world().armies.at(71).ready, 0);
    EXPECT_GE(world().generals.at(2).level, 4);
}

// Each way a battle ends, left as the rules leave it, and the line under the end message.
TEST_F(BattleScreenTest, TheEndMessageSaysWhyTheBattleEnded) {
    const struct {
        bool victory, defeat, stalemate, ourCommanderFell, enemyCommanderFell;
        const char* headline;
        const char* reason;
    } cases[] = {
        {true, false, false, false, true, "勝利！", "敵将を討ち取った！"},
        {true, false, false, false, false, "勝利！", "敵将は戦場から退却した。"},
        {false, true, false, true, false, "敗北…", "我らが将が討ち取られた…"},
        {false, true, false, false, false, "敗北…", "我が軍は戦場から退却した。"},
        {false, true, true, false, false, "敗北…", "決着がつかず、兵を退いた。"},
        {true, true, false, true, true, "勝利！", "両軍の将が相討ちとなった。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TestGame game;
        prepareSortie(game);
        fight(game);
        BattleState& state = game.game().battle().state();
        state.victory = c.victory;
        state.defeat = c.defeat;
        state.stalemate = c.stalemate;
        if (c.ourCommanderFell) state.sides[0].units[0].hp = 0;
        if (c.enemyCommanderFell) state.sides[1].units[0].hp = 0;
        game.runFrames();
        EXPECT_TRUE(Shows(game, c.headline)) << DescribeScreen(game);
        EXPECT_TRUE(Shows(game, c.reason)) << DescribeScreen(game);
    }
}

// Under each commander's name, a bar of his own HP filled from the centre outwards; his name
// and level stay where they were.
TEST_F(BattleScreenTest, EachCommanderPlateShowsHisHp) {
    start();
    BattleUnit& ours = battle().unit(0, 0);
    ours.hp = ours.maxHp / 2;
    t.runFrames();
    // Ours: アルス, the bar from x 347 to 441; the enemy's ゴズ, from 215 to 293, whole.
    EXPECT_EQ(pixel(348, 51), kHpGreen);
    EXPECT_EQ(pixel(392, 51), kHpGreen);
    EXPECT_EQ(pixel(396, 51), kEmptyRed);
    EXPECT_EQ(pixel(440, 51), kEmptyRed);
    EXPECT_EQ(pixel(216, 51), kHpGreen);
    EXPECT_EQ(pixel(292, 51), kHpGreen);
    EXPECT_EQ(TextAt(t, 395, 33), "アルス");
    EXPECT_EQ(TextAt(t, 345, 34), "Lv");
    EXPECT_EQ(TextAt(t, 213, 33), "ゴズ");
    EXPECT_EQ(TextAt(t, 260, 34), "Lv");
}

TEST_F(BattleScreenTest, TheAutomaticPlayerFightsABattleThroughToItsEnd) {
    start();
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    bool ordered = false;
    for (int frame = 0; frame < 20000 && t.game().scenes().currentScene() == Scene::Battle; ++frame) {
        ordered = ordered || FindButton(t, "決　定") != nullptr;
        for (const InputEvent& e : player.look(LookAt(t.game())).events) t.platform().push(e);
        t.runFrames();
    }
    EXPECT_EQ(t.game().scenes().currentScene(), Scene::WorldMap) << DescribeScreen(t);
    EXPECT_EQ(player.tally().battlesWon, 1);
    EXPECT_TRUE(ordered) << "the player opened the order menu on the way";
    const std::vector<std::string> notes = player.takeNotes();
    EXPECT_NE(std::find(notes.begin(), notes.end(), "battle won (cycle 1 stage 0)"), notes.end());
}

// What differs between two battles' states: the random source, the end, and every living figure.
std::string StateDifferences(const Battle& drawn, const Battle& plain) {
    const BattleState& a = drawn.state();
    const BattleState& b = plain.state();
    std::string out;
    if (a.victory != b.victory || a.defeat != b.defeat || a.endPhase != b.endPhase) out += " end;";
    if (a.stalemateFrames != b.stalemateFrames || a.walkFrame != b.walkFrame) out += " counters;";
    for (int s = 0; s < kBattleSides; ++s) {
        for (int i = 0; i < kBattleSlots; ++i) {
            const BattleUnit& u = a.sides[s].units[i];
            const BattleUnit& v = b.sides[s].units[i];
            if (u.hp != v.hp || u.mp != v.mp || u.morale != v.morale || u.action != v.action || u.x != v.x ||
                u.y != v.y || u.charge != v.charge)
                out += " unit " + std::to_string(s) + "/" + std::to_string(i) + ";";
        }
    }
    return out;
}

// Drawing only looks: the battle run by its screen, figures, effects and gauges drawn, goes
// frame by frame as the same battle stepped by its rules alone, random draws included.
TEST_F(BattleScreenTest, DrawingABattleChangesNothingInIt) {
    TestGame plain;
    prepareSortie(plain);
    fight();
    fight(plain);
    // Both armies march on each other, so that blows, deaths and spells come into the frames.
    for (Battle* b : {&battle(), &plain.game().battle()})
        for (BattleUnit& u : b->state().sides[0].units) u.action = u.baseOrder = u.pendingOrder = kAdvance;
    plain.showScreen([&plain] { plain.game().battle().runFrame(); });
    const auto enemyHp = [this] {
        int hp = 0;
        for (const BattleUnit& u : battle().state().sides[1].units) hp += std::max(u.hp, 0);
        return hp;
    };
    const int startHp = enemyHp();
    for (int frame = 0; frame < 1500 && battle().fighting(); ++frame) {
        t.runFrames();
        plain.runFrames();
        ASSERT_EQ(t.game().random().state(), plain.game().random().state()) << "frame " << frame;
        ASSERT_EQ(StateDifferences(battle(), plain.game().battle()), "") << "frame " << frame;
    }
    EXPECT_LT(enemyHp(), startHp) << "blows fell in the frames compared";
}

// The smallest rectangle (x, y, w, h) that holds every pixel in which two pictures differ.
std::array<int, 4> PixelsApart(const Canvas& a, const Canvas& b) {
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The ink of "×4" and its shadow, over the battlefield's sky.
constexpr std::array<int, 4> kMarkArea = {611, 0, 21, 12};

// A faster battle shows fewer of its frames and changes nothing else: the same orders at ×1
// and at ×4 end the same battle, with the same tables after it, and the mark tells the speed.
TEST_F(BattleScreenTest, AtFourTimesTheSpeedTheSameBattleEndsTheSame) {
    TestGame fast;
    prepareSortie(fast);
    fast.game().settings().chooseForRun([](Settings& s) { s.speed = 4; });
    fight();
    fight(fast);
    for (Battle* b : {&battle(), &fast.game().battle()})
        for (BattleUnit& u : b->state().sides[0].units) u.action = u.baseOrder = u.pendingOrder = kAdvance;
    const int shownBefore = fast.platform().framesPresented();
    const int runBefore = fast.platform().framesRun();
    for (int frame = 0; frame < 3000 && battle().endMessage().empty(); ++frame) {
        t.runFrames();
        fast.runFrames();
        if (frame % 100 == 0) {
            // Every frame is drawn as at normal speed but for the mark in the corner, which
            // no script or player reads in the record.
            EXPECT_EQ(DescribeScreen(fast), DescribeScreen(t));
            EXPECT_EQ(PixelsApart(fast.game().backBuffer(), t.game().backBuffer()), kMarkArea) << "frame " << frame;
        }
        if (frame == 200)
            if (const char* dir = std::getenv("ZK_SCREENSHOTS"))
                SavePictureFile(fast.game().backBuffer(), std::string(dir) + "/battle-x4.png");
    }
    ASSERT_FALSE(battle().endMessage().empty()) << DescribeScreen(t);
    EXPECT_EQ(fast.game().battle().endMessage(), battle().endMessage());
    EXPECT_EQ(StateDifferences(fast.game().battle(), battle()), "");
    const auto saved = [](TestGame& game) {
        return WriteSavedGame(game.game().world(), SoundSettingsOfPlayer(game.game()));
    };
    EXPECT_EQ(saved(fast), saved(t)) << "the tables after the fight";
    const int run = fast.platform().framesRun() - runBefore;
    const int shown = fast.platform().framesPresented() - shownBefore;
    EXPECT_GT(run, 100);
    EXPECT_LE(shown, run / 4 + 2) << "one frame in four is shown while the fight runs";
    EXPECT_EQ(t.platform().framesPresented(), t.platform().framesRun()) << "at normal speed every one";
}

// Nothing else tells a new player that the fighting waits for orders at a click: the first
// fight of the run says so under the field for its first ten seconds, and later ones do not.
TEST_F(BattleScreenTest, TheFirstFightOfTheRunSaysHowToGiveOrders) {
    constexpr const char* kHint = "右クリック（左クリック、Spaceも）で戦闘を止めて命令を出せます。";
    start();
    EXPECT_FALSE(Shows(t, kHint)) << "not over the formation screen";
    fight();
    t.runFrames();
    EXPECT_TRUE(Shows(t, kHint));
    screenshot("orders_hint");
    t.runFrames(250);
    EXPECT_FALSE(Shows(t, kHint));
    fight();
    t.runFrames();
    EXPECT_FALSE(Shows(t, kHint)) << "the next battle";
}

TEST_F(BattleScreenTest, APlatoonWithoutMaximumHpShowsEmptyBars) {
    start();
    // The enemy's second platoon: every one of its figures without maximum HP.
    const int g = battle().side(1).leaders[1];
    for (BattleUnit& u : battle().side(1).units) {
        if (u.leader == g) u.maxHp = 0;
    }
    t.runFrames();
    for (int x : {111, 160, 209}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixel(x, 20), kEmptyRed);  // HP
        EXPECT_EQ(pixel(x, 27), kEmptyRed);  // morale
    }
    // Its neighbours at full strength.
    EXPECT_EQ(pixel(300, 20), kHpGreen);
    EXPECT_EQ(pixel(60, 20), kHpGreen);
    EXPECT_EQ(pixel(330, 20), kHpGreen);
}

// Each strip's bars run their full hundred pixels from beside the centre outwards, inside
// the strip's frame.
TEST_F(BattleScreenTest, TheStripsBarsGrowFromBesideTheCentre) {
    start();
    const struct {
        int innermost;
        int outward;  // +1 to the right, -1 to the left
    } strips[] = {{325, 1}, {430, 1}, {535, 1}, {315, -1}, {210, -1}, {105, -1}};
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.innermost);
        const int outermost = strip.innermost + 99 * strip.outward;
        EXPECT_EQ(pixel(strip.innermost, 20), kHpGreen);
        EXPECT_EQ(pixel(outermost, 20), kHpGreen);
        EXPECT_NE(pixel(strip.innermost - strip.outward, 20), kHpGreen) << "the frame's inner side";
        EXPECT_NE(pixel(outermost + strip.outward, 20), kHpGreen) << "the frame's outer side";
    }
    screenshot("status_strips");
}

// The share of the visible pixels of the picture's cell that the screen shows unchanged at the
// picture's place (those off the screen aside).
double ShareShown(const Canvas& screen, const EffectPicture& picture) {
    Canvas cell(picture.width, picture.height);
    Sprite::FromEmbedded(picture.picture).draw(cell, 0, 0, picture.width, picture.height, picture.sourceX, 0);
    int visible = 0;
    int same = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const int sx = picture.x + x;
            const int sy = picture.y + y;
            if (cell.pixel(x, y) == 0 || sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
            ++visible;
            same += screen.pixel(sx, sy) == cell.pixel(x, y);
        }
    }
    return visible == 0 ? 0.0 : static_cast<double>(same) / visible;
}

// The pixels drawn on a black canvas inside the box (right and bottom excluded).
int VisibleIn(const Canvas& canvas, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, canvas.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, canvas.width()); ++x) n += canvas.pixel(x, y) != 0;
    }
    return n;
}

int Visible(const Canvas& canvas) { return VisibleIn(canvas, 0, 0, canvas.width(), canvas.height()); }

// Each act of the first platoon's general, ordered through the menu, shows over the figures
// at the place and in the cell the battle gives it, frame by frame until it is over; the
// menu hides it while the fighting stands still.
TEST_F(BattleScreenTest, EveryActShowsItsCellWhereTheBattlePlacesIt) {
    struct Case {
        int code;
        const char* label;
        const char* picture;
        int screenshotFrame;  // of the act's frames showing its picture
        const char* screenshot;
    };
    const Case cases[] = {
        {44, "ヘルファイア", "Recite", 40, "chant"},
        {44, "ヘルファイア", "Magic04", 2, "spell_area"},
        {46, "インフェルノ", "Magic06", 1, "spell_area_inferno"},
        {41, "ヴァリウス", "Magic01", 16, "spell_beam"},
        {65, "パワーアップ", "Magic25", 1, "spell_buff"},
        {71, "ヒーリング", "Magic26", 2, "spell_heal"},
        {72, "サモンライズ", "Magic27", 2, "spell_summon"},
        {31, "破城槌", "Weapon01", 60, "siege_ram"},
        {32, "投石器", "Weapon02", 9, "siege_catapult"},
        {33, "床子弩", "Weapon03", 9, "siege_ballista"},
    };
    soldiers(world(), 2, 10, 0);  // room for summoned soldiers
    for (int p = 0; p < 3; ++p) {
        soldiers(world(), 101 + p, 3, 0);
        world().generals.find(101 + p)->skills = {0, 0, 0};  // the enemy casts nothing over ours
    }
    fight();
    enduringCommanders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        world().generals.setSkill(2, 2, c.code);
        battle().unit(0, 0).mp = c.code == 65 ? 6 : 100;  // the buff holds for 18 frames
        // The chant lasts the order's lag: 90 frames for a general who is no thinker.
        battle().side(0).traits[0].intellect = c.picture == std::string_view("Recite") ? 0 : 40;
        ASSERT_TRUE(order(c.label));
        int shown = 0;
        for (int f = 0; f < 200 && battle().unit(0, 0).action == c.code; ++f) {
            t.runFrames();
            // Shown in the frame that placed it.
            const EffectPicture picture = battle().side(0).pictures[0];
            if (picture.picture != c.picture) continue;
            ++shown;
            // The names and gauges drawn over the field afterwards hide a little of it.
            EXPECT_GE(ShareShown(t.game().backBuffer(), picture), 0.6) << "frame " << shown;
            if (shown == c.screenshotFrame) screenshot(c.screenshot);
        }
        EXPECT_GE(shown, 2);
        EXPECT_NE(battle().unit(0, 0).action, c.code) << "the act is over";
    }

    // Paused while the ram rolls in, right of the menu, the field shows the figures alone.
    world().generals.setSkill(2, 2, 31);
    battle().unit(0, 0).mp = 100;
    ASSERT_TRUE(order("破城槌"));
    t.runFrames(10);
    const EffectPicture ram = battle().side(0).pictures[0];
    ASSERT_EQ(ram.picture, "Weapon01");
    ASSERT_GE(ram.x, 500);
    t.clickAt(320, 440);
    ASSERT_TRUE(battle().state().menuOpen);
    EXPECT_LT(ShareShown(t.game().backBuffer(), ram), 0.2);
}

// Drawn on a black canvas from a real battle: a burst shows only its own cell inside its
// 192-pixel square, インフェルノ's fifth frame shows nothing, and the beam grows from the
// caster to the left edge without passing him.
TEST_F(BattleScreenTest, EffectsDrawOnlyTheirCellInsideTheirArea) {
    for (int p = 0; p < 3; ++p) world().generals.find(101 + p)->skills = {0, 0, 0};
    fight();
    enduringCommanders();
    BattleEffectsView view;
    view.load();
    auto drawn = [&](Canvas& canvas) {
        canvas.fill(0);
        view.draw(canvas, battle());
    };
    Canvas canvas;

    world().generals.setSkill(2, 2, 46);
    battle().unit(0, 0).mp = 100;
    ASSERT_TRUE(order("インフェルノ"));
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell);
        t.runFrames();
        drawn(canvas);
        const EffectPicture& picture = battle().side(0).pictures[0];
        if (cell < 4) {
            ASSERT_EQ(picture.sourceX, 192 * cell);
            EXPECT_GT(Visible(canvas), 500);
            EXPECT_EQ(VisibleIn(canvas, picture.x, picture.y, picture.x + 192, picture.y + 192), Visible(canvas));
            EXPECT_EQ(ShareShown(canvas, picture), 1.0);
        } else {
            EXPECT_EQ(Visible(canvas), 0) << "\"Magic06\" has four cells";
        }
    }
    for (int f = 0; f < 200 && battle().unit(0, 0).action == 46; ++f) t.runFrames();
    ASSERT_NE(battle().unit(0, 0).action, 46);

    world().generals.setSkill(2, 2, 41);
    battle().unit(0, 0).mp = 100;
    ASSERT_TRUE(order("ヴァリウス"));
    bool reachedTheEdge = false;
    for (int length = 40; length <= 920; length += 40) {
        SCOPED_TRACE(length);
        t.runFrames();
        const EffectPicture& beam = battle().side(0).pictures[0];
        ASSERT_EQ(beam.picture, "Magic01");
        ASSERT_EQ(beam.width, std::min(length, 640));
        drawn(canvas);
        const int casterX = beam.x + beam.width;
        const int inside = VisibleIn(canvas, beam.x, beam.y, casterX, beam.y + 48);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(inside, Visible(canvas));
        const int tip = std::max(beam.x, 0);
        EXPECT_GT(VisibleIn(canvas, tip, beam.y, tip + 40, beam.y + 48), 0) << "its tip";
        reachedTheEdge = reachedTheEdge || tip == 0;
    }
    EXPECT_TRUE(reachedTheEdge);
}

// Archers' arrows: a dark shaft 10 pixels long with a pale head, rising, level or falling
// with the flight, and once more where they came down.
TEST_F(BattleScreenTest, ArrowsAreDrawnInFlightAndWhereTheyFall) {
    for (int p = 0; p < 3; ++p) world().generals.find(101 + p)->skills = {0, 0, 0};
    world().generals.find(2)->skills = {7, 1, 44};
    fight();
    enduringCommanders();
    ASSERT_TRUE(order("弓攻撃"));
    constexpr Colour kShaft = Rgb(102, 0, 0);
    constexpr Colour kHead = Rgb(170, 170, 170);
    int arrows = 0;
    int drawn = 0;
    int landed = 0;
    bool shot = false;
    for (int f = 0; f < 60; ++f) {
        t.runFrames();
        // Drawn in the frame that loosed or moved them.
        const BattleSide& now = battle().side(0);
        for (int i = 0; i < 100; ++i) {
            for (const Arrow& a : {now.arrows[i], now.landedArrows[i]}) {
                if (a.power <= 0) continue;
                const int rise = a.frame <= 8 ? -5 : a.frame <= 13 ? 0 : 5;
                ++arrows;
                landed += a.frame == 20;
                drawn += pixel(a.x, a.y) == kShaft && pixel(a.x - 10, a.y + rise) == kHead;
            }
        }
        if (!shot && arrows > 40) {
            shot = true;
            screenshot("arrows");
        }
    }
    EXPECT_GT(landed, 5);
    EXPECT_GT(arrows, 100);
    // Some shafts cross another arrow's head or lie under a name or a gauge.
    EXPECT_GE(drawn, arrows * 8 / 10);
}

// A skill in the order menu explains itself while hovered, whether or not it can be chosen
// now; the standing orders and an empty slot have nothing to say.
TEST_F(BattleScreenTest, TheOrderMenuExplainsAHoveredSkill) {
    world().generals.find(2)->skills = {12, 0, 44};
    start();
    ASSERT_TRUE(ClickButton(t, "決定（後）"));
    t.runFrames();
    battle().unit(0, 0).mp = 0;  // ヘルファイア is out of reach
    t.runFrames();
    ASSERT_FALSE(FindButton(t, "ヘルファイア")->enabled);
    ASSERT_TRUE(HoverButton(t, "ヘルファイア"));
    EXPECT_TRUE(Shows(t, "効果範囲１５段の火の魔法。")) << DescribeScreen(t);
    EXPECT_EQ(TextAt(t, 20, 60), "魔：");
    screenshot("order_menu_help");
    ASSERT_TRUE(HoverButton(t, "絶対防御"));
    EXPECT_EQ(TextAt(t, 20, 60), "戦：");
    for (const char* quiet : {"前進", "----------"}) {
        SCOPED_TRACE(quiet);
        ASSERT_TRUE(HoverButton(t, quiet));
        EXPECT_EQ(TextAt(t, 20, 60), "");
    }
}

}  // namespace
}  // namespace zk
