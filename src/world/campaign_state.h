#pragma once
#include <array>
#include <cstdint>

namespace zk {

// Where the running game stands: stage, turn, tallies, and the values through which the
// world map, the enemy turn and the battle hand an engagement to one another.
struct CampaignState {
    // Saved values.
    int32_t stage = 0;
    int32_t stageCopy = 0;
    int32_t turn = 0;
    int32_t totalTurns = 0;
    int32_t cycle = 0;
    int32_t enemyLevel = 0;
    int32_t autosave = 0;
    int32_t saveSlot = 0;
    int32_t saveCount = 0;
    int32_t rebellionChance = 0;
    int32_t pastDevelopmentIncome = 0;
    int32_t developmentIncomeTally = 0;
    int32_t heldTerritoryTally = 0;
    int32_t developCount = 0;
    int32_t defendCount = 0;
    int32_t researchCount = 0;
    int32_t conscriptCount = 0;
    int32_t hireLevelTally = 0;
    int32_t fieldedGeneralTally = 0;
    int32_t conquestPlatoonTally = 0;
    int32_t dismissalCount = 0;
    int32_t currentTerritory = 0;
    std::array<int8_t, 51> bonusStock{};

    // Values of the turn and engagement in progress, never saved.
    int32_t commandPhase = 0;
    int32_t engagementPhase = 0;
    int32_t interceptionWon = 0;
    int32_t suppressionWon = 0;
    int32_t gameOver = 0;
    int32_t battleTerritory = 0;
    int32_t sortieArmySlot = 0;
    int32_t engagedArmySlot = 0;
    int32_t defeatedArmies = 0;
    int32_t intruderArmy = 0;
};

}  // namespace zk
