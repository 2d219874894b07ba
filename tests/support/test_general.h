#pragma once
// The generals the tests build, in one place: one of set figures for the rules that read
// them, or a fresh one of his race at a level, as a hire makes him. Only the world is needed,
// so the world's own tests use them as the game's do.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/random.h"
#include "world/world.h"

namespace zk::testing {

struct GeneralFigures {
    std::string_view name = "テスト";
    int level = 1;
    int hp = 50;  // and its maximum
    int mp = 40;
    // 統率 30 lets him lead a full platoon.
    std::array<uint8_t, kStatCount> stats{10, 10, 10, 10, 30, 10};
    bool ready = true;
};

// General g becomes a human male of these figures, every cap at 100, with nothing else.
inline General& MakeGeneral(World& world, int g, const GeneralFigures& figures = {}) {
    General& r = *world.generals.find(g);
    r = General{};
    world.generals.setName(g, figures.name);
    r.level = static_cast<uint8_t>(figures.level);
    r.male = 1;
    r.ready = figures.ready ? 1 : 0;
    r.maxHp = r.hp = static_cast<uint8_t>(figures.hp);
    r.maxMp = r.mp = static_cast<uint8_t>(figures.mp);
    r.stats = figures.stats;
    r.caps.fill(100);
    return r;
}

// General g as a hire makes him: name, race, sex and a ready turn, then his race's figures at
// the level, drawn from the random source.
inline General& MakeRaceGeneral(World& world, RandomSource& random, int g, int race, int level,
                                std::string_view name = "テスト") {
    General& r = *world.generals.find(g);
    r = General{};
    world.generals.setName(g, name);
    r.race = static_cast<uint8_t>(race);
    r.male = 1;
    r.ready = 1;
    world.generals.initFromRace(g, level, random);
    return r;
}

// The six attributes of a test general: even ones but for those named.
constexpr std::array<uint8_t, kStatCount> Stats(int might, int intellect = 10) {
    return {static_cast<uint8_t>(might), 10, static_cast<uint8_t>(intellect), 10, 30, 10};
}

}  // namespace zk::testing
