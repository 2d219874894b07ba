/*
 * Turns a draft into one of the player's generals and finds him a place in the war. CreateGeneral
 * makes all its checks first, then writes the record, the soldiers and the army in turn, with the
 * standby list as the last resort. It tests a posting with the same predicates that are exposed
 * for offering one, so an offer and its confirmation follow one rule. The name helpers edit the
 * draft's Shift-JIS text by whole characters.
 */
#include "strategy/general_creation.h"

#include <cstdint>

#include "core/random.h"
#include "core/sjis.h"
#include "strategy/random_names.h"
#include "strategy/standby_list.h"
#include "world/race_catalogue.h"
#include "world/record_text.h"
#include "world/world.h"

namespace zk {
namespace {

constexpr int kStartingWeapon = 21;
constexpr int kStartingArmour = 141;
constexpr int kCommandersAccessory = 183;
constexpr int kLastArmySlot = kArmySlots - 1;
constexpr int kLastPlatoon = kPlatoonsPerArmy - 1;

int FreePlayerGeneral(const World& world) {
    for (int g = 1; g <= kLastPlayerGeneral; ++g) {
        if (!world.generals.exists(g)) return g;
    }
    return 0;
}

bool LeadsPlatoon(const World& world, int g) {
    for (int a = 1; a < kArmyCount; ++a) {
        for (int p = 0; p < kPlatoonsPerArmy; ++p) {
            if (world.armies.leaderAt(a, p) == g) return true;
        }
    }
    return false;
}

bool CanPost(const World& world, Posting posting, int army) {
    switch (posting) {
    case Posting::kCommander: return true;
    case Posting::kNewArmy: return CanPostToTerritory(world);
    case Posting::kJoinArmy: return CanJoinArmy(world, army);
    }
    return false;
}

}  // namespace

bool AppendNameCharacter(std::string& name, std::string_view character) {
    // A character goes in whole or not at all: at 13 bytes a Latin letter still fits, while a
    // two-byte kana would make 15 and is refused.
    if (name.size() >= kNameBytes || name.size() + character.size() > kNameBytes) return false;
    name += character;
    return true;
}

// Walks the character starts and cuts at the last one. A kana followed by "A" has starts 0 and 2,
// so two bytes remain; an empty name stays empty.
void DropLastNameCharacter(std::string& name) {
    // Shift-JIS is read from the start: a trail byte may look like a lead or a letter.
    size_t last = 0;
    for (size_t at = 0; at < name.size();) {
        last = at;
        at += IsSjisLeadByte(static_cast<unsigned char>(name[at])) ? 2 : 1;
    }
    name.resize(last);
}

GeneralDraft RandomDraft(RandomSource& random, bool male) {
    const auto& names = male ? kMaleNames : kFemaleNames;
    GeneralDraft draft;
    draft.name = names[static_cast<size_t>(RandomInRange(random, 0, kRandomNameCount - 1))];
    draft.male = male;
    return draft;
}

bool HasRoomForGeneral(const World& world) { return FreePlayerGeneral(world) != 0; }

// Looks at the last slot alone, which relies on armies standing without gaps from slot 0.
bool CanPostToTerritory(const World& world) {
    return world.territories.armyAt(world.campaign.currentTerritory, kLastArmySlot) == 0;
}

bool CanJoinArmy(const World& world, int army) { return world.armies.leaderAt(army, kLastPlatoon) == 0; }

int CreateGeneral(World& world, RandomSource& random, const GeneralDraft& draft, Posting posting, int army, int level) {
    const int g = FreePlayerGeneral(world);
    // Both refusals come before the first write, so a return of 0 leaves the world as it was.
    if (g == 0 || !CanPost(world, posting, army)) return 0;
    const bool commander = posting == Posting::kCommander;

    General& general = *world.generals.find(g);
    general = General{};
    SetText(general.name, draft.name);
    SetText(general.face, draft.face);
    SetText(general.flag, draft.flag);
    general.male = draft.male ? 1 : 0;
    general.race = static_cast<uint8_t>(Clamp(draft.race, kRaceCount - 1, 0));
    general.equipment = {kStartingWeapon, 0, kStartingArmour, 0, 0};
    if (commander) general.equipment[kAccessory] = kCommandersAccessory;
    // The commander takes the field at once; a hire waits for the next turn.
    general.ready = commander ? 1 : 0;
    world.generals.initFromRace(g, level, random);

    world.soldiers.clearRow(g);
    // Half the capacity, rounded down: 21 places give 10 soldiers. The row is cleared first so
    // that nothing of the record's former holder remains.
    world.soldiers.refill(g, static_cast<uint8_t>(world.capacity(g)) / 2);
    world.soldiers.setItem(g, kRightHand, kStartingWeapon);
    world.soldiers.setItem(g, kBody, kStartingArmour);

    if (posting == Posting::kJoinArmy) {
        world.armies.addPlatoon(army, g);
    } else {
        world.armies.create(g);
    }
    // Asks the armies themselves rather than the result of either branch, so a general left
    // without a platoon is caught whichever way he was posted.
    if (!LeadsPlatoon(world, g)) SendToStandby(world, g);
    return g;
}

}  // namespace zk
