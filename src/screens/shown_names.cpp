#include "screens/shown_names.h"

#include "world/race_catalogue.h"
#include "world/world.h"

namespace zk {
namespace {

// An army takes its first leader's name with this after it, when that fits its record.
constexpr std::string_view kArmyOf = "%s隊";
constexpr size_t kLongestArmyName = 15;

}  // namespace

Phrase GeneralName(const TextCatalogue& texts, const World& world, int g) {
    const std::string_view name = world.generals.name(g);
    if (IsEnemyGeneral(g) && name == RaceCatalogue::raceTemplate(world.generals.at(g).race, 1, false, 0).name)
        return Translated(texts, name);
    return Typed(name);
}

Phrase ArmyName(const TextCatalogue& texts, const World& world, int a) {
    const std::string_view name = world.armies.name(a);
    const int leader = world.armies.leaderAt(a, 0);
    const std::string_view leaderName = world.generals.name(leader);
    if (leader == 0 || name.size() != leaderName.size() + 2 || name.substr(0, leaderName.size()) != leaderName ||
        name.substr(leaderName.size()) != kArmyOf.substr(2))
        return Typed(name);
    // Armies of the enemy are named after a race, which English words differently.
    Phrase shown = Filled(texts, kArmyOf, {GeneralName(texts, world, leader)}, IsEnemyGeneral(leader) ? "race" : "");
    if (shown.shown.size() > kLongestArmyName) shown.shown = GeneralName(texts, world, leader).shown;
    return shown;
}

}  // namespace zk
