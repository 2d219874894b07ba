#include "world/race_catalogue.h"

#include <algorithm>

namespace zk {
namespace {

// The races at level 1: name, flag, HP, MP, 武力, 魔力, 知力, 魅力, 統率, 敏捷, innate skill.
constexpr RaceTemplate kLevelOne[kRaceCount] = {
    {"人間", "Flag02.bmp", 45, 45, {10, 10, 10, 10, 15, 10}, 44},   // ヘルファイア
    {"エルフ", "Flag03.bmp", 40, 50, {8, 11, 12, 10, 14, 12}, 53},  // ウインドクロウ
    {"ドワーフ", "Flag04.bmp", 50, 50, {12, 9, 9, 9, 17, 9}, 50},   // ポイズンブロウ
    {"三眼族", "Flag05.bmp", 45, 45, {11, 11, 14, 10, 13, 9}, 47},  // ブリザード
    {"龍族", "Flag06.bmp", 55, 45, {14, 9, 9, 12, 13, 8}, 56},      // ライオット
    {"魔族", "Flag07.bmp", 45, 55, {9, 14, 11, 10, 12, 11}, 62},    // ダークノヴァー
    {"神族", "Flag08.bmp", 45, 45, {11, 12, 11, 14, 11, 10}, 59},   // ライトニング
};

constexpr std::array<std::string_view, 4> kDescriptions[kRaceCount] = {
    {"この大陸で最も繁栄し", "標準的な能力を持つ。", "長所も短所も無く", "バランスの良い種族。"},
    {"森に住む長命の種族。", "知力と敏捷に優れ", "魔法の扱いに長けるが", "体力に乏しい。"},
    {"地の底に住む種族。", "体力と統率に優れ", "兵をよく導くが、", "魔力と知力は低い。"},
    {"第三の眼を持つ種族。", "知力が極めて高く", "武力と魔力も人間を", "上回るが、足は遅い。"},
    {"龍の血を引く種族。", "体力と武力に優れ", "戦場で力を振るうが", "動きはやや鈍い。"},
    {"闇の力を宿す種族。", "魔力と精神力に優れ", "強大な魔法を操るが", "統率はやや苦手。"},
    {"天上より来た種族。", "魅力と魔力に優れ", "人々を惹きつけるが", "敏捷さに欠ける。"},
};

// Below level 1 one attribute is lowered per level, in this order, from level 0 down to -9.
constexpr Stat kLoweredBelowOne[] = {kAgility, kCommand, kCharm,   kIntellect, kMagic,
                                     kMight,   kAgility, kCommand, kCharm,     kIntellect};

// Above level 1 each level adds to one attribute, chosen by the level modulo 6.
constexpr Stat kRaisedByLevel[6] = {kCommand, kAgility, kMight, kMagic, kIntellect, kCharm};

// Past this level every figure is at its limit, so a damaged level costs no long loop.
constexpr int kLevelOfAllLimits = 200;
constexpr int kFigureLimit = 100;
constexpr int kStatLimit = 30;

}  // namespace

RaceTemplate RaceCatalogue::raceTemplate(int race, int level, bool enemy, int enemyLevel) {
    RaceTemplate t = kLevelOne[(race >= 0 && race < kRaceCount) ? race : kHuman];
    if (enemy && enemyLevel == 1) {
        t.hp -= 3;
        t.mp -= 3;
        for (int& s : t.stats) s -= 1;
    }
    for (int i = 0; i < static_cast<int>(std::size(kLoweredBelowOne)); ++i) {
        if (level <= -i) t.stats[kLoweredBelowOne[i]] -= 1;
    }
    for (int i = 2; i <= std::min(level, kLevelOfAllLimits); ++i) {
        t.hp += 1;
        t.mp += 1;
        t.stats[kRaisedByLevel[i % 6]] += 1;
    }
    t.hp = std::min(t.hp, kFigureLimit);
    t.mp = std::min(t.mp, kFigureLimit);
    for (int& s : t.stats) s = std::min(s, kStatLimit);
    return t;
}

const std::array<std::string_view, 4>& RaceCatalogue::description(int race) {
    return kDescriptions[(race >= 0 && race < kRaceCount) ? race : kHuman];
}

}  // namespace zk
