/*
 * Shows the automatic player hand-made screens of texts and buttons and checks the input events it
 * answers with. A test usually passes a screen to ActOn, which repeats it for up to ten frames
 * until the player acts, and reads the click with LeftClickOf; tests that count frames call look
 * themselves. The player remembers earlier screens, so the order of screens within a test matters,
 * and the same screen can get a different answer the second time. Expected clicks are button
 * centres, with halves rounded down: x + w / 2, y + h / 2.
 */
#include "autoplay/auto_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "player_screens.h"

namespace zk {
namespace {

TEST(AutoPlayerTest, AnswersTheGamesQuestionsAsACarefulPlayerWould) {
    const struct {
        const char* name;
        std::vector<SeenText> texts;
        std::vector<SeenButton> buttons;
        // The centre of the button expected. Overwriting a slot and plundering get Yes, at 248 +
        // 32 = 280 and 260 + 30 = 290; ending the game gets No, at 328 + 32 = 360, since a Yes
        // would end the run.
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
        // A new player for each case, so that no answer depends on the question before it.
        AutoPlayer player(1, {});
        SeenScreen screen;
        screen.texts = c.texts;
        screen.buttons = c.buttons;
        EXPECT_EQ(LeftClickOf(ActOn(player, screen)), c.clicked);
    }
}

// The bonus expected is the second button, not the first: 245 + 75 = 320 across and 210 + 10 = 220
// down.
TEST(AutoPlayerTest, TakesThePotionsAndTheSeedsEnemyStrengthAtTheEnding) {
    SeenScreen bonus;
    bonus.texts = {{140, 100, "～～～～～～　　　周目クリア　 　～～～～～～"}, {0, 160, "ボーナス選択"}};
    bonus.buttons = {Live("ロングソード", 245, 190, 150), Live("秘薬セット", 245, 210, 150),
                     Live("　↑　", 265, 300, 50)};
    SeenScreen strength;
    // Keeps the title of the bonus screen and changes only the prompt and the buttons, so the
    // player must tell the two steps of the ending apart by those.
    strength.texts = {bonus.texts[0], {0, 130, "次周の敵の強さを選択して下さい。"}};
    strength.buttons = {Live("弱敵", 245, 230, 150), Live("中敵", 245, 250, 150), Live("強敵", 245, 270, 150),
                        Live("極敵", 245, 290, 150)};
    // Seeds in a row take every strength in turn, so that a soak over many seeds plays each.
    for (uint32_t seed = 8; seed < 12; ++seed) {
        AutoPlayer player(seed, {AutoplayGoal::Kind::Cycle, 2});
        EXPECT_EQ(LeftClickOf(ActOn(player, bonus)), std::make_pair(320, 220)) << seed;
        // Seeds 8, 9, 10 and 11 leave 0, 1, 2 and 3 when divided by 4, which gives rows 240, 260,
        // 280 and 300, the centres of the four strengths from weakest to strongest.
        EXPECT_EQ(LeftClickOf(ActOn(player, strength)), std::make_pair(320, 240 + 20 * static_cast<int>(seed % 4)))
            << seed;
        // Read after both screens. The title shown holds no digit, so the 1 in the note is the
        // player's own count of cycles.
        std::vector<std::string> notes = player.takeNotes();
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes.front(), "ending reached after cycle 1");
    }
}

TEST(AutoPlayerTest, AMessageIsClickedAwayAndAFrozenScreenIsStuck) {
    AutoPlayer player(7, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen message;
    message.texts = {{0, 230, "移動しました。"}};
    // Any left click will do, since the message has no button to aim at; -1 would mean that the
    // player never clicked.
    EXPECT_NE(LeftClickOf(ActOn(player, message)).first, -1);
    EXPECT_FALSE(player.stuck());
    // The moves returned are dropped and the screen stays as it was: the player's own clicks do
    // not count as progress, only a change in what is shown.
    for (int frame = 0; frame < AutoPlayer::kStuckFrames; ++frame) player.look(message);
    EXPECT_TRUE(player.stuck());
    message.texts.push_back({0, 250, "new"});
    player.look(message);
    EXPECT_FALSE(player.stuck()) << "any change on screen is progress";
}

TEST(AutoPlayerTest, TheSameSeedPlaysTheSameWay) {
    // Six live buttons with two labels in turn, and nothing that prefers one to another, so the
    // choice is left to the seed.
    SeenScreen races;
    for (int i = 0; i < 6; ++i) races.buttons.push_back(Live(i % 2 ? "人間" : "エルフ", 25, 160 + 20 * i, 70));
    // Each call starts a new player, so equal lists mean that the seed alone settles the play.
    // Twenty answers to one screen give two different seeds room to part.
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
    // The figure stands left of its label and a pixel higher, as on the game's status row; the
    // player has to pair them by position.
    map.texts = {{485, 61, "TURN"}, {472, 60, "1"}};
    player.look(map);
    EXPECT_EQ(player.tally().stage, 1) << "the map after the prologue is stage 1";
    EXPECT_FALSE(player.reachedGoal());
    // Only the figure changes, so this one look both raises the turn count and meets the goal of
    // two turns.
    map.texts[1].text = "2";
    player.look(map);
    EXPECT_EQ(player.tally().turns, 2);
    EXPECT_TRUE(player.reachedGoal());
}

TEST(AutoPlayerTest, MoreThanTheBoundOfTurnsInOneStageIsALoopAndANewStageStartsTheCountAgain) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen map;
    map.texts = {{485, 61, "TURN"}, {472, 60, "1"}};
    // Shows each turn once, from 1 to the bound, because the count is of turns in one stage and
    // the bound itself must not trip it.
    for (int turn = 1; turn <= AutoPlayer::kLoopTurns; ++turn) {
        map.texts[1].text = std::to_string(turn);
        player.look(map);
    }
    EXPECT_FALSE(player.looped()) << "the bound itself is still play";
    EXPECT_EQ(player.busiestTerritories(), "none");
    map.texts[1].text = std::to_string(AutoPlayer::kLoopTurns + 1);
    player.look(map);
    EXPECT_TRUE(player.looped());

    // The formation screen carries the new stage's number; reading it moves the tally to stage 2
    // and clears the loop.
    SeenScreen intermission;
    intermission.texts = {{20, 60, "編制画面"}, {485, 61, "Stage"}, {472, 60, "2"}};
    player.look(intermission);
    EXPECT_EQ(player.tally().stage, 2);
    EXPECT_FALSE(player.looped());
}

TEST(AutoPlayerTest, CountsTheTerritoryAnInvaderTakesNotTheOneItComesFrom) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen lost;
    // Three castles, of which two have a name drawn 40 below their top: ハルモニア at 280 + 40 = 320
    // and ロードス at 260 + 40 = 300. ハルモニア also stands at the top left as the territory in play,
    // which leaves ロードス as the one taken.
    lost.buttons = {Live("", 430, 280, 40, 40), Live("", 330, 260, 40, 40), Live("", 140, 120, 40, 40)};
    lost.texts = {
        {18, 10, "ハルモニア"}, {485, 61, "TURN"}, {464, 60, "30"}, {430, 320, "ハルモニア"}, {330, 300, "ロードス"}};
    player.look(lost);
    // The loss is counted when this message appears; the look before it showed the same castles
    // without it.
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
    // Calls look directly, because each single frame must stay without events, where ActOn would
    // go on until the player acted.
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
    // The same screen is answered differently at the end of the test: the formation at 260 + 60 =
    // 320 now, the end of it at 505 + 60 = 565 once the list has been dealt with.
    EXPECT_EQ(LeftClickOf(ActOn(player, intermission)), std::make_pair(320, 45)) << "the formation first";

    SeenScreen list = intermission;
    // The commands under the open panel are drawn but dead, so a click on them would do nothing.
    for (SeenButton& b : list.buttons) b.live = false;
    list.texts.push_back({20, 265, "　待機　"});
    list.buttons.push_back(Live("", 25, 110, 140));  // a platoon of an army
    list.buttons.push_back(Live("", 80, 285, 60));   // a general on standby
    // The general's row, 80 + 30 = 110 and 285 + 10 = 295, and not the platoon above it, which is
    // live too.
    EXPECT_EQ(LeftClickOf(ActOn(player, list)), std::make_pair(110, 295));
    SeenScreen detail = list;
    detail.buttons.push_back(Live(" 解雇 ", 475, 275, 50));
    EXPECT_EQ(LeftClickOf(ActOn(player, detail)), std::make_pair(500, 285));
    SeenScreen question = list;
    question.buttons = {Live("  はい  ", 260, 240, 60), Live(" いいえ ", 320, 240, 60)};
    EXPECT_EQ(LeftClickOf(ActOn(player, question)), std::make_pair(290, 250));

    // Takes the general off the list; the detail and the question were copies, so the list still
    // held him.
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
    // Nothing on the screen tells which shape is chosen, so the player must remember its first
    // click to go on to the confirm button.
    EXPECT_EQ(LeftClickOf(ActOn(player, formation)), std::make_pair(320, 340));
}

}  // namespace
}  // namespace zk
