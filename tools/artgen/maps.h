#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

// What a world map shows at a pixel.
enum class Ground : uint8_t { Sea, Grass, Forest, Waste, Desert, Lake, Mountain };

inline constexpr int kMapWidth = 640, kMapHeight = 480;

// The ground under every pixel of a stage's world map (1..5), row by row: the plan that the
// painting follows, so the fit to the stage's territories can be checked without looking.
std::vector<Ground> planWorldMap(int stage);

}  // namespace artgen
