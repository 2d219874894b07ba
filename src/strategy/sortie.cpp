// The player's side of the war: sending an army out, the assault on an enemy territory with
// its next defenders, the occupation with or without plunder, and the clearing of the stage.
#include "core/random.h"
#include "strategy/war.h"
#include "world/world.h"

namespace zk {
namespace {

void LeadersDone(World& world, int army) {
    for (int p = 0; p < kPlatoonsPerArmy; ++p) world.generals.setReady(world.armies.leaderAt(army, p), 0);
}

// The funds a plunder brings: the might of the army's leaders times a quarter of the
// territory's levels.
int PlunderOf(const World& world, int army, int t) {
    // The levels are summed and divided before the multiplication, so the fraction is lost early:
    // levels 30, 25 and 28 give 83 / 4 = 20, and a might of 150 then brings 3000. Levels that sum
    // to less than 4 bring nothing.
    const Territory& r = world.territories.at(t);
    return world.armies.sumMightPlus(army) * ((r.development + r.defence + r.research) / 4);
}

// Clamp takes the upper bound before the lower. Stage 3 after 20 turns pays 6000 - 2000 = 4000;
// stage 1 after 20 turns works out at 0 and is lifted to its minimum of 100.
int StageClearBonus(const CampaignState& c) { return Clamp(c.stage * 2000 - c.totalTurns * 100, 9999, c.stage * 100); }

// A yes-or-no over the territory fought for; its line shows the value.
WarStep QuestionOf(std::string_view heading, std::string_view text, std::string_view yes, std::string_view no,
                   int value, int territory) {
    WarStep question = StepOf(WarAsk::Question);
    question.heading = heading;
    question.text = text;
    question.yes = yes;
    question.no = no;
    question.value = value;
    question.territory = territory;
    return question;
}

}  // namespace

WarStep War::sendArmy(int target) {
    CampaignState& c = world_.campaign;
    const int army = world_.territories.armyAt(c.currentTerritory, c.sortieArmySlot);
    if (!world_.armies.exists(army) || !world_.territories.borders(c.currentTerritory, target)) return {};
    // Set before the owner is known, because both outcomes need it: completeMove reads it as the
    // destination, and the assault steps as the territory under attack.
    c.battleTerritory = target;
    if (world_.territories.at(target).owner != 0) {
        LeadersDone(world_, army);
        c.startEngagement();
        c.defeatedArmies = 0;
        // Rewinds the occupation dialogue, so that occupationStep starts from its first state for
        // this assault.
        conquestState_ = 0;
        const int defender = StrongestReadyArmy(world_, target);
        // Slots count from 0, so -1 and not 0 stands for "no defender".
        if (defender == -1) {
            // Nobody stands to fight: the occupation follows on the map without a battle.
            c.engagedArmySlot = 0;
            return StepOf(WarAsk::Nothing, 1);
        }
        c.engagedArmySlot = defender;
        return StepOf(WarAsk::Battle, 1);
    }
    if (world_.territories.armyAt(target, kArmySlots - 1) != 0) {
        return wait(Waiting::Full, MessageOf("すでに７部隊が駐留しています。", 2));
    }
    // The leaders' action is spent here, but the army keeps its old slot until completeMove runs.
    LeadersDone(world_, army);
    return wait(Waiting::Moved, MessageOf("移動しました。", 1));
}

// The army is placed in its new territory before its old slot is emptied, so a failed placement
// leaves it where it stood. Compacting comes last: it may put another army in the slot that
// sortieArmySlot names.
void War::completeMove() {
    CampaignState& c = world_.campaign;
    const int army = world_.territories.armyAt(c.currentTerritory, c.sortieArmySlot);
    if (world_.territories.placeArmy(c.battleTerritory, army) < 0) return;
    world_.territories.setArmyAt(c.currentTerritory, c.sortieArmySlot, 0);
    world_.territories.compactArmies(c.currentTerritory);
}

WarStep War::assaultStep() {
    if (FirstReadyDefender(world_) == -1) return occupationStep();
    WarStep next = QuestionOf("新たな敵が出撃して来た！", "現在", "   戦闘！！   ", "   撤収……   ",
                              world_.campaign.defeatedArmies, world_.campaign.battleTerritory);
    next.label = "部隊撃破";
    return wait(Waiting::NextDefender, next);
}

// Chooses the strongest defender afresh for each battle, as sendArmy does for the first. An empty
// step means that no ready army is left.
WarStep War::fightNextDefender() {
    CampaignState& c = world_.campaign;
    const int defender = StrongestReadyArmy(world_, c.battleTerritory);
    if (defender == -1) return {};
    c.engagedArmySlot = defender;
    return StepOf(WarAsk::Battle, 1);
}

WarStep War::withdraw() {
    CampaignState& c = world_.campaign;
    c.sortieArmySlot = c.engagedArmySlot = c.battleTerritory = c.defeatedArmies = 0;
    c.endEngagement();
    return StepOf(WarAsk::Done, 1);
}

// Steps through the conquest by conquestState_. This function itself makes only the moves 0 to 1
// and 3 to 4; in states 1 and 2 a repeated call shows the same panel again. The sound belongs to
// state 0 so that a repeated question does not replay it.
WarStep War::occupationStep() {
    const CampaignState& c = world_.campaign;
    // The territory being taken stays marked on the map throughout.
    WarStep pause;
    pause.territory = c.battleTerritory;
    switch (conquestState_) {
    case 0:
        world_.events().soundEffect(SoundEffect::Power);
        conquestState_ = 1;
        [[fallthrough]];
    case 1:
        plunderGain_ =
            PlunderOf(world_, world_.territories.armyAt(c.currentTerritory, c.sortieArmySlot), c.battleTerritory);
        return wait(Waiting::Plunder, plunderQuestion());
    case 2: return wait(Waiting::Plundered, plunderedPanel());
    case 3:
        // A frame's pause, so that the click on the panel is not taken again.
        conquestState_ = 4;
        return pause;
    default: return occupy();
    }
}

WarStep War::plunderQuestion() const {
    WarStep question = QuestionOf("防衛部隊殲滅！", "略奪しますか？(増加資金　　)", "  はい  ", " いいえ ",
                                  plunderGain_, world_.campaign.battleTerritory);
    question.yesHelp = "増加資金は部隊にいる武将の総合武力と領地能力に影響します。";
    question.noHelp = "略奪せずに占領するので反乱確率が増加することはありません。";
    return question;
}

// Shows the gain stored when the question was asked instead of working it out again, so question
// and panel name the same sum.
WarStep War::plunderedPanel() const {
    WarStep panel = StepOf(WarAsk::FundsChange);
    panel.text = "略奪した！";
    panel.label = "資金";
    panel.value = plunderGain_;
    panel.before = plunderBefore_;
    panel.territory = world_.campaign.battleTerritory;
    return panel;
}

WarStep War::occupy() {
    CampaignState& c = world_.campaign;
    // Must come before the slots are reset, since conquer is told which army moves in by
    // sortieArmySlot.
    world_.territories.conquer(c.sortieArmySlot);
    c.defeatedArmies = c.sortieArmySlot = c.engagedArmySlot = 0;
    conquestState_ = 0;
    // Taking a target territory returns an empty step and leaves the engagement open; any other
    // conquest ends it here.
    if (world_.territories.at(c.battleTerritory).isTarget == 1) return {};
    c.endEngagement();
    return StepOf(WarAsk::Done, 1);
}

WarStep War::stageClearStep() {
    WarStep clear = StepOf(WarAsk::StageClear);
    clear.heading = "ステージクリア！";
    clear.label = "資金＋";
    clear.value = StageClearBonus(world_.campaign);
    return wait(Waiting::StageClear, clear);
}

// Pays the bonus that stageClearStep only displayed; both work it out from the stage and the turn
// total, so those must not change in between. The held territories are tallied here because
// SetupStage later overwrites the territory table and reads the development tally.
WarStep War::clearStage() {
    CampaignState& c = world_.campaign;
    const int bonus = StageClearBonus(c);
    const bool last = c.stage >= kStageCount;
    // Raised before the next SetupStage, which reads it: from cycle 1 on, shops open with every
    // stock tier.
    if (last) c.cycle = Clamp(c.cycle + 1, CampaignState::kCounterLimit, 0);
    for (int t = 1; t < kTerritoryCount; ++t) {
        const Territory& r = world_.territories.at(t);
        // Owner 0 is the player. Holding territories with development 20, 30 and 25 adds 75 to the
        // income tally and 3 to the territory tally.
        if (r.owner != 0) continue;
        AddTally(c.developmentIncomeTally, r.development);
        AddTally(c.heldTerritoryTally, 1);
    }
    world_.funds.add(bonus);
    c.resumeOrders();
    return StepOf(last ? WarAsk::ToEnding : WarAsk::ToIntermission, 1);
}

}  // namespace zk
