/*
 * Checks the fixed skill table behind SkillCatalogue and the questions asked of it. The first
 * tests call lookup by id and compare names, costs, powers, flags and bonuses, going through the
 * ids by family because each family follows a pattern. The later ones build a bare General with
 * Holder and check what depends on the holder: whether a skill may be learned, how the bonuses of
 * three skill slots add up, and on which terrains a realm skill works. Ids without a skill still
 * give a record, which callers can recognise by its kNone type.
 */
#include "world/skill_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/race_catalogue.h"
#include "world_fixture.h"

namespace zk::test {
namespace {

// Copies a view into a string, so that comparisons with the expected std::string values have the
// same type on both sides.
std::string S(std::string_view v) { return std::string(v); }

struct NamedSkill {
    int id;
    std::string name;
    std::string description;
};

// The skills whose name and description the catalogue's tables spell out one by one.
const std::vector<NamedSkill> kNamedSkills = {
    {1, "全速前進", "行動速度を上昇させて前進する。"},
    {2, "防御前進", "防御状態で前進する。"},
    {3, "全速後退", "行動速度を上昇させて後退する。"},
    {4, "防御後退", "防御状態で後退する。"},
    {5, "体力回復", "無防備状態で小隊の体力を徐々に回復させる。"},
    {6, "士気回復", "無防備状態で小隊の士気を徐々に回復させる。"},
    {7, "弓攻撃", "弓による攻撃を行う。稀にクリティカル発生。"},
    {8, "即行前進", "タイムラグが発生することなく前進を開始する。"},
    {9, "即行防御", "タイムラグが発生することなく防御を開始する。"},
    {10, "即行後退", "タイムラグが発生することなく後退を開始する。"},
    {11, "亀甲前進", "敵の攻撃を受けても後退せずに微速前進する。"},
    {12, "絶対防御", "物防・魔防・回避が飛躍的に高まる。"},
    {31, "破城槌", "直線攻撃兵器。敵領の防衛値をダウンさせる。"},
    {32, "投石器", "効果範囲２５段の攻撃兵器。"},
    {33, "床子弩", "効果範囲２５段の攻撃兵器。"},
    {41, "ヴァリウス", "直線攻撃魔法。敵領の防衛値をダウンさせる。"},
    {65, "パワーアップ", "発動中、自軍全体の物攻を魔攻の１／２０上昇。"},
    {66, "ガードアップ", "発動中、自軍全体の物防を魔攻の１／１０上昇。"},
    {67, "マジックアップ", "発動中、自軍全体の魔攻を魔攻の１／１０上昇。"},
    {68, "レジストアップ", "発動中、自軍全体の魔防を魔攻の１／５上昇。"},
    {69, "ヒットアップ", "発動中、自軍全体の命中を魔攻の１／５上昇。"},
    {70, "フリーアップ", "発動中、自軍全体の回避を魔攻の１／５上昇。"},
    {71, "ヒーリング", "部隊の体力を回復。効果は魔攻に影響。"},
    {72, "サモンライズ", "小隊の兵士を召喚。兵士参戦なしだと発動不可。"},
    {81, "剣術の才能", "剣の攻撃が物攻＋５、剣の攻撃に対する物防＋５。"},
    {82, "槍術の才能", "槍の攻撃が物攻＋５、槍の攻撃に対する物防＋５。"},
    {83, "棒術の才能", "杖の攻撃が物攻＋５、杖の攻撃に対する物防＋５。"},
    {84, "火の魔道士", "火の魔法が魔攻＋５、火の魔法に対する魔防＋５。"},
    {91, "武力特性", "武将の武力＋３。"},
    {92, "魔力特性", "武将の魔力＋３。"},
    {93, "知力特性", "武将の知力＋３。"},
    {94, "魅力特性", "武将の魅力＋３。"},
    {95, "敏捷特性", "武将の敏捷＋３。"},
    {96, "一騎当千", "武将の武力・魔力・敏捷＋３、統率－５。"},
    {97, "魂の簒奪者", "両軍死者÷４が武将の物攻と魔攻にプラス。"},
    {98, "魔力の集約", "小隊兵士の魔攻×兵数÷１００が武将魔攻にプラス。"},
    {100, "超越者", "レベル３５まで成長する。"},
    {101, "攻撃の指南", "武将の物攻・魔攻・命中の１／２０が兵士にプラス。"},
    {102, "防御の指南", "武将の物防・魔防・回避の１／２０が兵士にプラス。"},
    {103, "剣闘士団", "剣の攻撃が物攻＋３、剣の攻撃に対する物防＋３。"},
    {104, "槍騎士団", "槍の攻撃が物攻＋３、槍の攻撃に対する物防＋３。"},
    {105, "魔術士団", "杖の攻撃が物攻＋３、杖の攻撃に対する物防＋３。"},
    {106, "弓戦士団", "弓攻撃の威力＋５、敵の弓攻撃クリティカル無効化。"},
    {107, "冷酷無比", "都市を攻める場合、全戦闘能力＋１。"},
    {108, "攻城戦闘", "城を攻める場合、全戦闘能力＋１。"},
    {109, "研究熱心", "軍施設を攻める場合、全戦闘能力＋１。"},
    {110, "守護者", "防衛戦の場合、全戦闘能力＋１。"},
    {111, "人間の領域", "小隊が全ての地形で全戦闘能力＋１。"},
    {112, "エルフの領域", "小隊が草原・森・湖で全戦闘能力＋１。"},
    {113, "ドワーフの領域", "小隊が森・荒野・砂漠で全戦闘能力＋１。"},
    {114, "三眼族の領域", "小隊が草原・荒野・砂漠で全戦闘能力＋１。"},
    {115, "龍族の領域", "小隊が湖で全戦闘能力＋１。"},
    {116, "魔族の領域", "小隊が荒野で全戦闘能力＋１。"},
    {117, "神族の領域", "小隊が草原で全戦闘能力＋１。"},
};

TEST(SkillCatalogue, NamedSkillsHaveTheirNamesAndDescriptions) {
    for (const NamedSkill& s : kNamedSkills) {
        SCOPED_TRACE(s.id);
        const SkillRecord r = SkillCatalogue::lookup(s.id);
        EXPECT_EQ(r.id, s.id);
        EXPECT_EQ(S(r.name), s.name);
        EXPECT_EQ(S(r.description), s.description);
        // The limits are in bytes. With two-byte characters they allow 9 characters for a name and
        // 30 for a description.
        EXPECT_LE(r.name.size(), 18u);
        EXPECT_LE(r.description.size(), 60u);
    }
}

// The elemental spells: three per element, with the element's power and accuracy, and the
// element's flag in the spell's element flags (order 火, 風, 地, 水, 雷, 光, 闇).
struct ElementFamily {
    // The spells of a family have consecutive ids, so only the first is listed: water starts at 47
    // and also owns 48 and 49.
    int firstId;
    Element element;
    // Index into spellElement, whose order is not that of the elementAttackBonus and
    // elementDefenceBonus arrays: water is 3 here but 1 there, and wind is 1 here but 3 there.
    int flag;
    int power;
    int accuracy;
    // Applies to the first spell of the family only; the other two are open to every race.
    int onlyRace;
    std::vector<std::string> names;
    std::string elementName;
};

TEST(SkillCatalogue, ElementalSpellsComeInThreesPerElement) {
    // Power and accuracy add up to 6 in every family, so a stronger element is a less accurate
    // one.
    const ElementFamily families[] = {
        {44, kFire, 0, 4, 2, kHuman, {"ヘルファイア", "エクスプロード", "インフェルノ"}, "火"},
        {47, kWater, 3, 2, 4, kThreeEyed, {"ブリザード", "コキュートス", "アクアストローム"}, "水"},
        {50, kEarth, 2, 5, 1, kDwarf, {"ポイズンブロウ", "アースクエイク", "グラビティブレス"}, "地"},
        {53, kWind, 1, 1, 5, kElf, {"ウインドクロウ", "トルネード", "ジェノサイド"}, "風"},
        {56, kThunder, 4, 3, 3, kDragonkin, {"ライオット", "サンダーボルト", "インスパイア"}, "雷"},
        {59, kLight, 5, 3, 3, kDivine, {"ライトニング", "ホーリーフレア", "エクスペリオン"}, "光"},
        {62, kDark, 6, 3, 3, kDemon, {"ダークノヴァー", "ブラッドレイ", "デスヴィッシュ"}, "闇"},
    };
    // Cost and area depend on the place within the family, not on the element. The second water
    // spell, 48, costs 25 and covers 20 rows. The area is kept as text because the descriptions
    // use full-width digits.
    const int mp[] = {20, 25, 30};
    const char* area[] = {"１５", "２０", "２５"};
    for (const ElementFamily& f : families) {
        for (int k = 0; k < 3; ++k) {
            const int id = f.firstId + k;
            SCOPED_TRACE(id);
            const SkillRecord r = SkillCatalogue::lookup(id);
            EXPECT_EQ(S(r.name), f.names[static_cast<size_t>(k)]);
            EXPECT_EQ(S(r.description), std::string("効果範囲") + area[k] + "段の" + f.elementName + "の魔法。");
            EXPECT_EQ(r.type, SkillType::kMagic);
            EXPECT_EQ(r.mpCost, mp[k]);
            EXPECT_EQ(r.magicPower, f.power);
            EXPECT_EQ(r.accuracy, f.accuracy);
            // Comparing the whole array also proves that no second element is set.
            std::array<int32_t, 7> flags{};
            flags[static_cast<size_t>(f.flag)] = 1;
            EXPECT_EQ(r.spellElement, flags);
            for (int race = 0; race < kRaceCount; ++race) {
                // For k = 0 only the family's own race passes, so 44 is for kHuman alone, while 45
                // and 46 must be permitted to all races.
                EXPECT_EQ(r.permission.races[static_cast<size_t>(race)], k != 0 || race == f.onlyRace) << race;
            }
        }
    }
}

TEST(SkillCatalogue, MagesOfAnElementAreBoundToTheirRace) {
    const std::pair<int, int> mages[] = {{85, kThreeEyed}, {86, kDwarf},  {87, kElf},
                                         {88, kDragonkin}, {89, kDivine}, {90, kDemon}};
    const char* elements[] = {"水", "地", "風", "雷", "光", "闇"};
    for (size_t i = 0; i < std::size(mages); ++i) {
        const auto [id, race] = mages[i];
        const SkillRecord r = SkillCatalogue::lookup(id);
        const std::string e = elements[i];
        EXPECT_EQ(S(r.name), e + "の魔道士");
        EXPECT_EQ(S(r.description), e + "の魔法が魔攻＋５、" + e + "の魔法に対する魔防＋５。");
        // Index 0 belongs to fire, so the six elements listed here take 1 to 6 in the order water,
        // earth, wind, thunder, light, dark. The same amount applies to attack and defence.
        EXPECT_EQ(r.elementAttackBonus[i + 1], 5) << id;
        EXPECT_EQ(r.elementDefenceBonus[i + 1], 5) << id;
        for (int other = 0; other < kRaceCount; ++other)
            EXPECT_EQ(r.permission.races[static_cast<size_t>(other)], other == race);
    }
    // The fire mage's name and description are in kNamedSkills, so only its bonus is left to check
    // here.
    EXPECT_EQ(SkillCatalogue::lookup(84).elementAttackBonus[kFire], 5);
}

// Type, MP, power, accuracy and the three flags by id range.
struct ShapeRow {
    std::vector<int> ids;
    SkillType type;
    int mp;
    int tacticPower;
    int magicPower;
    int accuracy;
    std::array<int, 3> flags;  // commandFlag, affectsGeneral, affectsSoldiers
};

TEST(SkillCatalogue, SkillsHaveTheirTypesCostsAndFlags) {
    // The last row probes the gaps between the id ranges, such as 13 after the tactics and 99
    // between two abilities, and ids beyond both ends. Orders -1 to -3 share the kNone type with
    // those empty ids but have all three flags set. Id 0 is the one empty id with a cost, 120.
    const ShapeRow rows[] = {
        {{1, 2, 3, 4, 5, 6, 11, 12}, SkillType::kTactic, 2, 0, 0, 0, {1, 1, 1}},
        {{8, 9, 10}, SkillType::kTactic, 5, 0, 0, 0, {1, 1, 1}},
        {{7}, SkillType::kTactic, 5, 10, 0, kPositionalAccuracy, {1, 1, 1}},
        {{31}, SkillType::kTactic, 30, 30, 0, kPositionalAccuracy, {1, 1, 0}},
        {{32}, SkillType::kTactic, 30, 5, 0, 1, {1, 1, 0}},
        {{33}, SkillType::kTactic, 30, 1, 0, 5, {1, 1, 0}},
        {{41}, SkillType::kMagic, 30, 0, 30, kPositionalAccuracy, {1, 1, 0}},
        {{65, 66, 67, 68, 69, 70}, SkillType::kMagic, 1, 0, 0, 0, {1, 1, 0}},
        {{71, 72}, SkillType::kMagic, 30, 0, 0, 0, {1, 1, 0}},
        {{81, 82, 83, 84, 90, 91, 95, 96, 97, 98}, SkillType::kAbility, 0, 0, 0, 0, {0, 1, 0}},
        {{101, 102, 103, 104, 105}, SkillType::kAbility, 0, 0, 0, 0, {0, 0, 1}},
        {{100, 106, 107, 110, 111, 117}, SkillType::kAbility, 0, 0, 0, 0, {0, 1, 1}},
        {{-1, -2, -3}, SkillType::kNone, 0, 0, 0, 0, {1, 1, 1}},
        {{0}, SkillType::kNone, 120, 0, 0, 0, {0, 0, 0}},
        {{-4, 13, 30, 34, 40, 42, 43, 73, 80, 99, 118, 255, 256, -100}, SkillType::kNone, 0, 0, 0, 0, {0, 0, 0}},
    };
    for (const ShapeRow& row : rows) {
        for (int id : row.ids) {
            SCOPED_TRACE(id);
            const SkillRecord r = SkillCatalogue::lookup(id);
            // The record repeats the id asked for even when no skill has it, so a matching id does
            // not prove that the skill exists.
            EXPECT_EQ(r.id, id);
            EXPECT_EQ(r.type, row.type);
            EXPECT_EQ(r.mpCost, row.mp);
            EXPECT_EQ(r.tacticPower, row.tacticPower);
            EXPECT_EQ(r.magicPower, row.magicPower);
            EXPECT_EQ(r.accuracy, row.accuracy);
            EXPECT_EQ((std::array<int, 3>{r.commandFlag, r.affectsGeneral, r.affectsSoldiers}), row.flags);
            // Negative ids are left out because the three orders are kNone as well and have names
            // of their own, checked after the loop.
            if (row.type == SkillType::kNone && id >= 0) {
                EXPECT_EQ(S(r.name), "----------");
            }
        }
    }
    EXPECT_EQ(S(SkillCatalogue::lookup(-1).name), "前進");
    EXPECT_EQ(S(SkillCatalogue::lookup(-2).name), "防御");
    EXPECT_EQ(S(SkillCatalogue::lookup(-3).name), "後退");
}

TEST(SkillCatalogue, AbilityValues) {
    struct Row {
        int id;
        std::array<int8_t, 6> stats;
        std::array<int8_t, 3> weapon;
    };
    // Attributes run might, magic, intellect, charm, command, agility, so skill 96 reads +3, +3,
    // 0, 0, -5, +3. Weapons run sword, spear, staff. The last three skills have effects that
    // depend on casualties, the general's own figures or the terrain, so their fixed bonuses must
    // stay zero.
    const Row rows[] = {
        {81, {}, {5, 0, 0}},
        {82, {}, {0, 5, 0}},
        {83, {}, {0, 0, 5}},
        {91, {3, 0, 0, 0, 0, 0}, {}},
        {92, {0, 3, 0, 0, 0, 0}, {}},
        {93, {0, 0, 3, 0, 0, 0}, {}},
        {94, {0, 0, 0, 3, 0, 0}, {}},
        {95, {0, 0, 0, 0, 0, 3}, {}},
        {96, {3, 3, 0, 0, -5, 3}, {}},
        {103, {}, {3, 0, 0}},
        {104, {}, {0, 3, 0}},
        {105, {}, {0, 0, 3}},
        {97, {}, {}},
        {101, {}, {}},
        {117, {}, {}},
    };
    for (const Row& row : rows) {
        const SkillRecord r = SkillCatalogue::lookup(row.id);
        EXPECT_EQ(r.statBonus, row.stats) << row.id;
        EXPECT_EQ(r.weaponAttackBonus, row.weapon) << row.id;
        // Weapon abilities give as much defence against a weapon as attack with it, hence the one
        // expected array for both.
        EXPECT_EQ(r.weaponDefenceBonus, row.weapon) << row.id;
    }
}

// Makes a general with every field zero except those given. Unset skill slots hold 0, the empty
// skill, and add nothing to the sums.
General Holder(int race, int male, std::array<uint8_t, 3> skills = {}) {
    General g{};
    g.race = static_cast<uint8_t>(race);
    g.male = male;
    g.skills = skills;
    return g;
}

TEST(SkillCatalogue, CanLearnFollowsRaceAndNeverOffersEmptyIdsOrOrders) {
    struct Case {
        int skill;
        int race;
        bool allowed;
    };
    // Rows cover race-bound skills, open ones and ids that must be refused to everyone. Order -1
    // has a name and set flags, yet it still cannot be learned.
    const Case cases[] = {
        {44, kHuman, true},  {44, kElf, false},       {45, kDemon, true},      {1, kDivine, true},
        {107, kDwarf, true}, {107, kDragonkin, true}, {107, kHuman, false},    {108, kThreeEyed, true},
        {109, kDemon, true}, {109, kDivine, false},   {115, kDragonkin, true}, {115, kHuman, false},
        {0, kHuman, false},  {-1, kHuman, false},     {13, kHuman, false},     {99, kHuman, false},
    };
    for (const Case& c : cases) {
        // Each case runs for both values of male, since the answer for these skills must depend on
        // the race alone.
        for (int male : {0, 1}) {
            EXPECT_EQ(SkillCatalogue::canLearn(c.skill, Holder(c.race, male)), c.allowed) << c.skill << " " << c.race;
        }
    }
    // 45 is open to every real race, so the refusal comes from the race number, which lies outside
    // the permission array. The race catalogue treats an unknown race differently and falls back
    // to the human figures.
    EXPECT_FALSE(SkillCatalogue::canLearn(45, Holder(99, 1)));
}

TEST(SkillCatalogue, AbilitySumsCountAbilitiesOnlyAndSoldiersOnlyTheirs) {
    // 81 reaches the general only, 103 the soldiers only; 44 is a spell and adds nothing.
    const General g = Holder(kHuman, 1, {81, 103, 84});
    // Without a Beneficiary the sum takes in both sword abilities whatever they affect, 5 + 3 = 8.
    // Asking for kSoldiers leaves only 103 with its 3.
    EXPECT_EQ(SkillCatalogue::weaponAttackBonusOf(g, kSwordWeapon), 8);
    EXPECT_EQ(SkillCatalogue::weaponDefenceBonusOf(g, kSwordWeapon), 8);
    EXPECT_EQ(SkillCatalogue::weaponAttackBonusOf(g, kSwordWeapon, Beneficiary::kSoldiers), 3);
    EXPECT_EQ(SkillCatalogue::weaponAttackBonusOf(g, kSpearWeapon), 0);
    EXPECT_EQ(SkillCatalogue::elementAttackBonusOf(g, kFire), 5);
    // Skill 84 affects the general but not the soldiers, so its 5 disappears here.
    EXPECT_EQ(SkillCatalogue::elementDefenceBonusOf(g, kFire, Beneficiary::kSoldiers), 0);

    const General fighter = Holder(kHuman, 1, {96, 91, 44});
    // Two abilities raise the same attribute, 3 + 3 = 6, and a penalty such as the -5 below comes
    // through as a negative sum instead of being cut at zero.
    EXPECT_EQ(SkillCatalogue::statBonusOf(fighter, kMight), 6);
    EXPECT_EQ(SkillCatalogue::statBonusOf(fighter, kCommand), -5);
    EXPECT_EQ(SkillCatalogue::statBonusOf(fighter, kIntellect), 0);
}

TEST(SkillCatalogue, TerrainBonusByRealm) {
    // Terrains: 草原, 森, 荒野, 砂漠, 湖.
    const std::pair<int, std::array<bool, 5>> realms[] = {
        {111, {true, true, true, true, true}},     {112, {true, true, false, false, true}},
        {113, {false, true, true, true, false}},   {114, {true, false, true, true, false}},
        {115, {false, false, false, false, true}}, {116, {false, false, true, false, false}},
        {117, {true, false, false, false, false}}, {110, {false, false, false, false, false}},
    };
    for (const auto& [skill, terrains] : realms) {
        // The skill sits in the third slot behind two empty ones, so the search has to pass over
        // zeros and reach the end. 110 is an ability without a realm and must give false on every
        // terrain.
        const General g = Holder(kHuman, 1, {0, 0, static_cast<uint8_t>(skill)});
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(SkillCatalogue::terrainBonus(g, t), terrains[static_cast<size_t>(t)]) << skill << " " << t;
        // 5 is one past the last terrain. Even 111, which covers all five, must answer false
        // instead of treating every number as a match.
        EXPECT_FALSE(SkillCatalogue::terrainBonus(g, 5));
    }
}

}  // namespace
}  // namespace zk::test
