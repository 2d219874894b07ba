// One frame of the world map as the player sees it while giving orders: the map with its
// tiles and blinking marks, the status line and command bar, and either the army panel
// showing a platoon (general, soldiers and the equipment store under them) or the status
// panel. A headless game, drawing included, driven there by clicks like a player's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/frame_loop.h"
#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "world/world.h"

namespace zk {
namespace {

void Click(HeadlessPlatform& platform, FrameLoop& loop, int x, int y) {
    platform.push({InputKind::MouseMove, x, y});
    platform.push({InputKind::LeftDown, x, y});
    loop.step();
}

// Stage 1 of a new game with the commander's army of three platoons and a store of items,
// the pass stopped at territory 1 for the player's orders.
void OpenStageOne(Game& game, FrameLoop& loop) {
    World& world = game.world();
    world.startNewGame(0);
    world.campaign.currentTerritory = 1;
    GeneralDraft draft;
    draft.name = "ゼルギウス";
    draft.male = true;
    CreateGeneral(world, game.random(), draft, Posting::kCommander, 1, 1);
    SetupStage(world, game.random(), 1);
    const int army = world.territories.armyAt(1, 0);
    for (const char* name : {"ガルド", "リナ"}) {
        draft.name = name;
        CreateGeneral(world, game.random(), draft, Posting::kJoinArmy, army, 5);
    }
    for (int item = 21; item <= 35; ++item) world.items.adjust(item, 3);
    world.funds.set(5000);
    world.campaign.currentTerritory = 1;
    world.campaign.startOrders();
    game.menuLayer().value = Layer::Screen;
    game.scenes().requestScene(Scene::WorldMap);
    for (int f = 0; f < 100 && (f == 0 || game.scenes().transitionInProgress()); ++f) loop.step();
}

enum Panel { kArmyPanel, kStatusPanel };

void BM_WorldMapFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zk-bench-world-map";
    std::filesystem::create_directories(dir);
    // The background and pictures of the generated artwork, when a folder of it is named.
    if (const char* scenario = std::getenv("ZK_SCENARIO"))
        std::filesystem::copy(scenario, dir / "Scenario",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    HeadlessPlatform platform;
    Game game(platform, dir.string());
    FrameLoop loop(game);
    OpenStageOne(game, loop);
    const Territory& home = game.world().territories.at(1);
    state.SetLabel(state.range(0) == kArmyPanel ? "army panel, a platoon shown" : "status panel");
    if (state.range(0) == kArmyPanel) {
        Click(platform, loop, home.mapX + 20, home.mapY + 20);  // the territory's army panel
        Click(platform, loop, 175 + 150 + 70, 120);             // its second platoon
    } else {
        Click(platform, loop, 545, 470);  // " 　情　報　 "
    }
    loop.step();
    Screen& screen = game.screenOf(Scene::WorldMap);

    int frames = 0;
    for (auto _ : state) {
        ++frames;
        game.uiRecord().clear();
        screen.frame();
        benchmark::DoNotOptimize(game.backBuffer().pixels());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["buttons"] = static_cast<double>(game.uiRecord().buttons.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WorldMapFrame)->Arg(kArmyPanel)->Arg(kStatusPanel);

}  // namespace
}  // namespace zk

BENCHMARK_MAIN();
