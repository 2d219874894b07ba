#pragma once
// Every general of the game, the player's (1 to 100, 1 being the commander) and the enemy's
// (101 to 292), with the rules of growth and level-up.
#include <array>
#include <cstdint>
#include <string_view>

#include "world/general.h"

namespace zk {

class BlockReader;
class BlockWriter;

class RandomSource;
class World;

// How drawFigure colours a value: red at the cap, yellow within 10 of it.
enum class FigureTone { kStandard, kNearCap, kAtCap };

// The level-up panel's rows: Ｌｖ, ＨＰ, ＭＰ and the six attributes, before and after.
struct LevelUpView {
    static constexpr int kRows = 9;
    int general;
    std::array<int, kRows> before;
    std::array<int, kRows> after;
};

class GeneralTable {
public:
    static constexpr size_t kBlockSize = kGeneralCount * sizeof(General);

    explicit GeneralTable(World& world) : world_(world) {}
    GeneralTable(const GeneralTable&) = delete;
    GeneralTable& operator=(const GeneralTable&) = delete;

    // The record of general g; any index outside 1..292 reads an empty record.
    const General& at(int g) const;
    // The record to change, or nullptr for an index outside 1..292.
    General* find(int g);
    // A slot is in use exactly when the general's maximum HP is not 0.
    bool exists(int g) const { return at(g).maxHp != 0; }

    std::string_view name(int g) const;
    void setName(int g, std::string_view text);

    // Stores the item and has the battle picture repainted. The training weights (191) as
    // accessory also cut his soldiers' HP to their lowered maximum.
    void equip(int g, EquipSlot slot, int item);

    // Stores the skill in slot 0..2, sends away soldiers beyond the capacity the new skill
    // set allows, and records the skill as met.
    void setSkill(int g, int slot, int skill);

    void setReady(int g, int value);
    void setStandbyOrder(int g, int value);

    void clear(int g);  // frees the slot
    void reset();       // new game

    // HP or MP + n within 0..the maximum.
    void healHp(int g, int n);
    void healMp(int g, int n);

    // The potions: + n, up to the cap (where the progress towards the next point is dropped),
    // never below 0 (1 for the maximum HP).
    void raise(int g, Figure figure, int n);

    // Growth, stopped at the maximum level. gain adds to the figure's progress, with a bonus
    // when asked for that is larger the further the general lags behind the stage's reference
    // level; it needs a random draw only then.
    void gainExperience(int g, int n);
    void gain(int g, Figure figure, int n, bool withBonus, RandomSource& random);

    // Makes general g a fresh general of his race at level L: figures, new caps, innate
    // skill, awakening skills and a full platoon within his capacity. Name, race and sex
    // must be set.
    void initFromRace(int g, int level, RandomSource& random);

    // The awakening skill the general is offered on reaching this level, 0 if none.
    int awakeningSkillAt(int g, int level) const;

    FigureTone figureTone(int g, Figure figure, int value) const;

    // Level-up: a general with a level's worth of experience has one to take. levelUpView
    // tells his level and figures before and after it, applyLevelUp makes the change (none
    // without a level-up to take). At the level reached an awakening skill may be offered.
    bool hasLevelUp(int g) const { return at(g).experience >= kExperiencePerLevel; }
    LevelUpView levelUpView(int g) const;
    void applyLevelUp(int g);
    // Only the level reached counts: a general who jumps over an awakening level in one
    // level-up is not offered that level's skill. 0 when none is offered.
    int awakeningOffer(int g) const { return awakeningSkillAt(g, at(g).level); }

    // The 39848-byte block of all 293 records. After a read the picture loader must run.
    // The records of a loaded game replace these.
    void takeRecordsOf(const GeneralTable& loaded) { generals_ = loaded.generals_; }
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

private:
    int growthRoll(const General& g, RandomSource& random) const;

    World& world_;
    std::array<General, kGeneralCount> generals_{};
};

}  // namespace zk
