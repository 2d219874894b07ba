/*
 * Turns successive frames of screen text into running counts and a log of notes. One path compares
 * the marks on a frame with those of the frame before, so a mark that stays up counts once; the
 * other reads the stage, turn and funds from numbers beside their labels. Setting up a stage
 * clears the turn and the handover counts, while the totals carry on across stages. The notes pile
 * up until they are taken, which empties the list.
 */
#include "autoplay/tallies.h"

#include <algorithm>

namespace zk {
namespace {

constexpr const char* kStageClear = "ステージクリア！";
constexpr const char* kTaken = "防衛部隊殲滅！";
constexpr const char* kLost = "占領された…";
constexpr const char* kGameOver = "GameOver";
constexpr const char* kFull = "すでに７部隊が駐留しています。";

}  // namespace

NewMarks Tallies::countMarks(const SeenScreen& screen) {
    std::vector<std::string> marks;
    for (const char* mark :
         {kStageClear, kBattleWonMark, kBattleLostMark, kTaken, kLost, kGameOver, kEndingBanner, kFull}) {
        if (screen.showsPart(mark)) marks.emplace_back(mark);
    }
    auto appeared = [&](const char* mark) {
        // Compares text, not pointers: a mark has appeared when it is in this frame's list but not
        // in the last one's.
        return std::find(marks.begin(), marks.end(), mark) != marks.end() &&
               std::find(previousMarks_.begin(), previousMarks_.end(), mark) == previousMarks_.end();
    };
    const std::string where = "cycle " + std::to_string(tally_.cycle) + " stage " + std::to_string(tally_.stage);
    NewMarks news;
    if (appeared(kBattleWonMark)) {
        ++tally_.battlesWon;
        note("battle won (" + where + ")");
    }
    if (appeared(kBattleLostMark)) {
        ++tally_.battlesLost;
        note("battle lost (" + where + ")");
    }
    if (appeared(kTaken)) {
        news.taken = true;
        note("territory taken (" + where + ")");
    }
    if (appeared(kLost)) {
        news.lost = true;
        note("territory lost (" + where + ")");
    }
    news.full = appeared(kFull);
    if (appeared(kStageClear)) {
        ++tally_.stagesCleared;
        note("stage cleared (" + where + ", turn " + std::to_string(turn_) + ")");
    }
    if (appeared(kGameOver)) {
        gameOver_ = true;
        note("game over (" + where + ", turn " + std::to_string(turn_) + ")");
    }
    if (appeared(kEndingBanner)) {
        endingSeen_ = true;
        note("ending reached after cycle " + std::to_string(tally_.cycle));
    }
    // Replaced even when no mark is showing, so a mark that vanishes for a frame and returns
    // counts as new.
    previousMarks_ = std::move(marks);
    return news;
}

bool Tallies::readStageAndTurn(const SeenScreen& screen) {
    // A stage is set up when the formation screen between stages names it, or when the map
    // first opens after the prologue.
    int stage = 0;
    const SeenText* stageLabel = screen.text("Stage");
    if (screen.shows("編制画面") && stageLabel != nullptr) stage = screen.numberLeftOf(*stageLabel, 0);
    const SeenText* turnLabel = screen.text("TURN");
    // Works once at most: from then on the stage is no longer 0, and just the formation screen can
    // change it.
    if (stage == 0 && tally_.stage == 0 && turnLabel != nullptr) stage = 1;
    const bool setUp = stage != 0 && stage != tally_.stage;
    if (setUp) {
        // A stage number that falls means the game began again: from stage 5 to stage 1, cycle 1
        // becomes 2.
        if (stage < tally_.stage) ++tally_.cycle;
        tally_.stage = stage;
        // No turn matches -1, so the new stage's first turn counts even if it bears the number
        // last read.
        turn_ = -1;
        tally_.turnsInStage = 0;
        handovers_.clear();
        note("stage " + std::to_string(stage) + " set up (cycle " + std::to_string(tally_.cycle) + ")");
    }
    if (turnLabel != nullptr) {
        // An unreadable number falls back to the turn already known, so nothing is counted.
        const int turn = screen.numberLeftOf(*turnLabel, turn_);
        if (turn != turn_) {
            ++tally_.turns;
            ++tally_.turnsInStage;
            turn_ = turn;
            tally_.turn = turn;
        }
        if (const SeenText* funds = screen.textOnRow(*turnLabel, "資金")) funds_ = screen.numberRightOf(*funds, funds_);
    }
    return setUp;
}

void Tallies::countHandover(const std::string& territory) {
    for (auto& [seen, count] : handovers_) {
        if (seen == territory) {
            ++count;
            return;
        }
    }
    handovers_.emplace_back(territory, 1);
}

bool Tallies::reached(const AutoplayGoal& goal) const {
    switch (goal.kind) {
    // Holds during the first cycle alone, since stage numbers start over in later ones.
    case AutoplayGoal::Kind::Stage: return tally_.cycle == 1 && tally_.stage >= goal.value;
    case AutoplayGoal::Kind::Ending: return endingSeen_;
    case AutoplayGoal::Kind::Cycle: return tally_.cycle >= goal.value && tally_.stage >= 1;
    case AutoplayGoal::Kind::Turns: return tally_.turns >= goal.value;
    }
    return false;
}

std::string Tallies::busiestTerritories() const {
    std::vector<std::pair<std::string, int>> busiest = handovers_;
    // Stable, so territories with equal counts stay in the order they first changed hands.
    std::stable_sort(busiest.begin(), busiest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    constexpr size_t kNamed = 3;
    std::string out;
    for (size_t i = 0; i < busiest.size() && i < kNamed; ++i)
        out += (i == 0 ? "" : ", ") + busiest[i].first + " " + std::to_string(busiest[i].second);
    return out.empty() ? "none" : out;
}

std::vector<std::string> Tallies::takeNotes() {
    std::vector<std::string> out;
    out.swap(notes_);
    return out;
}

}  // namespace zk
