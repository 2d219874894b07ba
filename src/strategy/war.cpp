/*
 * Decides which step of an engagement comes next and takes the player's replies. step() picks a
 * branch from the owners of the current and the battle territory; waiting_ remembers what was
 * asked, and acknowledge(), answer() or pickArmy() carries on from it. conquestState_ keeps the
 * progress of a conquest between calls.
 */
#include "strategy/war.h"

#include "world/world.h"

namespace zk {

int FirstReadyDefender(const World& world) {
    const int t = world.campaign.battleTerritory;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        if (world.armies.exists(a) && world.armies.at(a).ready == 1) return slot;
    }
    return -1;
}

int StrongestReadyArmy(const World& world, int t) {
    int best = -1;
    int most = 0;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        if (!world.armies.exists(a) || world.armies.at(a).ready != 1) continue;
        const int soldiers = world.armies.soldierTotal(a);
        if (best == -1 || soldiers >= most) {
            best = slot;
            most = soldiers;
        }
    }
    return best;
}

WarStep War::wait(Waiting waiting, WarStep step) {
    waiting_ = waiting;
    return step;
}

WarStep War::step() {
    const CampaignState& c = world_.campaign;
    // A question still unanswered lapses here, so the branch below has to ask again.
    waiting_ = Waiting::None;
    const bool homeIsPlayers = world_.territories.at(c.currentTerritory).owner == 0;
    const bool targetIsPlayers = world_.territories.at(c.battleTerritory).owner == 0;
    if (homeIsPlayers && !targetIsPlayers) return assaultStep();
    if (!homeIsPlayers && targetIsPlayers) return defenceStep(false);
    if (!homeIsPlayers) return clashStep();
    // Both territories are the player's here: holding the target means the stage is won, otherwise
    // it is a rebellion.
    if (world_.territories.at(c.battleTerritory).isTarget == 1) return stageClearStep();
    return defenceStep(true);
}

WarStep War::acknowledge() {
    // Copied and cleared before the switch, so a second click finds None and does nothing, while a
    // case can still set a new wait.
    const Waiting waiting = waiting_;
    waiting_ = Waiting::None;
    switch (waiting) {
    case Waiting::Moved: completeMove(); return StepOf(WarAsk::Done);
    case Waiting::Full: return {};
    case Waiting::Plundered:
        world_.events().soundEffect(SoundEffect::Critical);
        // Rebellion grows more likely only once the gain panel is clicked away; a refused plunder
        // reaches state 3 without this.
        AddTally(world_.campaign.rebellionChance, kPlunderRebellion);
        conquestState_ = 3;
        return {};
    case Waiting::StageClear: return clearStage();
    case Waiting::Alert: alertShown_ = true; return {};
    case Waiting::InterceptionWon: return endSuccessfulDefence(false);
    case Waiting::SuppressionWon: return endSuccessfulDefence(true);
    case Waiting::Lost: return loseTerritory();
    default: return {};
    }
}

WarStep War::answer(bool yes) {
    const Waiting waiting = waiting_;
    waiting_ = Waiting::None;
    switch (waiting) {
    case Waiting::NextDefender: return yes ? fightNextDefender() : withdraw();
    case Waiting::Plunder:
        if (yes) {
            plunderBefore_ = world_.funds.get();
            world_.funds.add(plunderGain_);
            // Measured from the funds, so it is the sum really received even if add() took less
            // than offered.
            plunderGain_ = world_.funds.get() - plunderBefore_;
            world_.events().soundEffect(SoundEffect::Power);
            conquestState_ = 2;
        } else {
            world_.events().soundEffect(SoundEffect::Critical);
            conquestState_ = 3;
        }
        return {};
    default: return {};
    }
}

WarStep War::pickArmy(int slot) {
    if (waiting_ != Waiting::Picker) return {};
    CampaignState& c = world_.campaign;
    const int a = world_.territories.armyAt(c.battleTerritory, slot);
    // A failed pick leaves waiting_ alone, so the picker stays open for another.
    if (!world_.armies.exists(a) || world_.armies.at(a).ready != 1) return {};
    waiting_ = Waiting::None;
    c.sortieArmySlot = slot;
    return StepOf(WarAsk::Battle, 1);
}

// These match the member initialisers in the class; new state that outlives a call belongs here
// too.
void War::forget() {
    waiting_ = Waiting::None;
    conquestState_ = 0;
    plunderBefore_ = 0;
    plunderGain_ = 0;
    alertShown_ = false;
    clashFrame_ = -1;
}

}  // namespace zk
