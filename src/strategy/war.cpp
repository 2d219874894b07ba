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
    waiting_ = Waiting::kNone;
    const bool homeIsPlayers = world_.territories.at(c.currentTerritory).owner == 0;
    const bool targetIsPlayers = world_.territories.at(c.battleTerritory).owner == 0;
    if (homeIsPlayers && !targetIsPlayers) return assaultStep();
    if (!homeIsPlayers && targetIsPlayers) return defenceStep(false);
    if (!homeIsPlayers) return clashStep();
    if (world_.territories.at(c.battleTerritory).isTarget == 1) return stageClearStep();
    return defenceStep(true);
}

WarStep War::acknowledge() {
    const Waiting waiting = waiting_;
    waiting_ = Waiting::kNone;
    switch (waiting) {
        case Waiting::kMoved: completeMove(); return StepOf(WarAsk::kDone);
        case Waiting::kFull: return {};
        case Waiting::kPlundered:
            world_.events().soundEffect(SoundEffect::Critical);
            AddTally(world_.campaign.rebellionChance, kPlunderRebellion);
            conquestState_ = 3;
            return {};
        case Waiting::kStageClear: return clearStage();
        case Waiting::kAlert: alertShown_ = true; return {};
        case Waiting::kInterceptionWon: return endSuccessfulDefence(false);
        case Waiting::kSuppressionWon: return endSuccessfulDefence(true);
        case Waiting::kLost: return loseTerritory();
        default: return {};
    }
}

WarStep War::answer(bool yes) {
    const Waiting waiting = waiting_;
    waiting_ = Waiting::kNone;
    switch (waiting) {
        case Waiting::kNextDefender: return yes ? fightNextDefender() : withdraw();
        case Waiting::kPlunder:
            if (yes) {
                plunderBefore_ = world_.funds.get();
                world_.funds.add(plunderGain_);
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
    if (waiting_ != Waiting::kPicker) return {};
    CampaignState& c = world_.campaign;
    const int a = world_.territories.armyAt(c.battleTerritory, slot);
    if (!world_.armies.exists(a) || world_.armies.at(a).ready != 1) return {};
    waiting_ = Waiting::kNone;
    c.sortieArmySlot = slot;
    return StepOf(WarAsk::kBattle, 1);
}

}  // namespace zk
