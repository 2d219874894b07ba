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
    int cycle = 1;           // the cycle being played
    int stage = 0;           // the stage being played, 0 before the first
    int stagesCleared = 0;   // over all cycles
    int turns = 0;           // turns begun, over all stages
    int battlesWon = 0;
    int battlesLost = 0;
};

class AutoPlayer {
public:
    // Nothing on screen changing for this long (about a minute of game time) is a stuck run.
    static constexpr int kStuckFrames = 1500;

    AutoPlayer(uint32_t seed, AutoplayGoal goal);

    // Called once after every frame with what that frame showed.
    PlayerMove look(const SeenScreen& screen);

    bool reachedGoal() const { return reachedGoal_; }
    bool gameOver() const { return gameOver_; }
    bool stuck() const { return stuckFrames_ >= kStuckFrames; }
    const PlayTally& tally() const { return tally_; }
    // The notable events since the last call, one line each.
    std::vector<std::string> takeNotes();

private:
    enum class Errand { None, Conscript, Hire, Develop, Sortie };

    // One army of the territory as the army picker lists it.
    struct ArmyRow {
        const SeenButton* button = nullptr;  // null when the row cannot be picked
        std::string name;
        int total = 0;     // the column the picker shows, summed: soldiers, room, 知力 or 魅力
        int platoons = 0;
    };
    static std::vector<ArmyRow> ArmyRows(const SeenScreen& screen);
    bool isCommanders(const ArmyRow& row) const;
    // The army the errand is run by, or null when none should go.
    const ArmyRow* chooseArmy(const std::vector<ArmyRow>& rows) const;

    void noteEvents(const SeenScreen& screen);
    void note(std::string line) { notes_.push_back(std::move(line)); }
    void checkGoal();

    // One situation each; true when it recognised the screen and chose what to do.
    bool playEnding(const SeenScreen& screen);
    bool playTitle(const SeenScreen& screen);
    bool playCreation(const SeenScreen& screen);
    bool playIntermission(const SeenScreen& screen);
    bool playBattle(const SeenScreen& screen);
    bool playEngagement(const SeenScreen& screen);
    bool playStop(const SeenScreen& screen);
    bool playPicker(const SeenScreen& screen);
    bool playAmount(const SeenScreen& screen);
    bool playTarget(const SeenScreen& screen);
    bool playDefence(const SeenScreen& screen);
    void playUnknown(const SeenScreen& screen);

    void click(const SeenButton& button);
    void clickAt(int x, int y);
    void rightClickAt(int x, int y);
    void back();  // a right click where no button takes it
    int draw(int low, int high);  // the player's own dice

    uint32_t random_;
    AutoplayGoal goal_;
    PlayerMove move_;
    std::vector<std::string> notes_;
    PlayTally tally_;
    bool reachedGoal_ = false;
    bool gameOver_ = false;

    std::string lastSignature_;
    int stuckFrames_ = 0;
    int idleFrames_ = 0;       // frames since the player last acted
    int unknownTries_ = 0;     // right clicks on a screen it did not know
    std::vector<std::string> previousMarks_;

    // The world map: the stop the pass is at, what has been done there, and the errand.
    std::string stopKey_;
    int stopStep_ = 0;
    int stepRepeats_ = 0;     // times the errand of this step has been run at this stop
    Errand errand_ = Errand::None;
    bool abandoned_ = false;  // backing out of the errand to the map
    int errandBudget_ = 0;
    int errandSteps_ = 0;
    int lastDigitX_ = 0;       // the spinner digit clicked last, 0 after a step back
    bool onlyOnes_ = false;    // tens were too dear
    bool steppedBack_ = false; // the last step was too dear and has been taken back
    bool confirmed_ = false;   // an amount panel that comes back after its confirmation refused it
    int amountBefore_ = -1;
    int lastTurn_ = -1;
    std::string commanderArmy_;                     // the name of the commander's own army
    std::pair<int, int> target_{};                  // the tile of the last sortie
    std::vector<std::pair<int, int>> taken_;        // tiles taken this stage
    std::vector<std::pair<int, int>> fullTiles_;    // own tiles found full at this stop
    std::optional<std::pair<int, int>> stopTarget_; // where this stop's first army marched
    int funds_ = 0;

    // The battle.
    bool inBattle_ = false;
    int battleFrames_ = 0;
    bool formationSet_ = false;
    bool endingSeen_ = false;
    bool choosingSlot_ = false;  // a new game was asked for at the title
};

}  // namespace zk
