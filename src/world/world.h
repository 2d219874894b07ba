#pragma once
// The world model of a running game: the campaign values, the money, the four tables, the
// item store and the discovery record, which reach one another through this object. The game owns one for the whole
// run; tests build a fresh one per case.
#include "world/army_table.h"
#include "world/campaign_state.h"
#include "world/combat_figures.h"
#include "world/discovery_record.h"
#include "world/funds.h"
#include "world/general_table.h"
#include "world/item_storage.h"
#include "world/soldier_table.h"
#include "world/territory_table.h"
#include "world/world_events.h"

namespace zk {

class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    CampaignState campaign;
    Funds funds;
    GeneralTable generals{*this};
    SoldierTable soldiers{*this};
    ArmyTable armies{*this};
    TerritoryTable territories{*this};
    DiscoveryRecord discoveries;
    ItemStorage items{*this};

    WorldEvents& events() { return *events_; }
    void setEvents(WorldEvents& events) { events_ = &events; }

    // A game started from the title screen: new-game campaign values and funds, empty tables
    // and store, and the hanger, the cloth armour and the laurel wreath already met.
    void startNewGame(int slot);
    // Everything a save file holds, taken from a loaded game at once.
    void takeSavedGameOf(const World& loaded);

    // The terrain (0..4) of the territory where the battle is fought, -1 if none is named.
    int battleTerrain() const;

    // The number of soldiers general g can lead.
    int capacity(int g) const { return Capacity(generals.at(g)); }
    // The figures of general g's soldiers; the enemy's generals (above 100) build them with
    // the enemy option.
    SoldierFigures soldierFigures(int g) const {
        return SoldierFiguresOf(generals.at(g), soldiers.row(g), IsEnemyGeneral(g), campaign.enemyLevel);
    }

private:
    WorldEvents silent_;
    WorldEvents* events_ = &silent_;
};

}  // namespace zk
