/*
 * Compares the item catalogue with tables written out by hand, then tests who may equip an item
 * and what using one does. The tables cover names, descriptions, kinds, prices, bonuses and
 * picture rectangles, all reached through lookup by item id. They are a second copy of the game
 * data, so a deliberate change in the catalogue has to be made here as well. The tests of use need
 * a world with a general and his soldiers, because an item can change both.
 */
#include "world/item_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/sjis.h"
#include "world/race_catalogue.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

// Turns the catalogue's string views into strings, so that they can be compared with the expected
// std::string values and printed on failure.
std::string S(std::string_view v) { return std::string(v); }

// Every item id with its name, as the catalogue's list of families gives them.
// clang-format off
const std::vector<std::pair<int, std::string>> kItemNames = {
    {1, "ポーション"}, {2, "ハイポーション"}, {3, "エクスポーション"}, {4, "エーテル"},
    {5, "ハイエーテル"}, {6, "エクスエーテル"}, {7, "エリクサー"}, {8, "スターダイヤモンド"},
    {9, "ルビーアイ"}, {10, "ブルーサファイア"}, {11, "ディープエメラルド"}, {12, "初心の心得"},
    {13, "生命の秘薬"}, {14, "精神の秘薬"}, {15, "武力の秘薬"}, {16, "魔力の秘薬"},
    {17, "知力の秘薬"}, {18, "魅力の秘薬"}, {19, "統率の秘薬"}, {20, "敏捷の秘薬"},
    {21, "ハンガー"}, {22, "カットラス"}, {23, "ショートソード"}, {24, "ロングソード"},
    {25, "グラディウス"}, {26, "サーベル"}, {27, "バスタード・ソード"}, {28, "フランベルジュ"},
    {29, "ダマスカス・ソード"}, {30, "クレイモア"}, {36, "バルムンク"}, {37, "ティルフィング"},
    {38, "エクスカリバー"}, {39, "デュランダル"}, {40, "レヴァンテイン"}, {41, "ジャベリン"},
    {42, "パルチザン"}, {43, "ショートスピア"}, {44, "ロングスピア"}, {45, "ランス"},
    {46, "トライデント"}, {47, "ウイングドスピア"}, {48, "グレイブ"}, {49, "コルセスカ"},
    {50, "ハルベルト"}, {56, "ミストルティン"}, {57, "ブリューナグ"}, {58, "ゲイボルグ"},
    {59, "グングニル"}, {60, "ロンギヌスの槍"}, {61, "樫の木の杖"}, {62, "ロータスワンド"},
    {63, "アンクの杖"}, {64, "スワティカの杖"}, {65, "十字架の杖"}, {66, "逆十字の杖"},
    {67, "五芒星の杖"}, {68, "六芒星の杖"}, {69, "モーセの杖"}, {70, "覇王の杖"},
    {76, "黄金の杖"}, {77, "ユグドラシルの杖"}, {78, "ヴァジュラ"}, {79, "ガンバンテイン"},
    {80, "カドゥケウス"}, {121, "レザーシールド"}, {122, "ウッドシールド"}, {123, "バックラー"},
    {124, "ブロンズシールド"}, {125, "アイアンシールド"}, {126, "チタンシールド"}, {127, "マジックシールド"},
    {128, "ミスリルシールド"}, {129, "ドラゴンシールド"}, {130, "イージスシールド"}, {136, "風魔の盾"},
    {137, "雷神の盾"}, {138, "聖なる盾"}, {139, "暗黒の盾"}, {140, "神秘の盾"},
    {141, "クロースアーマー"}, {142, "サーコート"}, {143, "ソフトレザー"}, {144, "ハードレザー"},
    {145, "スケールメイル"}, {146, "ラメラーメイル"}, {147, "キュイラッサー"}, {148, "チェインメイル"},
    {149, "コンポジットメイル"}, {150, "ブリガンダイン"}, {156, "ベルセルクの甲冑"}, {157, "ウルフヘジンの甲冑"},
    {158, "オレイカルコスの鎧"}, {159, "ルーンの鎧"}, {160, "ラグナロクの甲冑"}, {161, "麻のローブ"},
    {162, "皮のローブ"}, {163, "シルクのローブ"}, {164, "鋼糸のローブ"}, {165, "古代のローブ"},
    {166, "魔法のローブ"}, {167, "銀糸のローブ"}, {168, "金糸のローブ"}, {169, "精霊のローブ"},
    {170, "覇王のローブ"}, {176, "光輝のローブ"}, {177, "宵闇のローブ"}, {178, "聖骸衣"},
    {179, "魔闘衣"}, {180, "セラフィックガーブ"}, {181, "力の腕輪"}, {182, "銀の指輪"},
    {183, "月桂冠"}, {184, "星屑のピアス"}, {185, "魂の結晶"}, {186, "古代石碑の破片"},
    {187, "精霊の首飾り"}, {188, "叡智の指輪"}, {189, "漆黒のマント"}, {190, "漆黒のマスク"},
    {191, "養成ギブス"}, {192, "竜の鱗"}, {193, "天使の羽"}, {194, "悪魔の牙"},
    {195, "グレイプニル"}, {196, "ドラウプニル"}, {197, "ブリーシンガメン"}, {198, "フラベルム"},
    {199, "賢者の石"}, {200, "魔王の指輪"}, {201, "茶の軍馬"}, {202, "白の軍馬"},
    {203, "黒の軍馬"}, {204, "茶の甲冑馬"}, {205, "白の甲冑馬"}, {206, "黒の甲冑馬"},
    {210, "緑の飛竜"}, {211, "金の飛竜"}, {212, "黒の飛竜"}, {213, "緑の甲冑竜"},
    {214, "金の甲冑竜"}, {215, "黒の甲冑竜"},
};
// clang-format on

TEST(ItemCatalogue, EveryListedIdHasItsNameAndEveryOtherIdIsNone) {
    // Remembers which ids were checked by name, so the second loop can take all the others.
    std::set<int> listed;
    for (const auto& [id, name] : kItemNames) {
        SCOPED_TRACE(id);
        EXPECT_EQ(S(ItemCatalogue::lookup(id).name), name);
        EXPECT_NE(ItemCatalogue::lookup(id).kind, ItemKind::kNone);
        listed.insert(id);
    }
    // The range covers negative ids, the gaps between families such as 31 to 35 and 81 to 120, and
    // ids past the last mount, 215.
    for (int id = -5; id < 300; ++id) {
        if (listed.count(id) != 0) continue;
        SCOPED_TRACE(id);
        // An unknown id is no error: lookup answers with a record named 無し that has no price and
        // that neither sex may wear. Callers can therefore read the result without asking first
        // whether the id exists.
        const ItemRecord& r = ItemCatalogue::lookup(id);
        EXPECT_EQ(S(r.name), "無し");
        EXPECT_EQ(r.kind, ItemKind::kNone);
        EXPECT_EQ(r.price, 0);
        EXPECT_FALSE(r.permission.male || r.permission.female);
    }
}

TEST(ItemCatalogue, NamesAndDescriptionsFitTheirFields) {
    for (const auto& [id, name] : kItemNames) {
        SCOPED_TRACE(id);
        const ItemRecord& r = ItemCatalogue::lookup(id);
        // The limits count bytes, not characters: バスタード・ソード has nine characters of two bytes and
        // fills the 18 exactly.
        EXPECT_LE(r.name.size(), 18u);
        EXPECT_FALSE(r.description.empty());
        EXPECT_LE(r.description.size(), 60u);
        // Fitting the text into 60 bytes must return its full length, so nothing is cut off and no
        // character is split at the end.
        EXPECT_EQ(SjisFitLength(r.description, 60), r.description.size());
    }
}

// These texts promise amounts that the code has to keep: the 30 HP of item 1 and the single point
// of items 13 to 20 are tested further down. When an effect changes, its text must change too.
TEST(ItemCatalogue, EffectDescriptionsAreTheGameRules) {
    // clang-format off
    const std::vector<std::pair<int, std::string>> rules = {
        {1, "武将と兵士のＨＰを３０回復する。"}, {2, "武将と兵士のＨＰを６０回復する。"},
        {3, "武将と兵士のＨＰを１００回復する。"}, {4, "武将のＭＰを３０回復する。"},
        {5, "武将のＭＰを６０回復する。"}, {6, "武将のＭＰを１００回復する。"},
        {12, "全パラメーター初期化、限界値・スキルを再設定。"}, {13, "最大ＨＰを１ポイント上昇させる。"},
        {14, "最大ＭＰを１ポイント上昇させる。"}, {15, "武力を１ポイント上昇させる。"},
        {16, "魔力を１ポイント上昇させる。"}, {17, "知力を１ポイント上昇させる。"},
        {18, "魅力を１ポイント上昇させる。"}, {19, "統率を１ポイント上昇させる。"},
        {20, "敏捷を１ポイント上昇させる。"}, {191, "身に付ける者のレベルを１０下げる。"},
    };
    // clang-format on
    for (const auto& [id, text] : rules) EXPECT_EQ(S(ItemCatalogue::lookup(id).description), text) << id;
}

// One row per family of weapons and protections: ids, kind, prices and bonuses in id order.
struct GearFamily {
    const char* label;
    // The vectors below run parallel to this one: entry i of each belongs to ids[i]. They must be
    // at least as long as ids, because the test indexes them all by its size.
    std::vector<int> ids;
    ItemKind kind;
    std::vector<int> price, physAttack, magAttack, physDefence, magDefence, weight;
};

// Both ends are included: Ids(21, 30) gives ten ids, Ids(36, 40) five.
std::vector<int> Ids(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}
// One price for each id of an ordinary family of ten, rising by 40 with every second item.
const std::vector<int> kOrdinaryPrices = {40, 40, 80, 80, 120, 120, 160, 160, 200, 200};
const std::vector<int> kRarePrices(5, 10000);
// These helper vectors are copied into kGear when it is built. Objects of one source file are
// initialised in the order they are written, so the helpers have to stay above it.
const std::vector<int> kZero10(10, 0), kZero5(5, 0);
// clang-format off

const GearFamily kGear[] = {
    {"swords", Ids(21, 30), ItemKind::kSword, kOrdinaryPrices, {3, 4, 4, 5, 5, 6, 7, 8, 8, 9}, kZero10, kZero10,
     kZero10, {-2, -3, -2, -3, -2, -3, -3, -4, -3, -4}},
    {"rare swords", Ids(36, 40), ItemKind::kSword, kRarePrices, {11, 11, 10, 10, 12}, kZero5, kZero5, kZero5,
     {-3, -3, -2, -2, -2}},
    {"spears", Ids(41, 50), ItemKind::kSpear, kOrdinaryPrices, {4, 5, 5, 6, 6, 7, 8, 9, 9, 10}, kZero10, kZero10,
     kZero10, {-3, -4, -3, -4, -3, -4, -4, -5, -4, -5}},
    {"rare spears", Ids(56, 60), ItemKind::kSpear, kRarePrices, {11, 12, 13, 12, 13}, kZero5, kZero5, kZero5,
     {-3, -4, -5, -4, -3}},
    {"staves", Ids(61, 70), ItemKind::kStaff, kOrdinaryPrices, {1, 1, 1, 2, 2, 3, 3, 4, 4, 5},
     {5, 6, 7, 7, 8, 8, 9, 9, 10, 10}, kZero10, kZero10, {-2, -3, -2, -3, -2, -3, -2, -3, -2, -3}},
    {"rare staves", Ids(76, 80), ItemKind::kStaff, kRarePrices, {7, 5, 8, 6, 5}, {11, 11, 10, 12, 13}, kZero5, kZero5,
     {-3, -2, -3, -3, -2}},
    {"shields", Ids(121, 130), ItemKind::kShield, kOrdinaryPrices, kZero10, kZero10, {1, 2, 2, 3, 4, 3, 3, 5, 6, 5},
     {0, 0, 0, 0, 0, 0, 4, 0, 0, 2}, {-1, -2, -1, -2, -2, -1, -2, -2, -2, -2}},
    {"rare shields", Ids(136, 140), ItemKind::kShield, kRarePrices, kZero5, kZero5, {6, 7, 7, 8, 8}, {4, 2, 4, 2, 4},
     {-1, -1, -2, -2, -1}},
    {"armour", Ids(141, 150), ItemKind::kArmour, kOrdinaryPrices, kZero10, kZero10, {2, 1, 3, 4, 5, 6, 7, 6, 9, 8},
     {0, 0, 1, 1, 2, 0, 3, 3, 4, 4}, {-1, 0, -1, -2, -2, -2, -3, -2, -4, -3}},
    {"rare armour", Ids(156, 160), ItemKind::kArmour, kRarePrices, kZero5, kZero5, {9, 9, 10, 8, 10}, {6, 4, 6, 8, 8},
     {-2, -1, -3, -2, -2}},
    {"clothes", Ids(161, 170), ItemKind::kClothes, kOrdinaryPrices, kZero10, kZero10, {1, 2, 1, 2, 4, 3, 4, 5, 5, 6},
     {2, 2, 3, 3, 4, 6, 7, 5, 8, 6}, {-1, -2, 0, -1, -2, -2, -2, -2, -2, -2}},
    {"rare clothes", Ids(176, 180), ItemKind::kClothes, kRarePrices, kZero5, kZero5, {6, 6, 7, 7, 8},
     {10, 10, 8, 8, 10}, {-1, -1, -1, -1, -1}},
};
// clang-format on

TEST(ItemCatalogue, GearFamiliesHaveTheirKindsPricesAndBonuses) {
    for (const GearFamily& f : kGear) {
        for (size_t i = 0; i < f.ids.size(); ++i) {
            // The trace names family and id, since the same checks run for every piece of gear and
            // a bare mismatch would not tell which one failed.
            SCOPED_TRACE(std::string(f.label) + " " + std::to_string(f.ids[i]));
            const ItemRecord& r = ItemCatalogue::lookup(f.ids[i]);
            EXPECT_EQ(r.kind, f.kind);
            EXPECT_EQ(r.price, f.price[i]);
            EXPECT_EQ(r.physAttackBonus, f.physAttack[i]);
            EXPECT_EQ(r.magAttackBonus, f.magAttack[i]);
            EXPECT_EQ(r.physDefenceBonus, f.physDefence[i]);
            EXPECT_EQ(r.magDefenceBonus, f.magDefence[i]);
            // The weight of gear is stored as a negative bonus in the sixth attribute, 敏捷, and the
            // other five stay 0. The cast is needed because braces do not allow narrowing from int
            // to int8_t. Sword 21, for example, has {0, 0, 0, 0, 0, -2}.
            EXPECT_EQ(r.statBonus, (std::array<int8_t, 6>{0, 0, 0, 0, 0, static_cast<int8_t>(f.weight[i])}));
            EXPECT_TRUE(r.permission.male && r.permission.female);
        }
    }
}

// Accessories and mounts: price and the six attribute bonuses.
struct StatRow {
    int id;
    int price;
    // In the order 武力, 魔力, 知力, 魅力, 統率, 敏捷. No row below changes 統率, and empty braces stand for six
    // zeros.
    std::array<int8_t, 6> stats;
};

TEST(ItemCatalogue, AccessoriesAndMountsHaveTheirPricesAndAttributeBonuses) {
    // clang-format off
    const StatRow rows[] = {
        {181, 100, {1, 0, 0, 1, 0, 0}},  {182, 100, {0, 2, 0, 0, 0, 0}},  {183, 100, {0, 0, 2, 0, 0, 0}},
        {184, 100, {0, 0, 0, 2, 0, 0}},  {185, 150, {2, 2, 0, 0, 0, 0}},  {186, 150, {1, 1, 1, 1, 0, 0}},
        {187, 150, {0, 3, 0, 1, 0, 0}},  {188, 150, {0, 0, 4, 0, 0, 0}},  {189, 200, {0, 0, 0, 3, 0, 3}},
        {190, 200, {3, 0, 0, 3, 0, 0}},  {191, 10, {-2, -2, -2, -2, 0, -2}}, {192, 400, {}}, {193, 400, {}},
        {194, 400, {}},                  {195, 10000, {4, 2, 0, 4, 0, 0}}, {196, 10000, {2, 4, 0, 4, 0, 0}},
        {197, 10000, {2, 2, 2, 2, 0, 2}}, {198, 10000, {0, 0, 4, 2, 0, 4}}, {199, 10000, {0, 5, 5, 0, 0, 0}},
        {200, 10000, {3, 3, 3, 3, 0, 3}}, {201, 100, {0, 0, 0, 0, 0, 3}}, {202, 100, {0, 0, 0, 0, 0, 3}},
        {203, 100, {0, 0, 0, 0, 0, 3}},  {204, 150, {2, 0, 0, 0, 0, 2}},  {205, 150, {2, 0, 0, 0, 0, 2}},
        {206, 150, {2, 0, 0, 0, 0, 2}},  {210, 200, {2, 0, 0, 0, 0, 5}},  {211, 200, {2, 0, 0, 0, 0, 5}},
        {212, 200, {2, 0, 0, 0, 0, 5}},  {213, 250, {4, 0, 0, 0, 0, 4}},  {214, 250, {4, 0, 0, 0, 0, 4}},
        {215, 250, {4, 0, 0, 0, 0, 4}},
    };
    // clang-format on
    for (const StatRow& row : rows) {
        SCOPED_TRACE(row.id);
        const ItemRecord& r = ItemCatalogue::lookup(row.id);
        // Ids up to 200 are accessories and those from 201 on are mounts, so the expected kind
        // follows from the id and needs no column.
        EXPECT_EQ(r.kind, row.id <= 200 ? ItemKind::kAccessory : ItemKind::kMount);
        EXPECT_EQ(r.price, row.price);
        EXPECT_EQ(r.statBonus, row.stats);
    }
    // The three racial charms give combat bonuses instead.
    for (int id : {192, 193}) {
        EXPECT_EQ(ItemCatalogue::lookup(id).physDefenceBonus, 3);
        EXPECT_EQ(ItemCatalogue::lookup(id).magDefenceBonus, 3);
        EXPECT_EQ(ItemCatalogue::lookup(id).physAttackBonus, 0);
    }
    // Charm 194 mirrors the other two: it adds 3 to both attacks and nothing to physical defence.
    EXPECT_EQ(ItemCatalogue::lookup(194).physAttackBonus, 3);
    EXPECT_EQ(ItemCatalogue::lookup(194).magAttackBonus, 3);
    EXPECT_EQ(ItemCatalogue::lookup(194).physDefenceBonus, 0);
}

TEST(ItemCatalogue, GoodsHaveTheirPrices) {
    // Each entry is a list of ids and the price they share. Together the lists name every id from
    // 1 to 20 once.
    const std::vector<std::pair<std::vector<int>, int>> prices = {
        {{1, 4}, 100}, {{2, 5}, 200}, {{3, 6}, 500}, {{7, 12}, 1000}, {{8, 9, 10, 11}, 50000}, {Ids(13, 20), 10000},
    };
    for (const auto& [ids, price] : prices) {
        for (int id : ids) {
            EXPECT_EQ(ItemCatalogue::lookup(id).kind, ItemKind::kGoods) << id;
            EXPECT_EQ(ItemCatalogue::lookup(id).price, price) << id;
        }
    }
}

TEST(ItemCatalogue, PicturesLieWhereTheFigurePainterLooks) {
    struct PictureRow {
        // Several items can share one rectangle, so a row lists all the ids tested for it.
        std::vector<int> ids;
        ItemPicture picture;
    };
    // clang-format off
    const PictureRow rows[] = {
        {{21, 30, 36, 40}, {0, 30, 9, 30}},     {{41, 50, 56, 60}, {0, 60, 9, 30}},
        {{61, 70, 76, 80}, {0, 90, 9, 30}},     {{121, 130, 136, 140}, {0, 120, 9, 30}},
        {{141, 142, 143, 144}, {0, 0, 20, 30}}, {{145, 146, 147, 148}, {0, 30, 20, 30}},
        {{149, 150}, {0, 60, 20, 30}},          {{156, 158, 160}, {0, 90, 20, 30}},
        {{157, 159}, {0, 120, 20, 30}},         {{161, 162, 165, 166}, {0, 150, 20, 30}},
        {{163, 168, 169}, {0, 180, 20, 30}},    {{164, 167, 170}, {0, 210, 20, 30}},
        {{176, 178}, {0, 240, 20, 30}},         {{177, 179, 180}, {0, 270, 20, 30}},
        {{201}, {0, 0, 40, 40}},                {{203}, {0, 80, 40, 40}},
        {{206}, {0, 200, 40, 40}},              {{210}, {320, 0, 60, 60}},
        {{211}, {320, 120, 60, 60}},            {{212}, {320, 240, 60, 60}},
        {{213}, {800, 0, 60, 60}},              {{215}, {800, 240, 60, 60}},
        {{1, 12, 181, 191, 200}, {0, 0, 0, 0}},
    };
    // clang-format on
    for (const PictureRow& row : rows) {
        // Rectangles follow a pattern within a kind. Horses are 40 high and lie 40 apart, so 206
        // starts at (206 - 201) * 40 = 200. Dragons are 60 high but lie 120 apart: 210 at 0, 211
        // at 120, 212 at 240, and those in armour start further right, at 800. Goods and
        // accessories have an all-zero rectangle, which leaves nothing to draw.
        for (int id : row.ids) {
            const ItemPicture& p = ItemCatalogue::lookup(id).picture;
            // As arrays, the four numbers are compared in one step and all of them are printed on
            // failure.
            EXPECT_EQ((std::array<int, 4>{p.x, p.y, p.width, p.height}),
                      (std::array<int, 4>{row.picture.x, row.picture.y, row.picture.width, row.picture.height}))
                << id;
        }
    }
}

class ItemUseTest : public WorldTest {};

TEST_F(ItemUseTest, CanEquipNeedsSexRaceAndReadiness) {
    struct Case {
        int item;
        int race;
        int male;
        int ready;
        bool allowed;
    };
    // Each racial charm is accepted for its own race and refused for another: 192 fits the
    // dragonkin but not the human. A general who is not ready is refused even when race and sex
    // fit. Gems such as 8 and 11 are goods and cannot be worn, and 0 and 99 are no items.
    const Case cases[] = {
        {192, kDragonkin, 1, 1, true}, {192, kDragonkin, 1, 0, false}, {192, kHuman, 1, 1, false},
        {193, kDivine, 0, 1, true},    {193, kDemon, 1, 1, false},     {194, kDemon, 1, 1, true},
        {8, kHuman, 1, 1, false},      {11, kDivine, 0, 1, false},     {21, kElf, 0, 1, true},
        {215, kDwarf, 1, 1, true},     {0, kHuman, 1, 1, false},       {99, kHuman, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The answer depends on the race, sex and readiness in the record, so a bare General is
        // enough and the table is not touched.
        General g{};
        g.race = static_cast<uint8_t>(c.race);
        g.male = c.male;
        g.ready = c.ready;
        EXPECT_EQ(ItemCatalogue::canEquip(c.item, g), c.allowed) << c.item << " race " << c.race;
    }
    General damaged{};
    // 200 is no race. Sword 21 suits both sexes and the general is ready, so the race alone causes
    // the refusal; such a value can come from a damaged record.
    damaged.race = 200;
    damaged.male = 1;
    damaged.ready = 1;
    EXPECT_FALSE(ItemCatalogue::canEquip(21, damaged));
}

TEST(ItemCatalogue, WeaponTypesMatchTheirKinds) {
    // The weapon types are 0 for swords, 1 for spears and 2 for staves.
    EXPECT_TRUE(ItemCatalogue::isWeaponOf(21, 0));
    EXPECT_TRUE(ItemCatalogue::isWeaponOf(60, 1));
    EXPECT_TRUE(ItemCatalogue::isWeaponOf(80, 2));
    EXPECT_FALSE(ItemCatalogue::isWeaponOf(21, 1));
    EXPECT_FALSE(ItemCatalogue::isWeaponOf(121, 0));
    // 3 is no weapon type, so even a real spear does not match it.
    EXPECT_FALSE(ItemCatalogue::isWeaponOf(41, 3));
    EXPECT_FALSE(ItemCatalogue::isWeaponOf(0, 0));
}

TEST_F(ItemUseTest, HealingGoodsHealTheGeneralAndOnlyHisStandingSoldiers) {
    const int g = makeGeneral(2);
    general(g).hp = 10;
    // Three soldiers for three outcomes: one hurt, one fallen, and one so close to full that 30
    // more points would exceed the maximum.
    world.soldiers.setHp(g, 0, 10);
    world.soldiers.setHp(g, 1, 0);
    world.soldiers.setHp(g, 2, 44);
    const int soldierMax = world.soldierFigures(g).maxHp;

    EXPECT_TRUE(ItemCatalogue::useOn(world, 1, g, random));
    EXPECT_EQ(general(g).hp, 40);
    EXPECT_EQ(world.soldiers.hpAt(g, 0), 40);
    // 0 HP marks an empty place. Healing it would bring a fallen soldier back, so it is passed
    // over.
    EXPECT_EQ(world.soldiers.hpAt(g, 1), 0);
    EXPECT_EQ(world.soldiers.hpAt(g, 2), soldierMax);

    general(g).mp = 0;
    // Unlike a soldier, the general is healed from 0 HP too. Item 7 fills both HP and MP to their
    // maximum.
    general(g).hp = 0;
    EXPECT_TRUE(ItemCatalogue::useOn(world, 7, g, random));
    EXPECT_EQ(general(g).mp, general(g).maxMp);
    EXPECT_EQ(general(g).hp, general(g).maxHp);
}

TEST_F(ItemUseTest, PotionsRaiseTheirFigureAndGemsDoNothing) {
    const int g = makeGeneral(2);
    for (int item = 13; item <= 20; ++item) {
        // Items 13 to 20 follow the order of Figure, so the id minus 13 is the figure: 13 raises
        // maximum HP, 15 武力 and 20 敏捷. Inserting a figure or reordering them would break this
        // mapping.
        const auto figure = static_cast<Figure>(item - 13);
        // The cap is set well above the value, because a raise stops at the cap and the added
        // point would be lost.
        general(g).caps[figure] = 99;
        const int before = FigureValue(general(g), figure);
        EXPECT_TRUE(ItemCatalogue::useOn(world, item, g, random));
        EXPECT_EQ(FigureValue(general(g), figure), before + 1) << item;
    }
    // A full copy, so the comparison after the loop notices a change to any field of the record,
    // not just to the figures.
    const General before = general(g);
    // The gems, a sword and the empty id 0 cannot be used: useOn reports false for each.
    for (int item : {8, 9, 10, 11, 21, 0}) EXPECT_FALSE(ItemCatalogue::useOn(world, item, g, random)) << item;
    EXPECT_EQ(general(g), before);
}

TEST_F(ItemUseTest, BeginnersManualStartsTheGeneralAgainAtLevelOne) {
    const int g = makeGeneral(2, kElf, 12);
    general(g).experience = 4000;
    // The general is built again from the race in his record, so he becomes a level 1 elf with
    // that race's 40 HP and its first skill, 53. His twelve levels and gathered experience are
    // gone.
    EXPECT_TRUE(ItemCatalogue::useOn(world, 12, g, random));
    EXPECT_EQ(general(g).level, 1);
    EXPECT_EQ(general(g).experience, 0);
    EXPECT_EQ(general(g).maxHp, 40);
    EXPECT_EQ(general(g).skills[0], 53);
}

}  // namespace
}  // namespace zk::test
