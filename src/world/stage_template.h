#pragma once
// The five stage maps as they stand before a stage is set up: every territory's name, kind,
// terrain, owner preset, tile position and borders. Levels, shop stock and armies are rolled
// and raised when the stage is entered, so they are not part of a template.
//
// Header-only and free of project includes so that build tools (the artwork generator) can
// read the positions, terrain and borders without linking the game.
#include <array>
#include <cstdint>

namespace zk {

// Territory `kind`: also the row of the territory's tile in the area picture (kind - 1).
enum TerritoryKind : uint8_t {
    kCity = 1,              // 都市
    kCastle = 2,            // 城
    kMilitaryFacility = 3,  // 軍施設
};

// Territory `terrain`: picks the battlefield picture.
enum Terrain : uint8_t {
    kGrassland = 0,  // 草原
    kForest = 1,     // 森
    kWasteland = 2,  // 荒野
    kDesert = 3,     // 砂漠
    kLake = 4,       // 湖
};

inline constexpr int kTerritoriesPerStage = 10;
inline constexpr int kStageCount = 5;

struct StageTerritory {
    // Shift-JIS in the game (the sources are compiled with the CP932 execution charset),
    // at most 14 bytes of text.
    const char* name;
    uint8_t kind;
    uint8_t terrain;
    uint8_t owner;  // 0: the player on territory 1, elsewhere a faction drawn at stage setup
    int32_t mapX;   // top-left corner of the 40 x 40 tile on the 640 x 480 map
    int32_t mapY;
    std::array<uint8_t, kTerritoriesPerStage> adjacent;  // flag j - 1 set when territory j borders
    uint8_t isTarget;                                    // the enemy stronghold that clears the stage
};

using StageTemplate = std::array<StageTerritory, kTerritoriesPerStage>;

// Border flags from the list of bordering territory numbers (1..10), so the tables below read
// as the list of neighbours.
template <typename... Territory>
constexpr std::array<uint8_t, kTerritoriesPerStage> Borders(Territory... neighbours) {
    std::array<uint8_t, kTerritoriesPerStage> flags{};
    ((flags[static_cast<std::size_t>(neighbours - 1)] = 1), ...);
    return flags;
}

// clang-format off
inline constexpr std::array<StageTemplate, kStageCount> kStageTemplates{{
    // Stage 1
    {{
        {"アトラス",   kCastle,           kLake,      0, 140, 120, Borders(2, 3),          0},
        {"北の砦",     kMilitaryFacility, kGrassland, 0, 310, 150, Borders(1, 3, 4, 5),    0},
        {"西の砦",     kMilitaryFacility, kGrassland, 0, 170, 250, Borders(1, 2, 4, 6),    0},
        {"ロードス",   kCity,             kGrassland, 1, 330, 260, Borders(2, 3, 7, 8),    0},
        {"山岳の町",   kCity,             kWasteland, 0, 430,  90, Borders(2),             0},
        {"森林の町",   kCity,             kForest,    0,  90, 380, Borders(3, 7),          0},
        {"南の砦",     kMilitaryFacility, kGrassland, 0, 280, 350, Borders(4, 6, 9),       0},
        {"ハルモニア", kCastle,           kGrassland, 1, 430, 280, Borders(4, 9, 10),      1},
        {"ソドム",     kCity,             kGrassland, 1, 420, 400, Borders(7, 8, 10),      0},
        {"ゴモラ",     kCity,             kLake,      1, 530, 265, Borders(8, 9),          0},
    }},
    // Stage 2
    {{
        {"ファルス",   kCity,             kGrassland, 0, 205,  70, Borders(2, 3),          0},
        {"アルトの砦", kMilitaryFacility, kGrassland, 0, 330, 110, Borders(1, 3, 4, 6),    0},
        {"クルド",     kCity,             kForest,    0, 225, 170, Borders(1, 2),          0},
        {"ブリスベン", kCity,             kGrassland, 0, 440,  80, Borders(2, 5),          0},
        {"渓谷の砦",   kMilitaryFacility, kWasteland, 0, 530, 120, Borders(4, 6),          0},
        {"赤壁要塞",   kCastle,           kWasteland, 1, 345, 200, Borders(2, 5, 7),       0},
        {"第６軍施設", kMilitaryFacility, kForest,    2, 315, 325, Borders(6, 8, 9, 10),   0},
        {"テーベ",     kCity,             kForest,    2,  90, 240, Borders(7),             0},
        {"ウル",       kCity,             kForest,    2, 180, 390, Borders(7),             0},
        {"水の神殿",   kCastle,           kLake,      2, 550, 320, Borders(7),             1},
    }},
    // Stage 3
    {{
        {"レダの町",   kCity,             kGrassland, 0, 545, 370, Borders(2),             0},
        {"第４軍施設", kMilitaryFacility, kGrassland, 0, 445, 245, Borders(1, 3, 6),       0},
        {"森の研究所", kMilitaryFacility, kForest,    0, 460, 160, Borders(2, 4, 5),       0},
        {"龍の巣",     kCastle,           kWasteland, 5, 500,  80, Borders(3),             0},
        {"森の聖地",   kMilitaryFacility, kForest,    2, 390,  70, Borders(3),             0},
        {"ミリタリア", kCity,             kGrassland, 0, 275, 290, Borders(2, 7, 8),       0},
        {"Ｍシティ",   kCity,             kGrassland, 3, 260, 160, Borders(6, 9, 10),      0},
        {"砂漠の砦",   kMilitaryFacility, kDesert,    3,  90, 380, Borders(6, 9),          0},
        {"エルドラ",   kCity,             kGrassland, 3,  50, 210, Borders(7, 8, 10),      0},
        {"地底城ギド", kCastle,           kWasteland, 3, 150,  70, Borders(7, 9),          1},
    }},
    // Stage 4
    {{
        {"オアシス",   kCity,             kLake,      0, 480,  90, Borders(2),             0},
        {"第５軍施設", kMilitaryFacility, kGrassland, 0, 340, 110, Borders(1, 3, 4),       0},
        {"ラガシュ",   kCity,             kWasteland, 0, 170,  80, Borders(2, 5),          0},
        {"ミストア",   kCity,             kGrassland, 0, 240, 240, Borders(2, 5, 6),       0},
        {"ナザレフ",   kCity,             kLake,      0, 110, 220, Borders(3, 4, 7),       0},
        {"第３軍施設", kMilitaryFacility, kGrassland, 0, 280, 320, Borders(4, 7, 8),       0},
        {"石の大城",   kCastle,           kForest,    3, 150, 330, Borders(5, 6),          0},
        {"エルヨーク", kCity,             kGrassland, 4, 390, 370, Borders(6, 9, 10),      0},
        {"朽ちた要塞", kCastle,           kDesert,    4, 440, 230, Borders(8, 10),         1},
        {"カルディア", kCity,             kGrassland, 4, 540, 340, Borders(8, 9),          0},
    }},
    // Stage 5
    {{
        {"メンフィス", kCity,             kGrassland, 0,  40, 210, Borders(2),             0},
        {"セイレーン", kCity,             kGrassland, 0, 140, 360, Borders(1, 3, 4),       0},
        {"ローク",     kCity,             kForest,    1, 220, 240, Borders(2, 9),          0},
        {"Ｓタワー",   kMilitaryFacility, kLake,      0, 360, 380, Borders(2, 5),          0},
        {"Ｎタワー",   kMilitaryFacility, kLake,      0, 470, 290, Borders(4, 6, 7),       0},
        {"第１軍施設", kMilitaryFacility, kGrassland, 1, 380, 240, Borders(5, 7, 9),       0},
        {"ウルク",     kCity,             kGrassland, 1, 510, 150, Borders(5, 6, 8, 9),    0},
        {"第２軍施設", kMilitaryFacility, kWasteland, 0, 410, 100, Borders(7, 9),          0},
        {"双璧の長城", kCastle,           kLake,      1, 250, 160, Borders(3, 6, 7, 8, 10), 0},
        {"キリング城", kCastle,           kWasteland, 1, 180, 130, Borders(9),             1},
    }},
}};
// clang-format on

// Every map must be walkable both ways, have one stronghold and start the player elsewhere.
constexpr bool IsSoundStageTemplate(const StageTemplate& stage) {
    int targets = 0;
    for (int i = 0; i < kTerritoriesPerStage; ++i) {
        if (stage[i].adjacent[i] != 0) return false;
        for (int j = 0; j < kTerritoriesPerStage; ++j) {
            if (stage[i].adjacent[j] != stage[j].adjacent[i]) return false;
        }
        targets += stage[i].isTarget;
    }
    return targets == 1 && stage[0].isTarget == 0 && stage[0].owner == 0;
}
static_assert(IsSoundStageTemplate(kStageTemplates[0]));
static_assert(IsSoundStageTemplate(kStageTemplates[1]));
static_assert(IsSoundStageTemplate(kStageTemplates[2]));
static_assert(IsSoundStageTemplate(kStageTemplates[3]));
static_assert(IsSoundStageTemplate(kStageTemplates[4]));

// The template of stage 1..5; any other number gives stage 1's, so a damaged stage value can
// never index past the table.
constexpr const StageTemplate& StageTemplateFor(int stage) {
    return kStageTemplates[(stage >= 1 && stage <= kStageCount) ? stage - 1 : 0];
}

}  // namespace zk
