// The errands of a territory, played through the automatic player as the map's screens come.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "autoplay/auto_player.h"
#include "player_screens.h"

namespace zk {
namespace {

// Each case plays three screens through a new player: the general's creation, which gives the
// commander's name; a stop that offers one command; and the army picker that command opens. The
// answer to the picker is what is tested, and it depends on the name read in the first screen.
TEST(AutoPlayerTest, TheCommanderGuardsHomeWhileTheStrongestArmyMarchesAndHiresFillHisArmyFirst) {
    struct Case {
        const char* what;
        const char* command;
        const char* help;
        std::vector<PickerRow> rows;
        // Counted from 0 in the order of the rows below, so it also gives the height of the click.
        int pickedRow;           // -1: the player backs out
        int pickedPlatoon = -1;  // -1: the whole army
        const char* stop = "";   // named when it is not the commander's territory
    };
    const char* const sortie = "出陣する部隊を決定して下さい。";
    const char* const hire = "雇用を実行する部隊か小隊を決定して下さい。";
    // The total alone does not decide a march: 26 in two platoons goes, while 29 in three stays
    // behind. Nor does the number of platoons, since 26 in two is preferred to 24 in three.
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
        // The name stands to the right of its label. The player has to keep it, because the picker
        // marks the commander's army by nothing but that name.
        creation.texts = {{400, 120, "名前"}, {440, 120, "セヴェルス"}};
        creation.buttons = {Live("　決定　", 127, 230, 65)};
        ASSERT_EQ(LeftClickOf(ActOn(player, creation)), std::make_pair(159, 240)) << c.what;

        SeenScreen stop;
        // Funds of 900 stand on the status row, so that a hire is not refused for want of money.
        stop.texts = {{18, 10, c.stop}, {485, 61, "TURN"}, {472, 60, "1"}, {535, 60, "資金"}, {591, 60, "900"}};
        stop.buttons = {Live(c.command, 279, 35, 45), Live(" 次領へ ", 560, 35, 65)};
        // The command comes before ending the orders, though both are live: 279 + 22 = 301, where
        // 560 + 32 = 592 would leave the stop.
        ASSERT_EQ(LeftClickOf(ActOn(player, stop)), std::make_pair(301, 45)) << c.what;

        const PlayerMove pick = ActOn(player, ArmyPicker(c.help, c.rows));
        // Backing out means no left click at all and a right button press as the last event. The
        // list is asserted not to be empty first, because back() on an empty one is undefined.
        if (c.pickedRow < 0) {
            EXPECT_EQ(LeftClickOf(pick).first, -1) << c.what;
            ASSERT_FALSE(pick.events.empty()) << c.what;
            EXPECT_EQ(pick.events.back().kind, InputKind::RightDown) << c.what;
        } else {
            // A whole army is one button across the row, 25 + 295 = 320. A platoon has its own
            // column: the second is at 175 + 150 + 70 = 395, the only live button when the first
            // has worked. Rows are 20 apart, so row 2 is clicked at 120 + 40 = 160.
            const int x = c.pickedPlatoon < 0 ? 320 : 175 + 150 * c.pickedPlatoon + 70;
            EXPECT_EQ(LeftClickOf(pick), std::make_pair(x, 120 + 20 * c.pickedRow)) << c.what;
        }
    }
}

// The level aimed at is 40 in the first stage and 15 more in each later one, so the third asks for
// 40 + 30 = 70. From 68 two levels are enough; from 38 they reach only 40 and the player must go
// on. The panel is played by hand, one level for each click.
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
        // Gives the player the stage number, on which the level aimed at depends; it stands left
        // of its label, as the turn does on the map.
        intermission.texts = {{20, 60, "編制画面"}, {485, 61, "Stage"}, {472, 60, std::to_string(c.stage)}};
        ActOn(player, intermission);
        // Offers defence, sortie and the end of orders together, so that each click shows which of
        // them the player puts first.
        auto stopAt = [](const char* name) {
            SeenScreen stop;
            stop.texts = {{18, 10, name}, {485, 61, "TURN"}, {472, 60, "1"}, {535, 60, "資金"}, {591, 60, "900"}};
            stop.buttons = {Live(" 防衛 ", 81, 35, 45), Live(" 出陣 ", 279, 35, 45), Live(" 次領へ ", 560, 35, 65)};
            return stop;
        };
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("アトラス"))), std::make_pair(301, 45)) << c.what;
        // Besides showing that the commander stays, this picker is the first screen to place his
        // army in アトラス; the defence that follows is that of his own castle.
        const PlayerMove stays =
            ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。", {{"セヴェルス隊", "6", 1}}));
        ASSERT_FALSE(stays.events.empty()) << c.what;
        ASSERT_EQ(stays.events.back().kind, InputKind::RightDown) << "the commander's army does not march";
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("アトラス"))), std::make_pair(103, 45)) << "his castle's defence";
        // His is the only army here, and it may do the work at home that it may not leave for: the
        // click is on its whole row, 320 across.
        ASSERT_EQ(LeftClickOf(ActOn(
                      player, ArmyPicker("防衛を実行する部隊か小隊を決定して下さい。", {{"セヴェルス隊", "12", 1}}))),
                  std::make_pair(320, 120))
            << c.what;
        // The panel as it stands after the given number of levels: the last digit is the amount,
        // and the cost is 30 for each level. The castle's own figure stays at the level before the
        // work, so the player has to add the two.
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
        // The last of the three digits, at 350 + 7 = 357. The click itself changes nothing here;
        // the next call shows the digit one higher.
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(0))), std::make_pair(357, 250)) << c.what;
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(1))), std::make_pair(357, 250)) << c.what;
        // With two levels in, 38 + 2 = 40 meets the first stage and 68 + 2 = 70 the third, so the
        // decision at 280 + 40 = 320 is clicked. 38 + 2 against 70 gets another click on the
        // digit.
        EXPECT_EQ(LeftClickOf(ActOn(player, amount(2))),
                  c.twoMoreAreEnough ? std::make_pair(320, 280) : std::make_pair(357, 250))
            << c.what;
        // The part below concerns other territories and is played once, after the first stage's
        // case.
        if (c.stage != 1) continue;

        // Away from the commander, the defence waits for funds to spare.
        EXPECT_EQ(LeftClickOf(ActOn(player, stopAt("北の砦"))), std::make_pair(301, 45));
        ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。", {{"アル隊", "6", 1}}));
        // Defence is live and the funds are 900, yet the orders are ended: the level kept at the
        // commander's castle is not sought here.
        EXPECT_EQ(LeftClickOf(ActOn(player, stopAt("北の砦"))), std::make_pair(592, 45));
    }
}

TEST(AutoPlayerTest, MarchesIntoLandNotItsOwnWhenItCanElseThroughItsOwnTowardsTheTarget) {
    // ソドム (100,100) is the stop; ゴモラ (300,100) is the player's too, ニネベ (100,300) and
    // ウル (300,300) are not. Hovered, each castle tells its name and how many armies it holds.
    const SeenButton sodom = Live("", 100, 100, 40, 40), gomorrah = Live("", 300, 100, 40, 40),
                     nineveh = Live("", 100, 300, 40, 40), ur = Live("", 300, 300, 40, 40);
    struct Case {
        // The two marks lie on opposite sides: 477 is right of both columns, so ゴモラ is nearer to
        // it than the stop, and -123 is left of both, so a march to ゴモラ leads away from it.
        const char* what;
        int targetX;  // the "Target" mark, on the row of the castles
        bool ninevehOpen;
        // Castles are 40 wide and high, so a centre is 20 past the corner: (120,320) is ニネベ,
        // (320,120) ゴモラ and (320,320) ウル.
        std::pair<int, int> clicked;
        // The number drawn for ニネベ; ウル always shows 1. The last case puts 3 here, so that the
        // thinner ウル must win although ニネベ is nearer the mark.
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
        // Goes in before ゴモラ, which keeps the first stop's own castle at the end of the list.
        if (c.urOpen) castles.insert(castles.begin() + 2, ur);
        // Draws the names and army counts of all four castles at once, so the same screen answers
        // whichever castle the pointer is over. The tiles are passed in, because the march map
        // shows fewer live castles than the stop does.
        auto stopAt = [&](const char* name, std::vector<SeenButton> tiles) {
            SeenScreen stop;
            stop.texts = {{18, 10, name},       {485, 61, "TURN"},    {472, 60, "3"},
                          {535, 60, "資金"},    {591, 60, "900"},     {c.targetX, 90, "Target"},
                          {100, 140, "ソドム"}, {100, 220, "2"},      {300, 140, "ゴモラ"},
                          {300, 220, "1"},      {100, 280, "ニネベ"}, {100, 240, c.ninevehArmies},
                          {300, 280, "ウル"},   {300, 240, "1"}};
            stop.buttons = std::move(tiles);
            stop.buttons.push_back(Live(" 出陣 ", 279, 35, 45));
            stop.buttons.push_back(Live(" 次領へ ", 560, 35, 65));
            return stop;
        };
        // The castles are hovered at the first stop of the turn, whose own is hovered last.
        for (size_t i = 0; i < castles.size(); ++i)
            ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))).first, -1) << c.what;
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))), std::make_pair(301, 45)) << c.what;
        // The second stop of the same turn goes straight to the command: what was learnt by
        // hovering is kept. ゴモラ has now been a stop for orders, which sets it apart from land that
        // is not the player's.
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << c.what;
        // Both armies are equal, and the first row is the one taken. Which army marches does not
        // matter here, only that one does, so that the map of targets follows.
        ASSERT_EQ(LeftClickOf(ActOn(player, ArmyPicker("出陣する部隊を決定して下さい。",
                                                       {{"アル隊", "40", 2}, {"ベル隊", "40", 2}}))),
                  std::make_pair(320, 120))
            << c.what;
        // Only castles the army can reach are live. ゴモラ always is; the others are added as the
        // case says, and the stop itself is left out.
        SeenScreen target = stopAt("ソドム", {gomorrah});
        if (c.ninevehOpen) target.buttons.push_back(nineveh);
        if (c.urOpen) target.buttons.push_back(ur);
        // This help text is what tells the march map from an ordinary stop, whose screen is
        // otherwise the same.
        target.texts.push_back({145, 10, "自領を選択すると移動、敵領を選択すると戦闘になります。"});
        EXPECT_EQ(LeftClickOf(ActOn(player, target)), c.clicked) << c.what;
    }
}

// Two armies stand at the stop and march one after the other. The first march shows the map from
// which the border is learnt; the second is the one tested. Both runs are the same but for one
// live castle on that map, so a difference in the last answer can come only from the border.
TEST(AutoPlayerTest, AStopBesideTheCommandersCastleKeepsItsLastArmy) {
    // ゴモラ (300,100) is the commander's castle, ソドム (100,100) a stop of the player's, ニネベ
    // (100,300) the enemy's. Only ソドム's march map tells whether it borders ゴモラ.
    const SeenButton sodom = Live("", 100, 100, 40, 40), gomorrah = Live("", 300, 100, 40, 40),
                     nineveh = Live("", 100, 300, 40, 40);
    auto stopAt = [](const char* name, std::vector<SeenButton> tiles) {
        SeenScreen stop;
        stop.texts = {{18, 10, name},   {485, 61, "TURN"},    {472, 60, "3"},  {535, 60, "資金"},
                      {591, 60, "900"}, {100, 140, "ソドム"}, {100, 220, "2"}, {300, 140, "ゴモラ"},
                      {300, 220, "1"},  {100, 280, "ニネベ"}, {100, 240, "1"}};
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
        // One turn of the loop for each castle to be hovered; until that is done the sortie is not
        // clicked.
        for (size_t i = 0; i < castles.size(); ++i) ActOn(player, stopAt("ゴモラ", castles));
        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ゴモラ", castles))), std::make_pair(301, 45)) << what;
        // Places the commander's army at ゴモラ, which makes that castle the one to be guarded.
        ActOn(player, ArmyPicker(sortie, {{"セヴェルス隊", "40", 3}}));  // he stays home

        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << what;
        // The stronger army goes first, 40 against 30, and may leave in both runs, because ベル隊 is
        // still there to stay.
        ASSERT_EQ(LeftClickOf(ActOn(player, ArmyPicker(sortie, {{"アル隊", "40", 2}, {"ベル隊", "30", 2}}))),
                  std::make_pair(320, 120))
            << what;
        SeenScreen target = stopAt("ソドム", {nineveh});
        // The only difference between the runs. A castle that is live here can be reached from the
        // stop, so it borders it.
        if (bordersHome) target.buttons.push_back(gomorrah);
        target.texts.push_back({145, 10, "自領を選択すると移動、敵領を選択すると戦闘になります。"});
        // The enemy's ニネベ is chosen in both runs, even where ゴモラ is open too, so the first march
        // leaves the same state behind.
        ASSERT_EQ(LeftClickOf(ActOn(player, target)), std::make_pair(120, 320)) << what;

        ASSERT_EQ(LeftClickOf(ActOn(player, stopAt("ソドム", castles))), std::make_pair(301, 45)) << what;
        const PlayerMove last = ActOn(player, ArmyPicker(sortie, {{"ベル隊", "30", 2}}));
        // The same army with the same total marches in the other run, so it is not weakness that
        // holds it back here.
        if (bordersHome) {
            ASSERT_FALSE(last.events.empty()) << what;
            EXPECT_EQ(last.events.back().kind, InputKind::RightDown) << "the last army stays " << what;
        } else {
            EXPECT_EQ(LeftClickOf(last), std::make_pair(320, 120)) << "the last army marches on " << what;
        }
    }
}

// Follows one visit from the map to the shop: find the castle by name, open its platoon, then buy
// for one hand after the other. Every screen is the answer to the click before it, so the steps
// cannot be reordered.
TEST(AutoPlayerTest, FindsItsOwnCastleAndBuysItsSoldiersTheDearestWeaponAndShieldThatSuit) {
    AutoPlayer player(1, {AutoplayGoal::Kind::Ending, 0});
    SeenScreen stop;
    stop.texts = {{18, 10, "ゴモラ"}, {485, 61, "TURN"}, {472, 60, "3"}, {535, 60, "資金"}, {583, 60, "5000"}};
    // The castles have no labels of their own, and the stop's own is the second, so the first
    // guess is wrong and the player has to go on to the next.
    stop.buttons = {Live("", 300, 100, 40, 40), Live("", 100, 100, 40, 40), Live(" 次領へ ", 560, 35, 65)};
    // The castles are hovered to learn their names; the stop's own is then opened.
    PlayerMove move = ActOn(player, stop);
    ASSERT_EQ(LeftClickOf(move).first, -1) << "hovering only";
    SeenScreen hovered = stop;
    // The name appears below the castle at 300, and it is not the one at the top left, so that
    // castle must not be opened.
    hovered.texts.push_back({300, 140, "ソドム"});
    move = ActOn(player, hovered);
    ASSERT_EQ(LeftClickOf(move).first, -1);
    // Now the name under the castle at 100 matches ゴモラ, and its centre, 100 + 20 on both axes, is
    // clicked.
    hovered.texts.back() = {100, 140, "ゴモラ"};
    EXPECT_EQ(LeftClickOf(ActOn(player, hovered)), std::make_pair(120, 120));

    SeenScreen list;
    list.texts = {{25, 90, "　　部　隊　　"}, {25, 110, "アル隊"}};
    // Both buttons are live on one row: the army's name at 25 and its platoon at 175, whose centre
    // is 175 + 70 = 245.
    list.buttons = {Live("", 25, 110, 140), Live("", 175, 110, 140)};
    EXPECT_EQ(LeftClickOf(ActOn(player, list)), std::make_pair(245, 120)) << "the platoon, not the army's name";

    SeenScreen detail;
    detail.texts = {{430, 240, "兵数"}, {470, 240, "13"}};
    // The equipment buttons stand in order below one another: right hand at 130, left hand at 150,
    // armour at 170. The left hand is empty. The first button would dismiss the platoon's general
    // and must not be touched.
    detail.buttons = {Live(" 解雇 ", 475, 275, 50), Live("ハンガー", 470, 130, 150), Live("無し", 470, 150, 150),
                      Live("クロースアーマー", 470, 170, 150)};
    SeenScreen shop;
    shop.texts = {{240, 95, "名前"}, {480, 95, "単価"}, {580, 95, "資金"}, {594, 435, "26"}};
    struct Row {
        const char* name;
        const char* price;
        const char* change;
    };
    // Three goods share the price of 8, so price alone cannot choose between the shield, the sword
    // and the staff. The dearest costs 1300, more than a quarter of the funds, 5000 / 4 = 1250.
    const Row rows[] = {{"ハンガー", "4", "-26"},
                        {"ブロンズシールド", "8", "-78"},
                        {"ロングソード", "8", "-78"},
                        {"アンクの杖", "8", "-78"},
                        {"グラディウス", "12", "-1300"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Rows are 20 apart from 125, so the sword in the third row has its centre at 165 + 10 =
        // 175, and the shield in the second at 145 + 10 = 155.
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
    // The shop is the very screen shown before; only the hand opened last tells the player to take
    // the shield this time.
    EXPECT_EQ(LeftClickOf(ActOn(player, shop)), std::make_pair(427, 155)) << "a shield";
}

}  // namespace
}  // namespace zk
