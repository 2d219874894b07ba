/*
 * Checks the save format from several sides: the exact bytes of the current version, the loading
 * of older ones, the refusal of damaged or wrongly sized files, and games played by the rules. The
 * round trips write a world with WriteSavedGame, read it with ReadSavedGame, put the result into a
 * fresh World with TakeOverLoadedGame and write that again, since equal bytes show that nothing
 * the file holds was lost. SaveFileTest works on the fixed played world, while GamesOfTheRulesTest
 * makes its own and plays it on from stage to stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "save_file_fixture.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "strategy/territory_commands.h"
#include "strategy/turn_flow.h"
#include "world/stage_template.h"
#include "world/world_invariants.h"

namespace zk::test {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

template <typename Block>
std::vector<uint8_t> BytesOf(const Block& block) {
    return Bytes(BlockOf(block));
}

std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
    return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

class SaveFileTest : public SavedWorldTest {
protected:
    std::vector<uint8_t> olderFile(int version) const { return OlderFile(world, file(), version); }
};

TEST_F(SaveFileTest, AFileHoldsTheHeaderThenTheBlocksInTheirOrder) {
    const std::vector<uint8_t> bytes = file();
    ASSERT_EQ(bytes.size(), kSaveFileSize);
    // clang-format off
    const struct {
        // Stage, turn and enemy level each stand in the header twice, at 28 and 40, 32 and 48, 24
        // and 116. The fixture's counters begin with 11 at offset 60 and follow each other in
        // steps of four bytes, which puts 18 at 60 + 7 * 4 = 88 and 23 at 108.
        size_t offset;
        int32_t value;
    } ints[] = {{0, 256}, {4, 1}, {24, 4}, {28, 3}, {32, 17}, {36, 1}, {40, 3}, {44, 2}, {48, 17}, {52, 120},
                {56, 3}, {60, 11}, {at::kSaveCount, 18}, {108, 23}, {112, 0}, {116, 4}};
    // clang-format on
    for (const auto& i : ints) EXPECT_EQ(IntAt(bytes, i.offset), i.value) << "at " << i.offset;
    const std::string name = "アルス";
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 8 + static_cast<std::ptrdiff_t>(name.size())), name);
    EXPECT_EQ(bytes[8 + name.size()], 0);
    EXPECT_EQ(bytes[23], 12);      // the commander's level
    EXPECT_EQ(bytes[120 + 7], 2);  // bonus stock row 7
    EXPECT_EQ(bytes[120 + 5], 1);
    // The rest of the header is zero up to the territories: 171 + 260 = 431.
    EXPECT_EQ(Slice(bytes, 171, 260), std::vector<uint8_t>(260, 0));

    EXPECT_EQ(Slice(bytes, at::kTerritories, 3608), BytesOf(world.territories));
    EXPECT_EQ(Slice(bytes, at::kArmies, 3744), BytesOf(world.armies));
    EXPECT_EQ(Slice(bytes, at::kGenerals, 39848), BytesOf(world.generals));
    EXPECT_EQ(Slice(bytes, at::kSoldiers, 27550), BytesOf(world.soldiers));
    EXPECT_EQ(Slice(bytes, at::kItems, 300), BytesOf(world.items));
    EXPECT_EQ(Slice(bytes, at::kDiscoveries, 1480), BytesOf(world.discoveries));
    // The length is given because the literal holds zero bytes, and a plain C string would end at
    // the first. The twelve bytes are the switches 0, 1 and 0 as four-byte ints, lowest byte
    // first.
    EXPECT_EQ(Slice(bytes, at::kSound, 12), Bytes(std::string("\0\0\0\0\1\0\0\0\0\0\0\0", 12)));
    EXPECT_EQ(IntAt(bytes, at::kFunds), 12345);
}

TEST_F(SaveFileTest, ALoadedGameWritesTheSameFileAgain) {
    const std::vector<uint8_t> bytes = file();
    const auto loaded = ReadSavedGame(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->summary.version, 256);
    EXPECT_EQ(loaded->summary.stage, 3);
    EXPECT_EQ(loaded->summary.level, 12);

    World fresh;
    // Both are set to values that taking over a loaded game must clear, so the zeros checked below
    // cannot come from a world that had them already.
    fresh.campaign.engagementPhase = 1;
    fresh.campaign.battleTerritory = 4;
    StoredSettings freshSettings;
    TakeOverLoadedGame(fresh, freshSettings, *loaded, 0);
    EXPECT_EQ(WriteSavedGame(fresh, freshSettings), bytes);
    EXPECT_EQ(freshSettings.values, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(fresh.campaign.commandPhase, 1);
    EXPECT_EQ(fresh.campaign.engagementPhase, 0);
    EXPECT_EQ(fresh.campaign.battleTerritory, 0);
    EXPECT_EQ(fresh.items.countOf(1), 12);
    EXPECT_TRUE(fresh.discoveries.isSkillKnown(9));
}

TEST_F(SaveFileTest, OlderVersionsLoadAndAreWrittenAsTheCurrentOne) {
    const std::vector<uint8_t> current = file();
    for (int version : {251, 252, 253, 254, 255}) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> older = olderFile(version);
        EXPECT_EQ(older.size(), SaveFileSize(version));
        const auto loaded = ReadSavedGame(older);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->summary.version, version);

        World fresh;
        StoredSettings freshSettings;
        freshSettings.values = {1, 0, 1};
        TakeOverLoadedGame(fresh, freshSettings, *loaded, 0);
        // Before 255 the file has no sound settings and those in force stay.
        const std::array<int32_t, 3> expected = version >= 255 ? settings.values : freshSettings.values;
        EXPECT_EQ(freshSettings.values, expected);
        // The switches are made equal to the saved ones, so that the comparison of whole files
        // below does not depend on whether this version stored them.
        freshSettings.values = settings.values;
        std::vector<uint8_t> again = WriteSavedGame(fresh, freshSettings);
        if (version <= kLastOldArmyFormat) {
            // The old records carry no formation; every record gets the starting one.
            for (int a = 1; a < kArmyCount; ++a) {
                const Army& was = world.armies.at(a);
                const Army& is = fresh.armies.at(a);
                EXPECT_EQ(is.name, was.name);
                EXPECT_EQ(is.leaders, was.leaders);
                EXPECT_EQ(is.originalLeaders, was.originalLeaders);
                EXPECT_EQ(is.ready, was.ready);
                EXPECT_EQ(is.armyPosition, 1);
            }
            const std::vector<uint8_t> armies = Slice(current, at::kArmies, ArmyTable::kBlockSize);
            // The loop has compared the old fields one by one, so the current army block is laid
            // over the rewritten one and the rest of the file can be compared whole.
            std::copy(armies.begin(), armies.end(), again.begin() + static_cast<std::ptrdiff_t>(at::kArmies));
        }
        EXPECT_EQ(again, current);
    }
    // A full file has 76977 bytes. Without the 12 of the sound settings 76965 remain, and the
    // shorter army records of version 251 take away another 576.
    EXPECT_EQ(SaveFileSize(251), 76389u);
    EXPECT_EQ(SaveFileSize(254), 76965u);
}

TEST_F(SaveFileTest, DamagedFilesAreRefused) {
    struct Case {
        const char* label;
        size_t offset;  // of an int, or of a byte when byte is set
        int32_t value;
        bool byte = false;
    };
    const size_t territory2 = at::kTerritories + 2 * sizeof(Territory);
    const size_t army1 = at::kArmies + 1 * sizeof(Army);
    // Values just outside their range stand beside copies that disagree and a length that does not
    // fit the version. Turn 16 at offset 48, for instance, is a possible turn by itself but
    // differs from the 17 at offset 32.
    const Case cases[] = {
        {"version 250", 0, 250},
        {"version 257", 0, 257},
        {"version 254 at full length", 0, 254},
        {"autosave 2", 4, 2},
        {"enemy level 0", 24, 0},
        {"enemy level 6", 24, 6},
        {"stage 0", 28, 0},
        {"stage 6", 28, 6},
        {"turn -1", 32, -1},
        {"current territory 11", 36, 11},
        {"second stage differs", 40, 2},
        {"cycle -1", 44, -1},
        {"second turn differs", 48, 16},
        {"second enemy level differs", 116, 3},
        {"territory owner 8", territory2 + 20, 8, true},
        {"territory kind 4", territory2 + 18, 4, true},
        {"terrain 5", territory2 + 19, 5, true},
        {"territory army 72", territory2 + 248, 72},
        {"territory army -1", territory2 + 252, -1},
        {"army leader 293", army1 + 16 + 4, 293},
        {"army leader -1", army1 + 16, -1},
        {"army original leader 300", army1 + 28, 300},
        {"army shape 3", army1 + 40, 3, true},
        {"army position 2", army1 + 41, 2, true},
        {"general race 7", at::kGenerals + 5 * sizeof(General) + 52, 7, true},
        {"item count 0", at::kItems + 1, 0, true},
        {"item in the wrong list", at::kItems + 60, 21, true},
        {"discovery flag 2", at::kDiscoveries + 40, 2},
        {"sound switch 2", at::kSound + 4, 2},
        {"funds -1", at::kFunds, -1},
        {"funds 100000", at::kFunds, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<uint8_t> bytes = file();
        if (c.byte)
            bytes[c.offset] = static_cast<uint8_t>(c.value);
        else
            PutInt(bytes, c.offset, c.value);
        // Items lie as pairs of number and count. A count of 1 leaves the item's place in the list
        // as the ground for refusal, and not an empty count.
        if (std::string(c.label) == "item in the wrong list") bytes[at::kItems + 61] = 1;
        EXPECT_FALSE(ReadSavedGame(bytes));
    }
}

TEST_F(SaveFileTest, FilesOfTheWrongLengthAreRefused) {
    const std::vector<uint8_t> whole = file();
    // These take in an empty file, one too short even for the version, and cuts on both sides of
    // the header's end. The loop below adds cuts at block borders, where everything read so far is
    // whole.
    std::vector<size_t> lengths = {0, 3, kSaveHeaderSize - 1, kSaveHeaderSize, kSaveFileSize - 1, kSaveFileSize + 1};
    for (size_t boundary :
         {at::kArmies, at::kGenerals, at::kSoldiers, at::kItems, at::kDiscoveries, at::kSound, at::kFunds})
        lengths.push_back(boundary);
    for (size_t length : lengths) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> bytes = whole;
        bytes.resize(length);
        EXPECT_FALSE(ReadSavedGame(bytes));
    }
    // The right length depends on the version in the file: one byte more than version 251 needs is
    // refused, though the file is still shorter than a current one.
    std::vector<uint8_t> old = olderFile(251);
    old.push_back(0);
    EXPECT_FALSE(ReadSavedGame(old));
}

// Whatever a file holds, a game taken from it can be saved and loaded again.
TEST_F(SaveFileTest, EveryAcceptedFileGivesAGameThatSavesAndLoadsAgain) {
    const std::vector<uint8_t> whole = file();
    int accepted = 0;
    // Steps of 173 keep the run short, 445 offsets with two values each, and being odd they fall
    // on different bytes of four-byte values in turn.
    for (size_t offset = 0; offset < whole.size(); offset += 173) {
        for (uint8_t value : {uint8_t{0x02}, uint8_t{0xFF}}) {
            std::vector<uint8_t> bytes = whole;
            bytes[offset] = value;
            const auto loaded = ReadSavedGame(bytes);
            if (!loaded) continue;
            ++accepted;
            World fresh;
            StoredSettings freshSettings;
            TakeOverLoadedGame(fresh, freshSettings, *loaded, 0);
            ASSERT_TRUE(ReadSavedGame(WriteSavedGame(fresh, freshSettings)))
                << "byte " << offset << " = " << int{value};
        }
    }
    // Without this the test would pass even if every changed file were refused.
    EXPECT_GT(accepted, 0);
}

// Games as the rules make them, from a new game to every stage of the second cycle at the
// strongest enemies, and their files as every version wrote them.
class GamesOfTheRulesTest : public WorldTest {
protected:
    // A new game as the prologue leaves it.
    void startNewGame() {
        world.startNewGame(0);
        CreateGeneral(world, random, RandomDraft(random, true), Posting::kCommander, 1, 1);
        SetupStage(world, random, 1);
    }

    // Turns of the pass in which every army of the player raises its territory's levels to
    // their caps, the enemy's armies stand and rebels go home.
    void playTurns(int turns) {
        CampaignState& c = world.campaign;
        const int endTurn = c.turn + turns;
        // The step limit turns a pass that never reaches endTurn into a failure of the check below
        // rather than a hang.
        for (int step = 0; step < 5000 && c.turn < endTurn; ++step) {
            switch (AdvanceTerritory(world, random)) {
            case TurnStep::kEnemyArmyActs: standEnemyArmy(); break;
            case TurnStep::kPlayerCommands:
                raiseLevels();
                EndTerritoryOrders(world);
                break;
            case TurnStep::kRebellion:
                // The army is deleted by the number in intruderArmy, so that is cleared only
                // afterwards. With the phase back at 0 as well, no engagement is left under way
                // when the pass goes on.
                world.armies.deleteArmy(c.intruderArmy);
                c.intruderArmy = 0;
                c.engagementPhase = 0;
                break;
            default: break;
            }
        }
        ASSERT_EQ(c.turn, endTurn);
    }

    // The game's file, as every version wrote it, loads; the loaded game writes the file again.
    void expectEveryVersionLoads(const std::string& when) {
        SCOPED_TRACE(when);
        // Checked first, so that a world already inconsistent is reported as such and not as a
        // failure to load.
        ASSERT_EQ(BrokenInvariant(world), "");
        const std::vector<uint8_t> current = WriteSavedGame(world, settings);
        for (int version = kOldestSaveVersion; version <= kSaveVersion; ++version) {
            SCOPED_TRACE(version);
            const auto loaded = ReadSavedGame(OlderFile(world, current, version));
            ASSERT_TRUE(loaded);
            World again;
            StoredSettings ignored;
            TakeOverLoadedGame(again, ignored, *loaded, 0);
            // The oldest files carry no formations, which a loaded game starts afresh.
            if (version > kLastOldArmyFormat) {
                // Both files are written with the fixture's settings and not the loaded ones, so
                // versions without sound settings can match as well.
                EXPECT_EQ(WriteSavedGame(again, settings), current);
            }
        }
    }

    int highestEnemyLevel() const {
        int highest = 0;
        for (int g = kLastPlayerGeneral + 1; g < kGeneralCount; ++g)
            if (world.generals.exists(g)) highest = std::max<int>(highest, world.generals.at(g).level);
        return highest;
    }

    StoredSettings settings;

private:
    void standEnemyArmy() {
        const int a = world.territories.armyAt(world.campaign.currentTerritory, world.campaign.engagedArmySlot);
        for (int p = 0; p < kPlatoonsPerArmy; ++p) world.generals.setReady(world.armies.leaderAt(a, p), 0);
    }

    void raiseLevels() {
        const int t = world.campaign.currentTerritory;
        // The loop ends at the first empty slot, so it counts on a territory's armies standing in
        // its slots without gaps.
        for (int slot = 0; slot < kArmySlots && world.territories.armyAt(t, slot) != 0; ++slot) {
            const Workers workers{world.territories.armyAt(t, slot), true, 0};
            // LevelRoom is worked out anew for each call, so a second army is given only the room
            // that the first has left.
            for (TerritoryLevel level :
                 {TerritoryLevel::kDevelopment, TerritoryLevel::kDefence, TerritoryLevel::kResearch})
                RaiseLevel(world, random, t, level, workers, LevelRoom(world, t, level));
        }
    }
};

TEST_F(GamesOfTheRulesTest, EveryStageOfEveryCycleLoadsFromEveryVersion) {
    startNewGame();
    expectEveryVersionLoads("a new game");
    playTurns(3);
    expectEveryVersionLoads("stage 1 three turns on");
    for (int enemyLevel : {4, 5}) {
        // cycle counts from 0, so 1 is the second cycle, as the label says. The same world goes on
        // through both enemy levels, and SetupStage builds each stage on what the one before left.
        world.campaign.cycle = 1;
        world.campaign.enemyLevel = enemyLevel;
        for (int stage = 1; stage <= kStageCount; ++stage) {
            const std::string when =
                "cycle 2, enemy level " + std::to_string(enemyLevel) + ", stage " + std::to_string(stage);
            SetupStage(world, random, stage);
            EXPECT_EQ(highestEnemyLevel(), EnemyGeneralLevel(enemyLevel, stage)) << when;
            expectEveryVersionLoads(when);
            playTurns(2);
            expectEveryVersionLoads(when + ", two turns on");
        }
    }
}

// Levels 1 to 5 are the valid ones, and a level beyond them gives an empty text. The blank after
// ON makes it as long as OFF.
TEST(SlotLineWords, EnemyLevelsAndAutosave) {
    EXPECT_EQ(EnemyLevelWord(1), "初敵");
    EXPECT_EQ(EnemyLevelWord(3), "中敵");
    EXPECT_EQ(EnemyLevelWord(5), "極敵");
    EXPECT_EQ(EnemyLevelWord(6), "");
    EXPECT_EQ(AutosaveWord(0), "オートセーブ/OFF");
    EXPECT_EQ(AutosaveWord(1), "オートセーブ/ON ");
}

}  // namespace
}  // namespace zk::test
