#include <set>
#include <string>

#include "app/autoplay_session.h"
#include "autoplay/auto_player.h"
#include "battle/battle.h"
#include "core/text_catalogue.h"
#include "flow/save_file.h"
#include "flow/save_manager.h"
#include "screens/english_fixture.h"
#include "screens/level_up_panel.h"
#include "screens/screen_context.h"
#include "screens/shown_names.h"
#include "screens/story_texts.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "support/test_general.h"
#include "ui/scene_control.h"
#include "world/race_catalogue.h"
#include "world/world.h"

namespace zk::testing {
namespace {

// What sets one screen apart from another for a player: the scene, the live layer and the
// keys of the buttons that take a click.
std::string ScreenKey(Game& game) {
    std::string key = std::to_string(static_cast<int>(game.scenes().currentScene())) + "/" +
                      std::to_string(static_cast<int>(game.menuLayer().value));
    for (const RecordedButton& b : game.uiRecord().buttons)
        if (b.enabled && b.layer == static_cast<int>(game.menuLayer().value)) key += "|" + b.key;
    return key;
}

// The automatic player plays the first stage, reading the texts' keys: every frame is looked at,
// and on every screen it comes to first every button is hovered for what it explains. Japanese
// is looked at the same way, for the layouts the other languages are held to.
class AutomaticGameTest : public LanguageScreensTest, public ::testing::WithParamInterface<const char*> {
protected:
    AutomaticGameTest() : LanguageScreensTest(GetParam()) {}
};

TEST_P(AutomaticGameTest, TheFirstStageAsTheAutomaticPlayerPlaysIt) {
    constexpr uint32_t kSeed = 1;
    t.platform().setClockBase(kSeed);
    AutoplayGoal goal;
    ASSERT_TRUE(ParseAutoplayGoal("stage2", goal));
    AutoPlayer player(kSeed, goal);
    std::set<std::string> explored;
    int frame = 0;
    for (; frame < 40000 && !player.reachedGoal() && !player.stuck(); ++frame) {
        t.runFrames();
        const std::string where = "frame " + std::to_string(frame);
        look(where);
        if (!t.game().scenes().transitionInProgress() && explored.insert(ScreenKey(t.game())).second)
            hoverEveryButton(where);
        for (const InputEvent& event : player.look(LookAt(t.game())).events) t.loop().handleInput(event);
    }
    EXPECT_TRUE(player.reachedGoal()) << "stopped at frame " << frame << ":\n" << DescribeScreen(t);
    EXPECT_GT(explored.size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Languages, AutomaticGameTest, ::testing::Values("en", "ja"));

// A commander made with the name keyboard, each step's offers hovered, after the whole
// prologue has scrolled by.
TEST_F(EnglishScreensTest, ANewGameFromTheTitleThroughTheProloguesStoryAndTheCommandersCreation) {
    run(2, "title");
    hoverEveryButton("title");
    ASSERT_TRUE(ClickButton(t, "続きから"));
    hoverEveryButton("the slots to load");
    t.rightClick();
    ASSERT_TRUE(ClickButton(t, "初めから"));
    hoverEveryButton("the slots of a new game");
    t.clickAt(100, 195);
    t.finishTransition();
    run(900, "the prologue");
    t.rightClick();
    run(2, "the name keyboard");
    hoverEveryButton("the name keyboard");
    for (const char* key : {"A", "r", "t", "h", "u", "r", "'", "s"}) ASSERT_TRUE(ClickButton(t, key));
    ASSERT_TRUE(ClickButton(t, "戻る"));
    ASSERT_TRUE(ClickButton(t, "戻る"));
    EXPECT_EQ(t.game().world().generals.name(1), "");
    ASSERT_TRUE(ClickButton(t, "決定"));
    hoverEveryButton("the faces");
    ASSERT_TRUE(ClickButton(t, "未選択"));
    hoverEveryButton("the sexes");
    ASSERT_TRUE(ClickButton(t, "女性"));
    hoverEveryButton("the races");
    ASSERT_TRUE(ClickButton(t, "三眼族"));
    hoverEveryButton("the assignment");
    ASSERT_TRUE(ClickButton(t, "決定"));
    t.finishTransition();
    run(2, "the world map");
    EXPECT_EQ(t.game().world().generals.name(1), "Arthur");
}

// The briefing of every stage scrolls by whole, then the intermission's offers.
TEST_F(EnglishScreensTest, EveryBriefingAndTheIntermission) {
    World& world = t.game().world();
    world.startNewGame(0);
    GeneralDraft draft;
    draft.name = "Cuchulainn";
    CreateGeneral(world, t.game().random(), draft, Posting::kCommander, 1, 1);
    for (int stage = 1; stage < kStageCount; ++stage) {
        world.campaign.stage = stage;
        t.game().scenes().requestScene(Scene::Intermission);
        t.finishTransition();
        run(900, "the briefing of stage " + std::to_string(stage + 1));
    }
    hoverEveryButton("the intermission");
    ASSERT_TRUE(ClickButton(t, "部隊編制"));
    hoverEveryButton("the muster's organisation");
}

// Stage 1 of a new game with the pass stopped at home for the player's orders: the commander
// has the longest of the English random names, and a second platoon joins him.
class EnglishMapTest : public EnglishScreensTest {
protected:
    EnglishMapTest() {
        World& world = t.game().world();
        world.startNewGame(0);
        world.campaign.currentTerritory = 1;
        world.funds.set(5000);
        GeneralDraft draft;
        draft.name = "Cuchulainn";
        draft.male = true;
        CreateGeneral(world, t.game().random(), draft, Posting::kCommander, 1, 1);
        SetupStage(world, t.game().random(), 1);
        draft.name = "Guinevere";
        draft.male = false;
        const int second =
            CreateGeneral(world, t.game().random(), draft, Posting::kJoinArmy, world.territories.armyAt(1, 0), 1);
        world.generals.setReady(second, 1);
        // No revolt breaks into the cases.
        for (int n = 1; n <= kTerritoriesPerStage; ++n)
            world.territories.find(n)->defence =
                static_cast<int8_t>(world.territories.levelCap(n, TerritoryLevel::kDefence));
        world.campaign.currentTerritory = 1;
        world.campaign.commandPhase = 1;
        t.game().menuLayer().value = Layer::Screen;
        t.game().scenes().requestScene(Scene::WorldMap);
        t.finishTransition();
        run(2, "the world map");
    }
    const Territory& territory(int n) { return t.game().world().territories.at(n); }
    void clickTile(int n) { t.clickAt(territory(n).mapX + 20, territory(n).mapY + 20); }
    // Clicks the button and hovers everything the screen then offers.
    void open(const char* label, const std::string& where) {
        ASSERT_TRUE(ClickButton(t, label));
        run(1, where);
        hoverEveryButton(where);
    }
    // Right clicks until the button is live again.
    void backTo(const char* label) {
        for (int i = 0; i < 5; ++i) {
            const RecordedButton* b = FindButton(t, label);
            if (b != nullptr && b->enabled && b->layer == static_cast<int>(t.game().menuLayer().value)) return;
            t.rightClick();
            run(1, "going back");
        }
        FAIL() << "no way back to " << label << ":\n" << DescribeScreen(t);
    }
    // An enemy territory bordering home.
    int enemyNeighbour() {
        for (int n = 2; n <= kTerritoriesPerStage; ++n)
            if (territory(n).owner != 0 && t.game().world().territories.borders(1, n)) return n;
        return 0;
    }
};

// The map, its tiles and every panel the command bar and the information button open.
TEST_F(EnglishMapTest, TheWorldMapAndItsPanels) {
    hoverEveryButton("the world map");
    for (int n = 1; n <= kTerritoriesPerStage; ++n) {
        t.moveMouse(territory(n).mapX + 20, territory(n).mapY + 20);
        run(1, "territory " + std::to_string(n) + " hovered");
    }
    t.moveMouse(10, 470);  // the bar comes back with the mouse off the tiles
    run(1, "the world map");
    open("情　報", "the status panel");
    open("ＺＭ図鑑", "the codex");
    for (const char* page : {"種　族", "武　器", "防　具", "その他", "戦術スキル", "魔法スキル", "能力スキル"}) {
        open(page, std::string("the codex page ") + page);
        t.rightClick();
        t.runFrames();
    }
    t.rightClick();
    t.rightClick();
    for (const char* command : {"開発", "防衛", "研究", "徴兵", "雇用"}) {
        open(command, std::string("the workers of ") + command);
        t.clickAt(60, 120);
        run(1, std::string("the amount of ") + command);
        hoverEveryButton(std::string("the amount of ") + command);
        t.rightClick();
        t.rightClick();
        t.rightClick();
    }
    open("取引", "the trade screen");
    for (const char* tab : {"身　体", "装　飾", "乗り物", "道　具", "売却", "両　手"})
        open(tab, std::string("the trade screen's ") + tab);
    t.rightClick();
    clickTile(1);
    run(1, "the army panel");
    hoverEveryButton("the army panel");
    t.clickAt(175 + 150 + 70, 110 + 10);  // the second platoon, who may be dismissed
    run(1, "a platoon");
    hoverEveryButton("a platoon");
    open("兵士データ", "the soldiers' data");
    t.rightClick();
    open("解雇", "the dismissal");
    t.rightClick();
}

TEST_F(EnglishMapTest, TheSystemMenuItsSettingsItsSlotsAndTheFileChooser) {
    open("システム", "the system menu");
    t.game().world().campaign.autosave = 1;
    run(1, "the system menu with autosave");
    hoverEveryButton("the system menu with autosave");
    t.game().world().campaign.autosave = 0;
    open("設　定", "the settings panel");
    t.rightClick();
    run(1, "the system menu again");
    open("セ ー ブ", "the save slots");
    open("ファイル指定", "the file chooser");
    for (const char* key : {"A", "b", "c"}) ASSERT_TRUE(ClickButton(t, key));
    hoverEveryButton("the file chooser with a name");
    backTo("ロ ー ド");
    open("ロ ー ド", "the load slots");
    open("ファイル指定", "the file chooser for a load");
    backTo("セ ー ブ");
    open("セ ー ブ", "the save slots");
    t.clickAt(300, 200);
    run(2, "the save's message");
}

// The game's own questions and its name entry, over the still map.
TEST_F(EnglishMapTest, TheGamesQuestionsAndNameEntry) {
    for (const int autosave : {0, 1}) {
        t.game().world().campaign.autosave = autosave;
        t.loop().requestClose();
        run(2, "the question to quit");
        hoverEveryButton("the question to quit");
        ASSERT_TRUE(ClickButton(t, "いいえ"));
        run(1, "the map again");
    }
    t.game().flags().renamingGeneral = 1;
    run(2, "the name entry");
    hoverEveryButton("the name entry");
}

// A level-up and the skill it offers, each option hovered for what it does.
TEST_F(EnglishMapTest, ALevelUpAndItsSkillOffer) {
    General& guinevere = MakeRaceGeneral(t.game().world(), t.game().random(), 2, kHuman, 8, "Guinevere");
    guinevere.skills = {44, 81, 91};
    guinevere.awakeningSkills[1] = 45;
    guinevere.experience = 25000;
    t.showScreen([this] { t.game().screens().levelUps.frame(); });
    t.game().screens().levelUps.announce(2);
    run(2, "the level-up");
    t.clickAt(5, 5);
    t.game().menuLayer().value = Layer::Message;
    run(2, "the skill offer");
    hoverEveryButton("the skill offer");
}

// A sortie into the enemy's land, its formation screen and orders, then each way a battle ends.
TEST_F(EnglishMapTest, ABattleAndEachWayItEnds) {
    const struct {
        bool victory, defeat, stalemate, ourCommanderFell, enemyCommanderFell;
        const char* reason;
    } endings[] = {{true, false, false, false, true, "敵将を討ち取った！"},
                   {true, false, false, false, false, "敵将は戦場から退却した。"},
                   {false, true, false, true, false, "我らが将が討ち取られた…"},
                   {false, true, false, false, false, "我が軍は戦場から退却した。"},
                   {false, true, true, false, false, "決着がつかず、兵を退いた。"},
                   {true, true, false, true, true, "両軍の将が相討ちとなった。"}};
    const int target = enemyNeighbour();
    ASSERT_NE(target, 0);
    open("出陣", "the sortie's armies");
    t.clickAt(60, 120);
    run(1, "the sortie's target");
    clickTile(target);
    t.finishTransition();
    run(2, "the formation screen");
    hoverEveryButton("the formation screen");
    ASSERT_TRUE(ClickButton(t, "決定（後）") || ClickButton(t, "決定（先）"));
    run(2, "the orders");
    hoverEveryButton("the orders");
    ASSERT_TRUE(ClickButton(t, "決　定"));
    run(50, "the fighting");
    Battle& battle = t.game().battle();
    const BattleState fighting = battle.state();
    for (const auto& end : endings) {
        BattleState& state = battle.state();
        state = fighting;
        state.victory = end.victory;
        state.defeat = end.defeat;
        state.stalemate = end.stalemate;
        state.sides[0].units[0].hp = end.ourCommanderFell ? 0 : state.sides[0].units[0].maxHp;
        state.sides[1].units[0].hp = end.enemyCommanderFell ? 0 : state.sides[1].units[0].maxHp;
        run(30, std::string("the end of a battle: ") + end.reason);
        EXPECT_TRUE(Shows(t, end.reason));
    }
}

// Saving writes the same bytes in either language, and a game saved in English loads in
// Japanese: the names the player gave show as given, the names the game gave by what they are.
TEST_F(EnglishMapTest, AGameSavedInOneLanguageIsTheSameGameInTheOther) {
    Game& game = t.game();
    const SoundSettingsOfPlayer sound(game);
    ASSERT_TRUE(game.saves().save(0));
    const std::vector<uint8_t> savedInEnglish = WriteSavedGame(game.world(), sound);
    ASSERT_TRUE(game.setLanguage("ja"));
    EXPECT_EQ(WriteSavedGame(game.world(), sound), savedInEnglish);

    const World& world = game.world();
    const int enemy = world.armies.leaderAt(world.territories.armyAt(enemyNeighbour(), 0), 0);
    ASSERT_NE(enemy, 0);
    const int army = world.territories.armyAt(1, 0);
    ASSERT_TRUE(game.saves().load(0));
    for (const bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(game.readCatalogue("Scenario/Master/Lang/en.po"));
        }
        const TextCatalogue& texts = game.texts();
        EXPECT_EQ(GeneralName(texts, world, 1).shown, "Cuchulainn");
        EXPECT_EQ(ArmyName(texts, world, army).shown, english ? "Cuchulainn" : "Cuchulainn隊");
        const std::string race(RaceCatalogue::raceTemplate(world.generals.at(enemy).race, 1, false, 0).name);
        EXPECT_EQ(GeneralName(texts, world, enemy).shown, texts.lookup(race));
        EXPECT_EQ(GeneralName(texts, world, enemy).key, race);
    }
}

// The ending's bonus, the next cycle's enemies, and the end of a lost game.
TEST_F(EnglishScreensTest, TheEndingAndGameOver) {
    World& world = t.game().world();
    world.startNewGame(1);
    world.campaign.stage = 5;
    world.campaign.cycle = 12;
    t.game().scenes().requestScene(Scene::Ending);
    t.finishTransition();
    run(2, "the bonus");
    hoverEveryButton("the bonus");
    t.clickAt(320, 200);
    run(2, "the next cycle's enemies");
    hoverEveryButton("the next cycle's enemies");
    world.campaign.gameOver = 1;
    t.game().scenes().requestScene(Scene::WorldMap);
    t.finishTransition();
    run(2, "game over");
}

}  // namespace
}  // namespace zk::testing
