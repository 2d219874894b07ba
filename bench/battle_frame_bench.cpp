// One frame of battle in the heaviest case: both sides full, 200 figures, every row locked in
// close combat, foot, cavalry and dragons among them. Once the rules alone, once the whole
// battle screen of a headless game, drawing included; beside them the title's plain frame, the
// yardstick a drawn battle frame is held to.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/frame_loop.h"
#include "app/game.h"
#include "battle/battle.h"
#include "core/clock.h"
#include "core/random.h"
#include "platform/headless/headless_platform.h"
#include "screens/battle_screen.h"
#include "world/world.h"

namespace zk {
namespace {

class StillClock : public Clock {
public:
    uint32_t ticks() override { return 0; }
    int localMillisecond() override { return 0; }
};

int MakeGeneral(World& world, int g) {
    General& r = *world.generals.find(g);
    r = General{};
    world.generals.setName(g, "将");
    r.level = 1;
    r.maxHp = r.hp = 100;
    r.maxMp = r.mp = 50;
    r.stats = {20, 10, 10, 20, 30, 20};
    r.caps.fill(100);
    return g;
}

// Every row line from the centre outwards: side 0 to the right of x = 320, side 1 to the left,
// the two front figures of each row touching. Rows 75..315 hold foot and cavalry, the three
// double rows below them the dragons.
void LockInCombat(Battle& battle) {
    for (int s = 0; s < kBattleSides; ++s) {
        BattleSide& side = battle.side(s);
        std::array<int, kBattleSlots> sizes{};
        for (int i = 0; i < kBattleSlots; ++i) sizes[i] = i < 88 ? (i % 5 < 3 ? 1 : 2) : 3;
        std::array<int, 25> depth{};
        int line = 0;
        int dragonLine = 0;
        for (int i = 0; i < kBattleSlots; ++i) {
            BattleUnit& u = side.units[i];
            const BattleUnit model = u;
            u = side.units[3];
            // Foot in the first platoon, cavalry in the second, dragons in the third.
            u.leader = side.leaders[i < kGeneralSlots ? i : sizes[i] - 1];
            if (i < kGeneralSlots) u.maxMp = u.mp = model.mp;
            u.hp = u.maxHp = 127;
            u.size = sizes[i];
            u.speed = 35;
            u.accuracy = 30;
            u.evasion = 20;
            u.physAttack = 40;
            u.physDefence = 30;
            int row;
            if (u.size == 3) {
                row = 18 + 2 * (dragonLine++ % 3);  // row lines 345, 375, 405
            } else {
                row = line++ % 17;
            }
            u.y = 75 + 15 * row;
            const int w = u.width();
            u.x = s == 0 ? 320 + depth[row] : 320 - depth[row] - w;
            depth[row] += w;
            u.action = u.baseOrder = u.pendingOrder = kAdvance;
        }
    }
}

// Three platoons a side, the second on horses, the third on dragons, in territories 1 and 2.
void ArmBothSides(World& world) {
    world.startNewGame(0);
    for (int t : {1, 2}) {
        Territory& r = *world.territories.find(t);
        r.owner = t == 1 ? 0 : 1;
    }
    world.campaign.currentTerritory = 1;
    world.campaign.battleTerritory = 2;
    const int leaders[2][3] = {{2, 3, 4}, {101, 102, 103}};
    const int mounts[3] = {0, 202, 211};
    for (int s = 0; s < 2; ++s) {
        Army& army = *world.armies.find(s == 0 ? 1 : 71);
        for (int p = 0; p < 3; ++p) {
            army.leaders[p] = MakeGeneral(world, leaders[s][p]);
            world.soldiers.setItem(leaders[s][p], kMount, mounts[p]);
            world.soldiers.refill(leaders[s][p], 1);
        }
        world.territories.setArmyAt(s == 0 ? 1 : 2, 0, s == 0 ? 1 : 71);
    }
}

// Past the formation screen and the first orders, then locked in combat.
BattleState LockedBattle(Battle& battle) {
    battle.confirmFormation();
    battle.confirmOrders();
    LockInCombat(battle);
    return battle.state();
}

void BM_BattleFrame(benchmark::State& state) {
    StillClock clock;
    RandomSource random(clock);
    World world;
    ArmBothSides(world);
    Battle battle(world, random);
    battle.setupBattle();
    const BattleState start = LockedBattle(battle);

    // How many rows strike in the first frame: every figure of a row moves with its front.
    battle.runFrame();
    int moved = 0;
    for (int s = 0; s < kBattleSides; ++s) {
        for (int i = 0; i < kBattleSlots; ++i) moved += battle.unit(s, i).x != start.sides[s].units[i].x;
    }
    state.counters["moved in frame 1"] = moved;

    int frames = 0;
    for (auto _ : state) {
        // Back to the locked lines every 25 frames, before the deaths thin them out.
        if (frames++ % 25 == 0) battle.state() = start;
        battle.runFrame();
        benchmark::DoNotOptimize(battle.state());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["on field"] = battle.countAlive(0, -1, true) + battle.countAlive(1, -1, true);
}
BENCHMARK(BM_BattleFrame);

// A headless game with its program folder of its own, removed afterwards.
struct BenchGame {
    explicit BenchGame(const char* folder)
        : dir(std::filesystem::temp_directory_path() / folder), game(platform, MakeFolder(dir)), loop(game) {}
    ~BenchGame() { std::filesystem::remove_all(dir); }

    static std::string MakeFolder(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    // Runs frames until the scene asked for has come in.
    void finishSceneChange() {
        for (int f = 0; f < 100 && (f == 0 || game.scenes().transitionInProgress()); ++f) loop.step();
    }

    std::filesystem::path dir;
    HeadlessPlatform platform;
    Game game;
    FrameLoop loop;
};

// The battle scene's frame as the game runs it: background, figures, gauges, the rules and the
// sounds, in a headless game brought into the battle the way the world map does.
void BM_BattleFrameDrawn(benchmark::State& state) {
    BenchGame bench("zk-bench-battle");
    Game& game = bench.game;
    ArmBothSides(game.world());
    StartBattle(game.screens());
    bench.finishSceneChange();
    Battle& battle = game.battle();
    const BattleState start = LockedBattle(battle);
    Screen& screen = game.screenOf(Scene::Battle);

    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 25 == 0) battle.state() = start;
        game.uiRecord().clear();
        screen.frame();
        benchmark::DoNotOptimize(game.backBuffer().pixels());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["on field"] = battle.countAlive(0, -1, true) + battle.countAlive(1, -1, true);
}
BENCHMARK(BM_BattleFrameDrawn);

// The title screen's frame: a background and a few buttons, the least a drawn frame costs.
void BM_TitleFrame(benchmark::State& state) {
    BenchGame bench("zk-bench-title");
    Game& game = bench.game;
    game.scenes().requestScene(Scene::Title);
    bench.finishSceneChange();
    Screen& screen = game.screenOf(Scene::Title);

    for (auto _ : state) {
        game.uiRecord().clear();
        screen.frame();
        benchmark::DoNotOptimize(game.backBuffer().pixels());
    }
}
BENCHMARK(BM_TitleFrame);

// The floor every drawn frame stands on: one whole 640 x 480 picture copied onto the screen, at
// the speed of memory. Compare the frames above with it in the same run.
void BM_ScreenCopyFloor(benchmark::State& state) {
    const Canvas picture(Canvas::kScreenWidth, Canvas::kScreenHeight);
    Canvas screen(Canvas::kScreenWidth, Canvas::kScreenHeight);
    for (auto _ : state) {
        screen.copyFrom(picture, 0, 0, Canvas::kScreenWidth, Canvas::kScreenHeight, 0, 0);
        benchmark::DoNotOptimize(screen.pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenCopyFloor);

}  // namespace
}  // namespace zk

BENCHMARK_MAIN();
