#pragma once
#include <array>
#include <cstdint>

namespace zk {

// Where the running game stands: stage, turn, tallies, and the values through which the
// world map, the enemy turn and the battle hand an engagement to one another.
struct CampaignState {
    // Ceiling of the turn counters and of the cleared-cycle count.
    static constexpr int kCounterLimit = 9999;
    // Ceiling of the tallies the bonus screen reads, and of the rebellion chance (hundredths
    // of a percent).
    static constexpr int kTallyLimit = 10000;
    static constexpr int kBonusRows = 51;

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
    std::array<int8_t, kBonusRows> bonusStock{};

    // Values of the turn and engagement in progress, never saved. The three phase values are
    // moved only through the operations below.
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

    // The turn's phase. The player gives orders to the current territory until " 次領へ "; the
    // pass moves on meanwhile only while no engagement waits and the commander stands.
    bool givingOrders() const { return commandPhase != 0; }
    void startOrders() { commandPhase = 1; }
    void endOrders() { commandPhase = 0; }
    // A sortie, an invasion, a rebellion or an enemy clash waits to be resolved.
    bool engagementOpen() const { return engagementPhase != 0; }
    void startEngagement() { engagementPhase = 1; }
    void endEngagement() { engagementPhase = 0; }
    // The commander has fallen: only the game-over message runs.
    bool isGameOver() const { return gameOver != 0; }
    void declareGameOver() { gameOver = 1; }
    // Orders with no engagement: how a new game, a load, the title and a cleared stage resume.
    void resumeOrders() {
        startOrders();
        endEngagement();
    }
    // The game-over message has been read: the next game starts from orders.
    void closeGameOver() {
        resumeOrders();
        gameOver = 0;
    }

    // The values a game started from the title screen begins with. Values not named here keep
    // what they held; the tallies are cleared by the stage-1 setup that follows.
    void startNewGame(int slot);
};

// How often each bonus row may be taken in a fresh game: five of everything, but only one of
// the last, strongest item of each block.
std::array<int8_t, CampaignState::kBonusRows> NewGameBonusStock();

// Adds to one of the bonus tallies, the dismissal count or the rebellion chance, keeping it
// within 0..10000.
void AddTally(int32_t& tally, int delta);

}  // namespace zk
