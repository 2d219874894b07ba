#pragma once
// A careful player for long automatic games. Each frame it looks at what the last frame
// showed (buttons, texts) and answers with mouse moves and clicks, as a person at the
// screen would; it knows nothing of the game's tables. The same seed plays the same game.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/autoplay_goal.h"
#include "autoplay/seen_screen.h"
#include "platform/platform.h"

namespace zk {

// What the player does after one frame: input for the next frame, and the name it types
// when the game asks for one.
struct PlayerMove {
    std::vector<InputEvent> events;
};

// What the player counted of the game it played.
struct PlayTally {
    int cycle = 1;          // the cycle being played
    int stage = 0;          // the stage being played, 0 before the first
    int stagesCleared = 0;  // over all cycles
    int turns = 0;          // turns begun, over all stages
    int battlesWon = 0;
    int battlesLost = 0;
    int turnsInStage = 0;  // turns begun in the stage being played
    int turn = 0;          // the turn the map shows last, 0 before the first
};

class AutoPlayer {
public:
    // Nothing on screen changing for this long (about a minute of game time) is a stuck run.
    static constexpr int kStuckFrames = 1500;
    // A careful player clears a stage well within this many turns; more is a game going round
    // in circles.
    static constexpr int kLoopTurns = 200;

    AutoPlayer(uint32_t seed, AutoplayGoal goal);

    // Called once after every frame with what that frame showed.
    PlayerMove look(const SeenScreen& screen);

    bool reachedGoal() const { return reachedGoal_; }
    bool gameOver() const { return gameOver_; }
    bool stuck() const { return stuckFrames_ >= kStuckFrames; }
    bool looped() const { return tally_.turnsInStage > kLoopTurns; }
    // The territories taken or lost most often in this stage, most first: "name 12, name 9".
    std::string busiestTerritories() const;
    const PlayTally& tally() const { return tally_; }
    // The notable events since the last call, one line each.
    std::vector<std::string> takeNotes();

private:
    enum class Errand { None, Equip, Sortie, Guard, Conscript, Hire, Develop };

    // One army of the territory as the army picker lists it.
    struct ArmyRow {
        const SeenButton* button = nullptr;   // null when the row cannot be picked
        const SeenButton* platoon = nullptr;  // a platoon that can still work on its own
        std::string name;
        int total = 0;  // the column the picker shows, summed: soldiers, room, 知力 or 魅力
        int platoons = 0;
    };
    static std::vector<ArmyRow> armyRows(const SeenScreen& screen);
    bool isCommanders(const ArmyRow& row) const;
    // What the errand picks of the row: the whole army, or for the work one general can do
    // alone, a platoon whose general has not worked yet; null when neither.
    const SeenButton* pickOf(const ArmyRow& row) const;
    // The most soldiers each army has shown when armies were picked to march, by name.
    void notePeaks(const std::vector<ArmyRow>& rows);
    int peakOf(const ArmyRow& row) const;
    std::vector<std::pair<std::string, int>> armyPeaks_;
    // The army the errand is run by, or null when none should go.
    const ArmyRow* chooseArmy(const std::vector<ArmyRow>& rows) const;

    void noteEvents(const SeenScreen& screen);
    void note(std::string line) { notes_.push_back(std::move(line)); }
    void checkGoal();

    // One situation each; true when it recognised the screen and chose what to do.
    bool playQuestion(const SeenScreen& screen);
    bool playEnding(const SeenScreen& screen);
    bool playTitle(const SeenScreen& screen);
    bool playCreation(const SeenScreen& screen);
    bool playIntermission(const SeenScreen& screen);
    void dismissStandby(const SeenScreen& screen);
    bool playBattle(const SeenScreen& screen);
    bool playEngagement(const SeenScreen& screen);
    bool playStop(const SeenScreen& screen);
    bool playPicker(const SeenScreen& screen);
    bool playAmount(const SeenScreen& screen);
    bool playTarget(const SeenScreen& screen);
    bool playEquip(const SeenScreen& screen);
    void equipPlatoon(const SeenScreen& screen);
    void chooseSoldierItem(const SeenScreen& screen);
    // Hovers the map's castles one by one to learn their names and, each turn, how many armies
    // they hold; true while it does.
    bool surveyMap(const SeenScreen& screen);
    // The castle of the stop's own territory on the map, or null when not known.
    const SeenButton* ownTile(const SeenScreen& screen) const;
    // Where a castle stands on the map, when its name is known.
    std::optional<std::pair<int, int>> tileOf(const std::string& name) const;
    void noteOwnTile(std::pair<int, int> tile);
    void forgetOwnTile(std::pair<int, int> tile);
    bool isOwnTile(std::pair<int, int> tile) const;
    bool playDefence(const SeenScreen& screen);
    void playUnknown(const SeenScreen& screen);

    void click(const SeenButton& button);
    void clickAt(int x, int y);
    void rightClickAt(int x, int y);
    void back();                  // a right click where no button takes it
    int draw(int low, int high);  // the player's own dice

    uint32_t seed_;
    uint32_t random_;
    AutoplayGoal goal_;
    PlayerMove move_;
    std::vector<std::string> notes_;
    PlayTally tally_;
    bool reachedGoal_ = false;
    bool gameOver_ = false;

    std::string lastSignature_;
    int stuckFrames_ = 0;
    int idleFrames_ = 0;    // frames since the player last acted
    int unknownTries_ = 0;  // right clicks on a screen it did not know
    std::vector<std::string> previousMarks_;

    // The world map: the stop the pass is at, what has been done there, and the errand.
    std::string stopKey_;
    std::string leftStopKey_;  // the stop whose orders were ended last
    int leftStopWaits_ = 0;
    int stopStep_ = 0;
    int stepRepeats_ = 0;  // times the errand of this step has been run at this stop
    Errand errand_ = Errand::None;
    bool abandoned_ = false;  // backing out of the errand to the map
    int errandBudget_ = 0;
    int errandSteps_ = 0;
    int lastDigitX_ = 0;        // the spinner digit clicked last, 0 after a step back
    bool onlyOnes_ = false;     // tens were too dear
    bool steppedBack_ = false;  // the last step was too dear and has been taken back
    bool confirmed_ = false;    // an amount panel that comes back after its confirmation refused it
    int amountBefore_ = -1;
    int lastTurn_ = -1;
    std::string commanderName_;     // whose army is the commander's own
    std::string commanderStop_;     // the territory it was last seen in
    std::pair<int, int> target_{};  // the tile of the last sortie
    // The castles it held, with the turn it last knew: stops its armies made, land taken.
    std::vector<std::pair<std::pair<int, int>, int>> ownTiles_;
    std::vector<std::pair<int, int>> fullTiles_;     // own tiles found full at this stop
    std::optional<std::pair<int, int>> stopTarget_;  // where this stop's first army marched
    int funds_ = 0;

    // The map's castles by name, learnt by hovering them, for the stage being played.
    std::vector<std::pair<std::string, std::pair<int, int>>> tileNames_;
    std::optional<std::pair<int, int>> hoveredTile_;
    // How many armies each castle held when hovered in this turn.
    std::vector<std::pair<std::pair<int, int>, int>> tileArmies_;
    int armiesTurn_ = -1;
    int armiesAt(std::pair<int, int> tile) const;
    // How often each territory of this stage changed hands, by name.
    std::vector<std::pair<std::string, int>> handovers_;
    void noteHandover(const std::string& name);
    std::string tileName(std::pair<int, int> tile) const;
    std::string stopName_;
    // The stops beside the commander's castle, seen on the march's map in this stage: the gates
    // invaders of his castle come through.
    std::vector<std::string> gates_;
    bool atGateToHome() const;  // whether the stop is one of them
    // Soldiers' gear: the platoons visited at this stop, the slot being looked at, and the
    // shop's state.
    std::vector<std::pair<int, int>> equipVisited_;
    int equipSlot_ = 0;
    std::string carriedItem_;
    int carriedSoldiers_ = 0;
    bool shopAtBottom_ = false;

    // The battle.
    bool inBattle_ = false;
    int battleFrames_ = 0;
    bool formationSet_ = false;
    std::vector<int> orderedPlatoons_;  // the order menu's platoons given an order, by row
    bool endingSeen_ = false;
    bool choosingSlot_ = false;   // a new game was asked for at the title
    bool formationSeen_ = false;  // the stage's formation panel has been opened
};

}  // namespace zk
