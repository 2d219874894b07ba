#include "maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "world/stage_template.h"

namespace artgen {
namespace {

Ground expectedGround(uint8_t terrain) {
    switch (terrain) {
    case zk::kForest: return Ground::Forest;
    case zk::kWasteland: return Ground::Waste;
    case zk::kDesert: return Ground::Desert;
    default: return Ground::Grass;  // grassland, and the shore of a lake
    }
}

// Pixels reachable over land from a point, without crossing the sea.
std::vector<bool> landReachable(const std::vector<Ground>& plan, int x, int y) {
    std::vector<bool> seen(plan.size(), false);
    std::queue<std::pair<int, int>> todo;
    todo.push({x, y});
    seen[size_t(y) * kMapWidth + x] = true;
    while (!todo.empty()) {
        const auto [cx, cy] = todo.front();
        todo.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= kMapWidth || ny >= kMapHeight) continue;
            const size_t i = size_t(ny) * kMapWidth + nx;
            if (seen[i] || plan[i] == Ground::Sea) continue;
            seen[i] = true;
            todo.push({nx, ny});
        }
    }
    return seen;
}

// Each territory's tile must stand on land of its own terrain, a lake territory beside its
// lake, and bordering territories must share a landmass so that the road between them runs
// over land (lakes it crosses by bridge).
TEST(WorldMaps, FitEveryStagesTerritories) {
    for (int stage = 1; stage <= zk::kStageCount; ++stage) {
        const std::vector<Ground> plan = planWorldMap(stage);
        ASSERT_EQ(plan.size(), size_t(kMapWidth) * kMapHeight);
        const zk::StageTemplate& t = zk::StageTemplateFor(stage);
        for (int i = 0; i < zk::kTerritoriesPerStage; ++i) {
            const zk::StageTerritory& a = t[size_t(i)];
            for (const auto& [dx, dy] : {std::pair{20, 20}, {6, 6}, {34, 6}, {6, 34}, {34, 34}})
                EXPECT_EQ(plan[size_t(a.mapY + dy) * kMapWidth + size_t(a.mapX + dx)], expectedGround(a.terrain))
                    << "stage " << stage << " territory " << i + 1 << " at +" << dx << ",+" << dy;
            if (a.terrain == zk::kLake) {
                int water = 0;
                for (int y = a.mapY - 50; y < a.mapY + 90; ++y)
                    for (int x = a.mapX - 50; x < a.mapX + 90; ++x)
                        if (x >= 0 && y >= 0 && x < kMapWidth && y < kMapHeight)
                            water += plan[size_t(y) * kMapWidth + x] == Ground::Lake;
                EXPECT_GT(water, 400) << "stage " << stage << " territory " << i + 1 << " has no lake";
            }
            const std::vector<bool> reach = landReachable(plan, a.mapX + 20, a.mapY + 20);
            for (int j = 0; j < zk::kTerritoriesPerStage; ++j) {
                if (!a.adjacent[size_t(j)]) continue;
                EXPECT_TRUE(reach[size_t(t[size_t(j)].mapY + 20) * kMapWidth + size_t(t[size_t(j)].mapX + 20)])
                    << "stage " << stage << ": territories " << i + 1 << " and " << j + 1 << " are parted by sea";
            }
        }
    }
}

}  // namespace
}  // namespace artgen
