#include "autoplay/auto_player.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace zk {
namespace {

SeenButton Live(const char* label, int x, int y, int w, int h = 20) { return {label, x, y, w, h, true, true}; }

// Where the player's move clicked with the left button; (-1, -1) if it did not.
std::pair<int, int> LeftClickOf(const PlayerMove& move) {
    for (const InputEvent& e : move.events)
        if (e.kind == InputKind::LeftDown) return {e.x, e.y};
    return {-1, -1};
}

// Shows the screen until the player acts (it paces itself), and returns what it did.
PlayerMove ActOn(AutoPlayer& player, const SeenScreen& screen) {
    for (int frame = 0; frame < 10; ++frame) {
        PlayerMove move = player.look(screen);
        if (!move.events.empty()) return move;
    }
    return {};
}

TEST(AutoplayGoalTest, ReadsTheEventsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        AutoplayGoal::Kind kind;
        int value;
    };
    const Case cases[] = {
        {"stage2", true, AutoplayGoal::Kind::Stage, 2},
        {"ending", true, AutoplayGoal::Kind::Ending, 0},
        {"cycle2", true, AutoplayGoal::Kind::Cycle, 2},
        {"turn30", true, AutoplayGoal::Kind::Turns, 30},
        {"12", true, AutoplayGoal::Kind::Turns, 12},
        {"stage6", false, {}, 0},
        {"stage", false, {}, 0},
        {"turn0", false, {}, 0},
        {"cycle2x", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        AutoplayGoal goal;
        ASSERT_EQ(ParseAutoplayGoal(c.text, goal), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(goal.kind, c.kind) << c.text;
        EXPECT_EQ(goal.value, c.value) << c.text;
        if (c.text[0] != '1') {
            EXPECT_EQ(DescribeGoal(goal), c.text);
        }
    }
}

TEST(SeenScreenTest, ReadsNumbersAndDigitsOnARow) {
    SeenScreen screen;
    screen.texts = {{280, 210, "費用"}, {336, 210, "1234"}, {325, 240, "0"},
                    {340, 240, "4"},    {355, 240, "7"},    {336, 190, "ab"}};
    EXPECT_EQ(screen.numberOn(210, 300, 370, -1), 1234);
    EXPECT_EQ(screen.numberOn(211, 300, 370, -1), 1234) << "a pixel lower is the same row";
    EXPECT_EQ(screen.numberOn(190, 300, 370, -1), -1) << "no number there";
    EXPECT_EQ(screen.digitsOn(240, 320, 370), 47);
}

TEST(AutoPlayerTest, AnswersTheGamesQuestionsAsACarefulPlayerWould) {
    const struct {
        const char* name;
        std::vector<SeenText> texts;
        std::vector<SeenButton> buttons;
        std::pair<int, int> clicked;
    } cases[] = {
        {"a new game over a slot's game",
         {{192, 205, "SaveFile1 にはゲームがあります。"}, {176, 225, "上書きして新しいゲームを始めますか？"}},
         {Live("　はい　", 248, 255, 64), Live(" いいえ ", 328, 255, 64)},
         {280, 265}},
        {"the end of the game",
         {{224, 215, "【○】正常終了しますか？"}},
         {Live("　はい　", 248, 245, 64), Live(" いいえ ", 328, 245, 64)},
         {360, 255}},
        {"a notice", {{232, 215, "セーブに失敗しました。"}}, {Live("　確認　", 288, 245, 64)}, {320, 255}},
        {"the map's own offer to plunder is no question of these",
         {{210, 230, "略奪しますか？(増加資金　　)"}},
         {Live("  はい  ", 260, 250, 60), Live(" いいえ ", 320, 250, 60)},
         {290, 260}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutoPlayer player(1, {});
        SeenScreen screen;
        screen.texts = c.texts;
        screen.buttons = c.buttons;
        EXPECT_EQ(LeftClickOf(ActOn(player, screen)), c.clicked);
    }
}

TEST(AutoPlayerTest, TakesThePotionsAndTheSeedsEnemyStrengthAtTheEnding) {
    SeenScreen bonus;
    bonus.texts = {{140, 100, "～～～～～～　　　周目クリア　 　～～～～～～"}, {0, 160, "ボーナス選択"}};
    bonus.buttons = {Live("ロングソード", 245, 190, 150), Live("秘薬セット", 245, 210, 150),
                     Live("　↑　", 265, 300, 50)};
    SeenScreen strength;
    strength.texts = {bonus.texts[0], {0, 130, "次周の敵の強さを選択して下さい。"}};
    strength.buttons = {Live("弱敵", 245, 230, 150), Live("中敵", 245, 250, 150), Live("強敵", 245, 270, 150),
                        Live("極敵", 245, 290, 150)};
    // Seeds in a row take every strength in turn, so that a soak over many seeds plays each.
    for (uint32_t seed = 8; seed < 12; ++seed) {
        AutoPlayer player(seed, {AutoplayGoal::Kind::Cycle, 2});
        EXPECT_EQ(LeftClickOf(ActOn(player, bonus)), std::make_pair(320, 220)) << seed;
        EXPECT_EQ(LeftClickOf(ActOn(player, strength)), std::make_pair(320, 240 + 20 * static_cast<int>(seed % 4)))
            << seed;
        std::vector<std::string> notes = player.takeNotes();
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes.front(), "ending reached after cycle 1");
    }
}

TEST(AutoPlayerTest, AMessageIsClickedAwayAndAFrozenScreenIsStuck) {
    AutoPlayer player(7, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen message;
    message.texts = {{0, 230, "移動しました。"}};
    EXPECT_NE(LeftClickOf(ActOn(player, message)).first, -1);
    EXPECT_FALSE(player.stuck());
    for (int frame = 0; frame < AutoPlayer::kStuckFrames; ++frame) player.look(message);
    EXPECT_TRUE(player.stuck());
    message.texts.push_back({0, 250, "new"});
    player.look(message);
    EXPECT_FALSE(player.stuck()) << "any change on screen is progress";
}

TEST(AutoPlayerTest, TheSameSeedPlaysTheSameWay) {
    SeenScreen races;
    for (int i = 0; i < 6; ++i) races.buttons.push_back(Live(i % 2 ? "人間" : "エルフ", 25, 160 + 20 * i, 70));
    auto choices = [&](uint32_t seed) {
        AutoPlayer player(seed, {AutoplayGoal::Kind::Ending, 0});
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < 20; ++i) out.push_back(LeftClickOf(ActOn(player, races)));
        return out;
    };
    EXPECT_EQ(choices(3), choices(3));
    EXPECT_NE(choices(3), choices(4));
}

TEST(AutoPlayerTest, CountsTurnsAndStopsAtTheGoal) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Turns, 2});
    SeenScreen map;
    map.texts = {{485, 61, "TURN"}, {472, 60, "1"}};
    player.look(map);
    EXPECT_EQ(player.tally().stage, 1) << "the map after the prologue is stage 1";
    EXPECT_FALSE(player.reachedGoal());
    map.texts[1].text = "2";
    player.look(map);
    EXPECT_EQ(player.tally().turns, 2);
    EXPECT_TRUE(player.reachedGoal());
}

TEST(AutoPlayerTest, MoreThanTheBoundOfTurnsInOneStageIsALoopAndANewStageStartsTheCountAgain) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen map;
    map.texts = {{485, 61, "TURN"}, {472, 60, "1"}};
    for (int turn = 1; turn <= AutoPlayer::kLoopTurns; ++turn) {
        map.texts[1].text = std::to_string(turn);
        player.look(map);
    }
    EXPECT_FALSE(player.looped()) << "the bound itself is still play";
    EXPECT_EQ(player.busiestTerritories(), "none");
    map.texts[1].text = std::to_string(AutoPlayer::kLoopTurns + 1);
    player.look(map);
    EXPECT_TRUE(player.looped());

    SeenScreen intermission;
    intermission.texts = {{20, 60, "編制画面"}, {485, 61, "Stage"}, {472, 60, "2"}};
    player.look(intermission);
    EXPECT_EQ(player.tally().stage, 2);
    EXPECT_FALSE(player.looped());
}

TEST(AutoPlayerTest, CountsTheTerritoryAnInvaderTakesNotTheOneItComesFrom) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen lost;
    lost.buttons = {Live("", 430, 280, 40, 40), Live("", 330, 260, 40, 40), Live("", 140, 120, 40, 40)};
    lost.texts = {
        {18, 10, "ハルモニア"}, {485, 61, "TURN"}, {464, 60, "30"}, {430, 320, "ハルモニア"}, {330, 300, "ロードス"}};
    player.look(lost);
    lost.texts.push_back({272, 230, "占領された…"});
    player.look(lost);
    EXPECT_EQ(player.busiestTerritories(), "ロードス 1");
}

TEST(AutoPlayerTest, WaitsForTheNextStopsNameBeforeEndingItsOrders) {
    // The pass reaches the next territory a frame before the map names it: the live commands
    // under the old name are the next stop's, which must not be ended unseen.
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen stop;
    stop.texts = {{18, 10, "アトラス"}, {485, 61, "TURN"}, {464, 60, "30"}};
    stop.buttons = {Live(" 次領へ ", 560, 35, 65)};
    ASSERT_EQ(LeftClickOf(ActOn(player, stop)), std::make_pair(592, 45)) << "nothing to order here";
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(player.look(stop).events.empty()) << "the same name again is the next stop, not yet named";
    stop.texts[0].text = "北の砦";
    EXPECT_EQ(LeftClickOf(ActOn(player, stop)), std::make_pair(592, 45)) << "named, the next stop is played";
}

TEST(AutoPlayerTest, DismissesTheStandbyListAtTheFormationThenBeginsTheStage) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen intermission;
    intermission.texts = {{15, 10, "　　編制画面　　"}};
    intermission.buttons = {Live("　　現在状況　　", 15, 35, 120), Live("　　部隊編制　　", 260, 35, 120),
                            Live("　　編制終了　　", 505, 35, 120)};
    EXPECT_EQ(LeftClickOf(ActOn(player, intermission)), std::make_pair(320, 45)) << "the formation first";

    SeenScreen list = intermission;
    for (SeenButton& b : list.buttons) b.live = false;
    list.texts.push_back({20, 265, "　待機　"});
    list.buttons.push_back(Live("", 25, 110, 140));  // a platoon of an army
    list.buttons.push_back(Live("", 80, 285, 60));   // a general on standby
    EXPECT_EQ(LeftClickOf(ActOn(player, list)), std::make_pair(110, 295));
    SeenScreen detail = list;
    detail.buttons.push_back(Live(" 解雇 ", 475, 275, 50));
    EXPECT_EQ(LeftClickOf(ActOn(player, detail)), std::make_pair(500, 285));
    SeenScreen question = list;
    question.buttons = {Live("  はい  ", 260, 240, 60), Live(" いいえ ", 320, 240, 60)};
    EXPECT_EQ(LeftClickOf(ActOn(player, question)), std::make_pair(290, 250));

    list.buttons.pop_back();
    const PlayerMove close = ActOn(player, list);
    ASSERT_FALSE(close.events.empty());
    EXPECT_EQ(close.events.back().kind, InputKind::RightDown) << "nobody left on standby: the panel is closed";
    EXPECT_EQ(LeftClickOf(ActOn(player, intermission)), std::make_pair(565, 45)) << "then the stage begins";
}

TEST(AutoPlayerTest, DeploysItsPlatoonsInOneColumnThenConfirms) {
    // Wings spread wider than the enemy's line would march past it and leave the fight.
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen formation;
    formation.texts = {{290, 150, "布陣形状"}};
    formation.buttons = {Live("縦列", 260, 170, 40), Live("三翼", 300, 170, 40), Live("密集", 340, 170, 40),
                         Live("　 決定（後） 　", 260, 330, 120)};
    EXPECT_EQ(LeftClickOf(ActOn(player, formation)), std::make_pair(280, 180));
    EXPECT_EQ(LeftClickOf(ActOn(player, formation)), std::make_pair(320, 340));
}

// One army row of the army picker: its name, the summed column, and its platoon leaders.
struct PickerRow {
    const char* name;
    const char* total;
    int platoons;
    int worked = 0;  // platoons whose generals have worked this turn: then only the others can be picked
};

SeenScreen ArmyPicker(const char* help, const std::vector<PickerRow>& rows) {
    SeenScreen picker;
    picker.texts = {{145, 10, help}, {25, 90, "　　部　隊　　"}};
    static const char* const kLeaders[] = {"アル", "ベル", "シド"};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = 110 + 20 * static_cast<int>(i);
        picker.texts.push_back({25, y, rows[i].name});
        picker.texts.push_back({147, y, rows[i].total});
        for (int p = 0; p < rows[i].platoons; ++p) {
            picker.texts.push_back({175 + 150 * p, y, kLeaders[p]});
            if (rows[i].worked > 0 && p >= rows[i].worked) picker.buttons.push_back(Live("", 175 + 150 * p, y, 140));
        }
        if (rows[i].worked == 0) picker.buttons.push_back(Live("", 25, y, 590));
    }
    return picker;
}

TEST(AutoPlayerTest, TheCommanderGuardsHomeWhileTheStrongestArmyMarchesAndHiresFillHisArmyFirst) {
    struct Case {
        const char* what;
        const char* command;
        const char* help;
        std::vector<PickerRow> rows;
        int pickedRow;           // -1: the player backs out
        int pickedPlatoon = -1;  // -1: the whole army
        const char* stop = "";   // named when it is not the commander's territory
    };
    const char* const sortie = "出陣する部隊を決定して下さい。";
    const char* const hire = "雇用を実行する部隊か小隊を決定して下さい。";
    const Case cases[] = {
        {"the commander's army stays; the largest other army with two platoons marches",
         "出陣",
         sortie,
         {{"セヴェルス隊", "39", 3}, {"アル隊", "13", 1}, {"ベル隊", "26", 2}, {"シド隊", "24", 3}},
         2},
        {"a name too long for \"隊\" names the commander's army alone; it stays",
         "出陣",
         sortie,
         {{"セヴェルス", "39", 3}, {"ベル隊", "26", 2}},
         1},
        {"no army is strong enough to march", "出陣", sortie, {{"セヴェルス隊", "39", 3}, {"シド隊", "29", 3}}, -1},
        {"a hire joins the commander's army while it has room",
         "雇用",
         hire,
         {{"アル隊", "30", 2}, {"セヴェルス隊", "40", 2}},
         1},
        {"then the marching army closest to full",
         "雇用",
         hire,
         {{"セヴェルス隊", "60", 3}, {"アル隊", "10", 1}, {"ベル隊", "20", 2}},
         2},
        {"every army full at the commander's castle: a new army, beside four others",
         "雇用",
         hire,
         {{"セヴェルス隊", "60", 3}, {"アル隊", "60", 3}, {"ベル隊", "60", 3}, {"シド隊", "60", 3}},
         0},
        {"elsewhere four armies leave the other places to armies marching through",
         "雇用",
         hire,
         {{"アル隊", "60", 3}, {"ベル隊", "60", 3}, {"シド隊", "60", 3}, {"ダン隊", "60", 3}},
         -1,
         -1,
         "北の砦"},
        {"a commander who has worked leaves the hire to the general he hired",
         "雇用",
         hire,
         {{"セヴェルス隊", "26", 2, 1}},
         0,
         1},
    };
    for (const Case& c : cases) {
        AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
        SeenScreen creation;
        creation.texts = {{400, 120, "名前"}, {440, 120, "セヴェルス"}};
        creation.buttons = {Live("　決定　", 127, 230, 65)};
        ASSERT_EQ(LeftClickOf(ActOn(player, creation)), std::make_pair(159, 240)) << c.what;

        SeenScreen stop;
        stop.texts = {{18, 10, c.stop}, {485, 61, "TURN"}, {472, 60, "1"}, {535, 60, "資金"}, {591, 60, "900"}};
        stop.buttons = {Live(c.command, 279, 35, 45), Live(" 次領へ ", 560, 35, 65)};
        ASSERT_EQ(LeftClickOf(ActOn(player, stop)), std::make_pair(301, 45)) << c.what;

        const PlayerMove pick = ActOn(player, ArmyPicker(c.help, c.rows));
        if (c.pickedRow < 0) {
            EXPECT_EQ(LeftClickOf(pick).first, -1) << c.what;
            ASSERT_FALSE(pick.events.empty()) << c.what;
            EXPECT_EQ(pick.events.back().kind, InputKind::RightDown) << c.what;
        } else {
            const int x = c.pickedPlatoon < 0 ? 320 : 175 + 150 * c.pickedPlatoon + 70;
            EXPECT_EQ(LeftClickOf(pick), std::make_pair(x, 120 + 20 * c.pickedRow)) << c.what;
        }
    }
}

TEST(AutoPlayerTest, RaisesTheDefenceOfTheCommandersCastleToTheStagesLevelThatKeepsInvadersAwayNoFurther) {
    struct Case {
        const char* what;
        int stage;
        const char* level;  // the castle's defence before
        bool twoMoreAreEnough;
    };
    const Case cases[] = {
        {"40 in the first stage: 38 + 2", 1, "38", true},
        {"15 more each stage: 68 + 2 in the third", 3, "68", true},
        {"38 + 2 falls short in the third", 3, "38", false},
    };
    for (const Case& c : cases) {
        AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
        SeenScreen creation;
        creation.texts = {{400, 120, "名前"}, {440, 120, "セヴェルス"}};
        creation.buttons = {Live("　決定　", 127, 230, 65)};
        ActOn(player, creation);
        SeenScreen intermission;
        intermission.texts = {{20, 60, "編制画面"}, {485, 61, "Stage"}, {472, 60, std::to_string(c.stage)}};
        ActOn(player, intermission);
        auto stopAt = [](const char* name) {
            SeenScreen stop;
            stop.texts = {{18, 10, name}, {485, 61, "TURN"}, {472, 60, "1"}, {535, 60, "資金"}, {591, 60, "900"}};
            stop.buttons = {Live(" 防衛 ", 81, 35, 45), Live(" 出陣 ", 279, 35, 45), Live(" 次領へ ", 560, 35, 65)};
            return stop;
        };
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("アトラス"))), std::make_pair(301, 45)) << c.what;
        const PlayerMove stays =
            ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。", {{"セヴェルス隊", "6", 1}}));
        ASSERT_FALSE(stays.events.empty()) << c.what;
        ASSERT_EQ(stays.events.back().kind, InputKind::RightDown) << "the commander's army does not march";
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("アトラス"))), std::make_pair(103, 45)) << "his castle's defence";
        ASSERT_EQ(LeftClickOf(ActOn(
                      player, ArmyPicker("防衛を実行する部隊か小隊を決定して下さい。", {{"セヴェルス隊", "12", 1}}))),
                  std::make_pair(320, 120))
            << c.what;
        auto amount = [&](int levels) {
            SeenScreen panel;
            panel.texts = {{280, 190, "防衛"},
                           {344, 190, c.level},
                           {280, 210, "費用"},
                           {336, 210, std::to_string(30 * levels)},
                           {322, 240, "0"},
                           {337, 240, "0"},
                           {352, 240, std::to_string(levels)}};
            panel.buttons = {Live("", 320, 240, 15), Live("", 335, 240, 15), Live("", 350, 240, 15),
                             Live("　 決定 　", 280, 270, 80)};
            return panel;
        };
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(0))), std::make_pair(357, 250)) << c.what;
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(1))), std::make_pair(357, 250)) << c.what;
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(2))),
                  c.twoMoreAreEnough ? std::make_pair(320, 280) : std::make_pair(357, 250))
            << c.what;
        if (c.stage != 1) continue;

        // Away from the commander, the defence waits for funds to spare.
        EXPECT_EQ(LeftClickOf(ActOn(player, stopAt("北の砦"))), std::make_pair(301, 45));
        ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。", {{"アル隊", "6", 1}}));
        EXPECT_EQ(LeftClickOf(ActOn(player, stopAt("北の砦"))), std::make_pair(592, 45));
    }
}

TEST(AutoPlayerTest, MarchesIntoLandNotItsOwnWhenItCanElseThroughItsOwnTowardsTheTarget) {
    // ソドム (100,100) is the stop; ゴモラ (300,100) is the player's too, ニネベ (100,300) and
    // ウル (300,300) are not. Hovered, each castle tells its name and how many armies it holds.
    const SeenButton sodom = Live("", 100, 100, 40, 40), gomorrah = Live("", 300, 100, 40, 40),
                     nineveh = Live("", 100, 300, 40, 40), ur = Live("", 300, 300, 40, 40);
    struct Case {
        const char* what;
        int targetX;  // the "Target" mark, on the row of the castles
        bool ninevehOpen;
        std::pair<int, int> clicked;
        const char* ninevehArmies = "1";
        bool urOpen = false;
    };
    const Case cases[] = {
        {"land not its own before its own land, even nearer the target", 477, true, {120, 320}},
        {"its own land nearer the target when no other way is open", 477, false, {320, 120}},
        {"land not its own before its own land farther from the target", -123, true, {120, 320}},
        {"its own land away from the target when no other way is open", -123, false, {320, 120}},
        {"the enemy's most thinly held land before land nearer the target", -123, true, {320, 320}, "3", true},
    };
    for (const Case& c : cases) {
        AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
        std::vector<SeenButton> castles = {sodom, nineveh, gomorrah};
        if (c.urOpen) castles.insert(castles.begin() + 2, ur);
        auto stopAt = [&](const char* name, std::vector<SeenButton> tiles) {
            SeenScreen stop;
            stop.texts = {{18, 10, name},       {485, 61, "TURN"},    {472, 60, "3"},
                          {535, 60, "資金"},    {591, 60, "900"},     {c.targetX, 90, "Target"},
                          {100, 140, "ソドム"}, {100, 220, "2"},      {300, 140, "ゴモラ"},
                          {300, 220, "1"},      {100, 264, "ニネベ"}, {100, 224, c.ninevehArmies},
                          {300, 264, "ウル"},   {300, 224, "1"}};
            stop.buttons = std::move(tiles);
            stop.buttons.push_back(Live(" 出陣 ", 279, 35, 45));
            stop.buttons.push_back(Live(" 次領へ ", 560, 35, 65));
            return stop;
        };
        // The castles are hovered at the first stop of the turn, whose own is hovered last.
        for (size_t i = 0; i < castles.size(); ++i)
            ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))).first, -1) << c.what;
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))), std::make_pair(301, 45)) << c.what;
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << c.what;
        ASSERT_EQ(LeftClickOf(ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。",
                                                       {{"アル隊", "40", 2}, {"ベル隊", "40", 2}}))),
                  std::make_pair(320, 120))
            << c.what;
        SeenScreen target = stopAt("ソドム", {gomorrah});
        if (c.ninevehOpen) target.buttons.push_back(nineveh);
        if (c.urOpen) target.buttons.push_back(ur);
        target.texts.push_back({145, 10, "自領を選択すると移動、敵領を選択すると戦闘になります。"});
        EXPECT_EQ(LeftClickOf(ActOn(player, target)), c.clicked) << c.what;
    }
}

TEST(AutoPlayerTest, AStopBesideTheCommandersCastleKeepsItsLastArmy) {
    // ゴモラ (300,100) is the commander's castle, ソドム (100,100) a stop of the player's, ニネベ
    // (100,300) the enemy's. Only ソドム's march map tells whether it borders ゴモラ.
    const SeenButton sodom = Live("", 100, 100, 40, 40), gomorrah = Live("", 300, 100, 40, 40),
                     nineveh = Live("", 100, 300, 40, 40);
    auto stopAt = [](const char* name, std::vector<SeenButton> tiles) {
        SeenScreen stop;
        stop.texts = {{18, 10, name},   {485, 61, "TURN"},    {472, 60, "3"},  {535, 60, "資金"},
                      {591, 60, "900"}, {100, 140, "ソドム"}, {100, 220, "2"}, {300, 140, "ゴモラ"},
                      {300, 220, "1"},  {100, 264, "ニネベ"}, {100, 224, "1"}};
        stop.buttons = std::move(tiles);
        stop.buttons.push_back(Live(" 出陣 ", 279, 35, 45));
        stop.buttons.push_back(Live(" 次領へ ", 560, 35, 65));
        return stop;
    };
    const char* const sortie = "出陣する部隊を決定して下さい。";
    for (const bool bordersHome : {true, false}) {
        const char* what = bordersHome ? "beside the commander's castle" : "away from it";
        AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
        SeenScreen creation;
        creation.texts = {{400, 120, "名前"}, {440, 120, "セヴェルス"}};
        creation.buttons = {Live("　決定　", 127, 230, 65)};
        ActOn(player, creation);
        const std::vector<SeenButton> castles = {sodom, nineveh, gomorrah};
        for (size_t i = 0; i < castles.size(); ++i) ActOn(player, stopAt("ゴモラ", castles));
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))), std::make_pair(301, 45)) << what;
        ActOn(player, ArmyPicker(sortie, {{"セヴェルス隊", "40", 3}}));  // he stays home

        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << what;
        ASSERT_EQ(LeftClickOf(ActOn(player, ArmyPicker(sortie, {{"アル隊", "40", 2}, {"ベル隊", "30", 2}}))),
                  std::make_pair(320, 120))
            << what;
        SeenScreen target = stopAt("ソドム", {nineveh});
        if (bordersHome) target.buttons.push_back(gomorrah);
        target.texts.push_back({145, 10, "自領を選択すると移動、敵領を選択すると戦闘になります。"});
        ASSERT_EQ(LeftClickOf(ActOn(player, target)), std::make_pair(120, 320)) << what;

        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << what;
        const PlayerMove last = ActOn(player, ArmyPicker(sortie, {{"ベル隊", "30", 2}}));
        if (bordersHome) {
            ASSERT_FALSE(last.events.empty()) << what;
            EXPECT_EQ(last.events.back().kind, InputKind::RightDown) << "the last army stays " << what;
        } else {
            EXPECT_EQ(LeftClickOf(last), std::make_pair(320, 120)) << "the last army marches on " << what;
        }
    }
}

TEST(AutoPlayerTest, FindsItsOwnCastleAndBuysItsSoldiersTheDearestWeaponAndShieldThatSuit) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen stop;
    stop.texts = {{18, 10, "ゴモラ"}, {485, 61, "TURN"}, {472, 60, "3"}, {535, 60, "資金"}, {583, 60, "5000"}};
    stop.buttons = {Live("", 300, 100, 40, 40), Live("", 100, 100, 40, 40), Live(" 次領へ ", 560, 35, 65)};
    // The castles are hovered to learn their names; the stop's own is then opened.
    PlayerMove move = ActOn(player, stop);
    ASSERT_EQ(LeftClickOf(move).first, -1) << "hovering only";
    SeenScreen hovered = stop;
    hovered.texts.push_back({300, 140, "ソドム"});
    move = ActOn(player, hovered);
    ASSERT_EQ(LeftClickOf(move).first, -1);
    hovered.texts.back() = {100, 140, "ゴモラ"};
    EXPECT_EQ(LeftClickOf(ActOn(player, hovered)), std::make_pair(120, 120));

    SeenScreen list;
    list.texts = {{25, 90, "　　部　隊　　"}, {25, 110, "アル隊"}};
    list.buttons = {Live("", 25, 110, 140), Live("", 175, 110, 140)};
    EXPECT_EQ(LeftClickOf(ActOn(player, list)), std::make_pair(245, 120)) << "the platoon, not the army's name";

    SeenScreen detail;
    detail.texts = {{430, 240, "兵数"}, {470, 240, "13"}};
    detail.buttons = {Live(" 解雇 ", 475, 275, 50), Live("ハンガー", 470, 130, 150), Live("無し", 470, 150, 150),
                      Live("クロースアーマー", 470, 170, 150)};
    SeenScreen shop;
    shop.texts = {{240, 95, "名前"}, {480, 95, "単価"}, {580, 95, "資金"}, {594, 435, "26"}};
    struct Row {
        const char* name;
        const char* price;
        const char* change;
    };
    const Row rows[] = {{"ハンガー", "4", "-26"},
                        {"ブロンズシールド", "8", "-78"},
                        {"ロングソード", "8", "-78"},
                        {"アンクの杖", "8", "-78"},
                        {"グラディウス", "12", "-1300"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int y = 125 + 20 * static_cast<int>(i);
        shop.buttons.push_back(Live(rows[i].name, 240, y, 375));
        shop.texts.push_back({494, y, rows[i].price});
        shop.texts.push_back({570, y, rows[i].change});
    }
    shop.buttons.push_back(Live("装備品売却", 495, 435, 120));

    EXPECT_EQ(LeftClickOf(ActOn(player, detail)), std::make_pair(545, 140)) << "the soldiers' right hand";
    EXPECT_EQ(LeftClickOf(ActOn(player, shop)), std::make_pair(427, 175))
        << "a sword: the dearer one is beyond a quarter of the funds, and shields and staves are not for the right "
           "hand";
    EXPECT_EQ(LeftClickOf(ActOn(player, detail)), std::make_pair(545, 160)) << "then the left hand";
    EXPECT_EQ(LeftClickOf(ActOn(player, shop)), std::make_pair(427, 155)) << "a shield";
}

}  // namespace
}  // namespace zk
