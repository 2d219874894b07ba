#pragma once
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/random.h"
#include "support/test_general.h"
#include "world/race_catalogue.h"
#include "world/save_block.h"
#include "world/world.h"

namespace zk::test {

// A clock whose millisecond never changes, so random draws repeat from run to run.
class FixedClock : public Clock {
public:
    uint32_t ticks() override { return 0; }
    int localMillisecond() override { return millisecond; }
    int millisecond = 0;
};

// Records what the world tells the rest of the game.
class RecordingEvents : public WorldEvents {
public:
    void equipmentChanged(int general) override { repainted.push_back(general); }
    void soundEffect(SoundEffect effect) override { sounds.push_back(NumberOf(effect)); }
    std::vector<int> repainted;
    std::vector<int> sounds;
};

// A fresh world in a running first stage, with a reproducible random source.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        world.startNewGame(0);
        world.campaign.currentTerritory = 1;
        world.setEvents(events);
    }

    // A general of the race at the level, as a hire makes him: name, race, sex, then the
    // race's figures.
    int makeGeneral(int g, int race = 0, int level = 1, const std::string& name = "テスト") {
        zk::testing::MakeRaceGeneral(world, random, g, race, level, name);
        return g;
    }

    General& general(int g) { return *world.generals.find(g); }

    FixedClock clock;
    RandomSource random{clock};
    RecordingEvents events;
    World world;
};

template <typename Table>
std::string BlockOf(const Table& table) {
    BlockWriter out;
    table.write(out);
    return std::string(out.bytes().begin(), out.bytes().end());
}

// Reads the bytes as the table's block; the army table takes the file's version too.
template <typename Table, typename... Version>
bool ReadInto(Table& table, const std::string& bytes, Version... version) {
    BlockReader in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return table.read(in, version...);
}

}  // namespace zk::test
