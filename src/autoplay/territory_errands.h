#pragma once
// The errands of a territory: at each stop of its pass over the world map, the automatic
// player runs the stop's plan, command by command (gear, the march, the home castle's defence,
// hires, the territory's levels, soldiers), picks the army each errand is run by, sets the
// amount it buys, and chooses where an army marches.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/army_rows.h"
#include "autoplay/errand.h"
#include "autoplay/map_memory.h"
#include "autoplay/outfitter.h"
#include "autoplay/player_hand.h"
#include "autoplay/seen_screen.h"
#include "autoplay/tallies.h"

namespace zk {

class TerritoryErrands {
public:
    TerritoryErrands(PlayerHand& hand, MapMemory& map, const Tallies& tallies)
        : hand_(hand), map_(map), tallies_(tallies), outfitter_(hand) {}

    // One screen of an errand each; true when it recognised the screen and chose what to do.
    bool playStop(const SeenScreen& screen);
    bool playPicker(const SeenScreen& screen);
    bool playAmount(const SeenScreen& screen);
    bool playTarget(const SeenScreen& screen);
    bool playDefence(const SeenScreen& screen);
    bool playEquip(const SeenScreen& screen) { return outfitter_.play(screen, run_); }

    // The commander's own army carries his name.
    void noteCommander(const std::string& name) { commanderName_ = name; }
    // Backing out of the errand, back to the map.
    void abandon() { run_.abandoned = true; }
    bool abandoned() const { return run_.abandoned; }
    // The castle of the last march.
    MapPlace marchTarget() const { return target_; }
    // The last march was refused: the territory holds seven armies already.
    void noteTargetFull() { fullTargets_.push_back(target_); }

private:
    // The amount panel's spinner and what it has done of the amount so far.
    struct AmountSteps {
        int lastStep = 0;          // the spinner digit clicked last, 10 or 1; 0 after a step back
        bool onlyOnes = false;     // tens were too dear
        bool steppedBack = false;  // the last step was too dear and has been taken back
        bool confirmed = false;    // an amount panel that comes back after its confirmation refused it
        int amountBefore = -1;
    };

    bool isCommanders(const ArmyRow& row) const;
    // What the errand picks of the row: the whole army, or for the work one general can do
    // alone, a platoon whose general has not worked yet; null when neither.
    const SeenButton* pickOf(const ArmyRow& row) const;
    // The most soldiers each army has shown when armies were picked to march, by name.
    void notePeaks(const std::vector<ArmyRow>& rows);
    int peakOf(const ArmyRow& row) const;
    // The army the errand is run by, or null when none should go.
    const ArmyRow* chooseArmy(const std::vector<ArmyRow>& rows) const;

    PlayerHand& hand_;
    MapMemory& map_;
    const Tallies& tallies_;
    Outfitter outfitter_;

    // The stop the pass is at, and how far its plan has come.
    std::string stopKey_;
    std::string leftStopKey_;  // the stop whose orders were ended last
    int leftStopWaits_ = 0;
    int stopStep_ = 0;
    int stepRepeats_ = 0;  // times the errand of this step has been run at this stop
    ErrandRun run_;
    AmountSteps amount_;

    std::string commanderName_;  // whose army is the commander's own
    std::string commanderStop_;  // the territory it was last seen in
    std::vector<std::pair<std::string, int>> armyPeaks_;

    MapPlace target_{};                   // the castle of the last march
    std::vector<MapPlace> fullTargets_;   // own castles found full at this stop
    std::optional<MapPlace> stopTarget_;  // where this stop's first army marched
};

}  // namespace zk
