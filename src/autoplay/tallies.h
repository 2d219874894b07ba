#pragma once
// What the automatic player counts of its game from the marks on screen: battles, stages,
// turns, the funds, the territories that changed hands, and a line a notable event.
#include <string>
#include <utility>
#include <vector>

#include "autoplay/autoplay_goal.h"
#include "autoplay/seen_screen.h"

namespace zk {

// The marks that end a battle and a cycle, which the player also plays by.
inline constexpr const char* kBattleWonMark = "勝利！";
inline constexpr const char* kBattleLostMark = "敗北…";
inline constexpr const char* kEndingBanner = "周目クリア";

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

// The marks that appeared on screen in a frame, besides those of battles and stages.
struct NewMarks {
    bool taken = false;  // the player's army took the territory it marched into
    bool lost = false;   // an invader took one of the player's territories
    bool full = false;   // a march into a territory of the player's that holds seven armies was refused
};

class Tallies {
public:
    // Counts and notes the marks that appeared since the last frame.
    NewMarks countMarks(const SeenScreen& screen);
    // Reads the stage and the turn, and the funds beside them; true when a stage was set up.
    bool readStageAndTurn(const SeenScreen& screen);
    void countHandover(const std::string& territory);
    void note(std::string line) { notes_.push_back(std::move(line)); }

    const PlayTally& tally() const { return tally_; }
    bool reached(const AutoplayGoal& goal) const;
    bool gameOver() const { return gameOver_; }
    // The turn the map shows, -1 before the stage's first.
    int turn() const { return turn_; }
    int funds() const { return funds_; }
    // The territories taken or lost most often in this stage, most first: "name 12, name 9".
    std::string busiestTerritories() const;
    // The notable events since the last call, one line each.
    std::vector<std::string> takeNotes();

private:
    PlayTally tally_;
    int turn_ = -1;
    int funds_ = 0;
    bool gameOver_ = false;
    bool endingSeen_ = false;
    std::vector<std::string> previousMarks_;
    // How often each territory of this stage changed hands, by name.
    std::vector<std::pair<std::string, int>> handovers_;
    std::vector<std::string> notes_;
};

}  // namespace zk
