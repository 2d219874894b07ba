/*
 * Builds the skill table at compile time and answers record lookups, permission checks and bonus
 * sums from it. Factory functions fill in what rows of one kind share, and chained setters return
 * altered copies carrying the values of a single row. kRowOfId turns an id into a position in
 * kSkills, and RowOf is the bounds-checked way in for lookup, canLearn and AbilitySum. The bonus
 * queries hand AbilitySum a small function that picks one figure from a record, while terrainBonus
 * works from the id and a grid of its own. The tables are constant, so answers depend on the
 * arguments alone.
 */
#include "world/skill_catalogue.h"

#include <iterator>
#include <string>

namespace zk {
namespace {

// The factories below brace-initialise int8_t fields from int parameters, which C++ rejects as
// narrowing without a cast. The cast checks nothing, so a value must lie within -128 to 127 to
// keep its meaning.
constexpr int8_t B(int value) { return static_cast<int8_t>(value); }

// A skill row under construction: the constructors below set what every skill of a type has
// in common, and the chained setters add the values of the row.
struct Skill {
    // The factories fill this by position, so inserting or reordering a field of SkillRecord means
    // changing their initialiser lists as well.
    SkillRecord r;

    // Returns a changed copy, so calls can be chained inside a constant row. The one bonus serves
    // attack and defence alike: weapon(kSwordWeapon, 5) puts 5 in slot 0 of both arrays.
    constexpr Skill weapon(WeaponType w, int bonus) const {
        Skill s = *this;
        s.r.weaponAttackBonus[w] = B(bonus);
        s.r.weaponDefenceBonus[w] = B(bonus);
        return s;
    }
    // Both bonus arrays are indexed by Element directly. The spellElement flags have a different
    // order and must go through kFlagOfElement instead.
    constexpr Skill element(Element e, int bonus) const {
        Skill s = *this;
        s.r.elementAttackBonus[e] = B(bonus);
        s.r.elementDefenceBonus[e] = B(bonus);
        return s;
    }
    // Sets one stat and leaves the others as they were, which is why row 96 chains four calls to
    // get +3, +3, -5 and +3.
    constexpr Skill stat(Stat st, int bonus) const {
        Skill s = *this;
        s.r.statBonus[st] = B(bonus);
        return s;
    }
    // Replaces the permission as a whole, so a second call would discard the first. Several races
    // therefore go into one OnlyRaces call, as in row 107.
    constexpr Skill only(const Permission& p) const {
        Skill s = *this;
        s.r.permission = p;
        return s;
    }
};

constexpr std::string_view kNoName = "----------";

// clang-format off
constexpr Skill Empty(int id, int mpCost = 0) {
    // Type kNone keeps the record out of AbilitySum, and a commandFlag of 0 sets it apart from the
    // rows Order makes.
    return {{id, kNoName, "", SkillType::kNone, static_cast<uint8_t>(mpCost), 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}, {},
             kNobody}};
}

constexpr Skill Order(int id, std::string_view name) {
    return {{id, name, "", SkillType::kNone, 0, 0, 0, 0, 1, 1, 1, {}, {}, {}, {}, {}, {}, kNobody}};
}

// Tactics 1 to 12 steer the whole platoon; the siege weapons 31 to 33 are the general's own.
constexpr Skill Tactic(int id, std::string_view name, int mp, int power, int accuracy, std::string_view description) {
    // Tactic 7 gets 1 here and siege weapon 31 gets 0. A new tactic for the platoon with an id
    // above 12 would need this condition widened.
    const int soldiers = id <= 12 ? 1 : 0;
    return {{id, name, description, SkillType::kTactic, static_cast<uint8_t>(mp), B(power), 0, B(accuracy), 1, 1,
             soldiers, {}, {}, {}, {}, {}, {}, kEveryone}};
}

// Position of each Element in the spell's element flags (火, 風, 地, 水, 雷, 光, 闇).
constexpr int kFlagOfElement[kElementCount] = {0, 3, 2, 1, 4, 5, 6};

// Power goes into magicPower, where Tactic fills tacticPower. The element flags stay 0, which
// suits rows 41 and 65 to 72, as they have no element.
constexpr Skill Spell(int id, std::string_view name, int mp, int power, int accuracy, std::string_view description) {
    return {{id, name, description, SkillType::kMagic, static_cast<uint8_t>(mp), 0, B(power), B(accuracy), 1, 1, 0, {},
             {}, {}, {}, {}, {}, kEveryone}};
}
constexpr Skill ElementSpell(int id, std::string_view name, int mp, Element e, int power, int accuracy,
                             std::string_view description) {
    Skill s = Spell(id, name, mp, power, accuracy, description);
    // Element and flag order differ for three of the seven. For kWater, which is 1, kFlagOfElement
    // gives 3, so the fourth flag is set; using the enum value directly would mark the spell as
    // wind.
    s.r.spellElement[kFlagOfElement[e]] = 1;
    return s;
}

// Whom an ability reaches: the general, the soldiers or both. Ability turns this into two flags,
// so kGS sets both and kS leaves affectsGeneral at 0.
enum Reach { kG, kS, kGS };
constexpr Skill Ability(int id, std::string_view name, Reach reach, std::string_view description) {
    return {{id, name, description, SkillType::kAbility, 0, 0, 0, 0, 0, reach != kS ? 1 : 0, reach != kG ? 1 : 0, {},
             {}, {}, {}, {}, {}, kEveryone}};
}
// clang-format on

// Races, for the permissions below.
constexpr int kHuman = 0, kElf = 1, kDwarf = 2, kThreeEyed = 3, kDragonkin = 4, kDemon = 5, kDivine = 6;

// clang-format off
constexpr Skill kSkills[] = {
    Empty(0, 120),  // an empty slot: more MP than any general has, so it is never cast
    Order(-1, "前進"),
    Order(-2, "防御"),
    Order(-3, "後退"),

    // 戦術: id, name, MP, 威力, 命中, description
    Tactic(1, "全速前進", 2, 0, 0, "行動速度を上昇させて前進する。"),
    Tactic(2, "防御前進", 2, 0, 0, "防御状態で前進する。"),
    Tactic(3, "全速後退", 2, 0, 0, "行動速度を上昇させて後退する。"),
    Tactic(4, "防御後退", 2, 0, 0, "防御状態で後退する。"),
    Tactic(5, "体力回復", 2, 0, 0, "無防備状態で小隊の体力を徐々に回復させる。"),
    Tactic(6, "士気回復", 2, 0, 0, "無防備状態で小隊の士気を徐々に回復させる。"),
    Tactic(7, "弓攻撃", 5, 10, kPositionalAccuracy, "弓による攻撃を行う。稀にクリティカル発生。"),
    Tactic(8, "即行前進", 5, 0, 0, "タイムラグが発生することなく前進を開始する。"),
    Tactic(9, "即行防御", 5, 0, 0, "タイムラグが発生することなく防御を開始する。"),
    Tactic(10, "即行後退", 5, 0, 0, "タイムラグが発生することなく後退を開始する。"),
    Tactic(11, "亀甲前進", 2, 0, 0, "敵の攻撃を受けても後退せずに微速前進する。"),
    Tactic(12, "絶対防御", 2, 0, 0, "物防・魔防・回避が飛躍的に高まる。"),
    Tactic(31, "破城槌", 30, 30, kPositionalAccuracy, "直線攻撃兵器。敵領の防衛値をダウンさせる。"),
    Tactic(32, "投石器", 30, 5, 1, "効果範囲２５段の攻撃兵器。"),
    Tactic(33, "床子弩", 30, 1, 5, "効果範囲２５段の攻撃兵器。"),

    // 魔法: id, name, MP, (element), 威力, 命中, description
    Spell(41, "ヴァリウス", 30, 30, kPositionalAccuracy, "直線攻撃魔法。敵領の防衛値をダウンさせる。"),
    ElementSpell(44, "ヘルファイア", 20, kFire, 4, 2, "効果範囲１５段の火の魔法。").only(OnlyRaces(kHuman)),
    ElementSpell(45, "エクスプロード", 25, kFire, 4, 2, "効果範囲２０段の火の魔法。"),
    ElementSpell(46, "インフェルノ", 30, kFire, 4, 2, "効果範囲２５段の火の魔法。"),
    ElementSpell(47, "ブリザード", 20, kWater, 2, 4, "効果範囲１５段の水の魔法。").only(OnlyRaces(kThreeEyed)),
    ElementSpell(48, "コキュートス", 25, kWater, 2, 4, "効果範囲２０段の水の魔法。"),
    ElementSpell(49, "アクアストローム", 30, kWater, 2, 4, "効果範囲２５段の水の魔法。"),
    ElementSpell(50, "ポイズンブロウ", 20, kEarth, 5, 1, "効果範囲１５段の地の魔法。").only(OnlyRaces(kDwarf)),
    ElementSpell(51, "アースクエイク", 25, kEarth, 5, 1, "効果範囲２０段の地の魔法。"),
    ElementSpell(52, "グラビティブレス", 30, kEarth, 5, 1, "効果範囲２５段の地の魔法。"),
    ElementSpell(53, "ウインドクロウ", 20, kWind, 1, 5, "効果範囲１５段の風の魔法。").only(OnlyRaces(kElf)),
    ElementSpell(54, "トルネード", 25, kWind, 1, 5, "効果範囲２０段の風の魔法。"),
    ElementSpell(55, "ジェノサイド", 30, kWind, 1, 5, "効果範囲２５段の風の魔法。"),
    ElementSpell(56, "ライオット", 20, kThunder, 3, 3, "効果範囲１５段の雷の魔法。").only(OnlyRaces(kDragonkin)),
    ElementSpell(57, "サンダーボルト", 25, kThunder, 3, 3, "効果範囲２０段の雷の魔法。"),
    ElementSpell(58, "インスパイア", 30, kThunder, 3, 3, "効果範囲２５段の雷の魔法。"),
    ElementSpell(59, "ライトニング", 20, kLight, 3, 3, "効果範囲１５段の光の魔法。").only(OnlyRaces(kDivine)),
    ElementSpell(60, "ホーリーフレア", 25, kLight, 3, 3, "効果範囲２０段の光の魔法。"),
    ElementSpell(61, "エクスペリオン", 30, kLight, 3, 3, "効果範囲２５段の光の魔法。"),
    ElementSpell(62, "ダークノヴァー", 20, kDark, 3, 3, "効果範囲１５段の闇の魔法。").only(OnlyRaces(kDemon)),
    ElementSpell(63, "ブラッドレイ", 25, kDark, 3, 3, "効果範囲２０段の闇の魔法。"),
    ElementSpell(64, "デスヴィッシュ", 30, kDark, 3, 3, "効果範囲２５段の闇の魔法。"),
    Spell(65, "パワーアップ", 1, 0, 0, "発動中、自軍全体の物攻を魔攻の１／２０上昇。"),
    Spell(66, "ガードアップ", 1, 0, 0, "発動中、自軍全体の物防を魔攻の１／１０上昇。"),
    Spell(67, "マジックアップ", 1, 0, 0, "発動中、自軍全体の魔攻を魔攻の１／１０上昇。"),
    Spell(68, "レジストアップ", 1, 0, 0, "発動中、自軍全体の魔防を魔攻の１／５上昇。"),
    Spell(69, "ヒットアップ", 1, 0, 0, "発動中、自軍全体の命中を魔攻の１／５上昇。"),
    Spell(70, "フリーアップ", 1, 0, 0, "発動中、自軍全体の回避を魔攻の１／５上昇。"),
    Spell(71, "ヒーリング", 30, 0, 0, "部隊の体力を回復。効果は魔攻に影響。"),
    Spell(72, "サモンライズ", 30, 0, 0, "小隊の兵士を召喚。兵士参戦なしだと発動不可。"),

    // 能力: id, name, 効果対象, description, then the values and who may learn it
    Ability(81, "剣術の才能", kG, "剣の攻撃が物攻＋５、剣の攻撃に対する物防＋５。").weapon(kSwordWeapon, 5),
    Ability(82, "槍術の才能", kG, "槍の攻撃が物攻＋５、槍の攻撃に対する物防＋５。").weapon(kSpearWeapon, 5),
    Ability(83, "棒術の才能", kG, "杖の攻撃が物攻＋５、杖の攻撃に対する物防＋５。").weapon(kStaffWeapon, 5),
    Ability(84, "火の魔道士", kG, "火の魔法が魔攻＋５、火の魔法に対する魔防＋５。").element(kFire, 5).only(OnlyRaces(kHuman)),
    Ability(85, "水の魔道士", kG, "水の魔法が魔攻＋５、水の魔法に対する魔防＋５。").element(kWater, 5).only(OnlyRaces(kThreeEyed)),
    Ability(86, "地の魔道士", kG, "地の魔法が魔攻＋５、地の魔法に対する魔防＋５。").element(kEarth, 5).only(OnlyRaces(kDwarf)),
    Ability(87, "風の魔道士", kG, "風の魔法が魔攻＋５、風の魔法に対する魔防＋５。").element(kWind, 5).only(OnlyRaces(kElf)),
    Ability(88, "雷の魔道士", kG, "雷の魔法が魔攻＋５、雷の魔法に対する魔防＋５。").element(kThunder, 5).only(OnlyRaces(kDragonkin)),
    Ability(89, "光の魔道士", kG, "光の魔法が魔攻＋５、光の魔法に対する魔防＋５。").element(kLight, 5).only(OnlyRaces(kDivine)),
    Ability(90, "闇の魔道士", kG, "闇の魔法が魔攻＋５、闇の魔法に対する魔防＋５。").element(kDark, 5).only(OnlyRaces(kDemon)),
    Ability(91, "武力特性", kG, "武将の武力＋３。").stat(kMight, 3),
    Ability(92, "魔力特性", kG, "武将の魔力＋３。").stat(kMagic, 3),
    Ability(93, "知力特性", kG, "武将の知力＋３。").stat(kIntellect, 3),
    Ability(94, "魅力特性", kG, "武将の魅力＋３。").stat(kCharm, 3),
    Ability(95, "敏捷特性", kG, "武将の敏捷＋３。").stat(kAgility, 3),
    Ability(96, "一騎当千", kG, "武将の武力・魔力・敏捷＋３、統率－５。")
        .stat(kMight, 3).stat(kMagic, 3).stat(kCommand, -5).stat(kAgility, 3),
    Ability(97, "魂の簒奪者", kG, "両軍死者÷４が武将の物攻と魔攻にプラス。"),
    Ability(98, "魔力の集約", kG, "小隊兵士の魔攻×兵数÷１００が武将魔攻にプラス。"),
    Ability(100, "超越者", kGS, "レベル３５まで成長する。"),
    Ability(101, "攻撃の指南", kS, "武将の物攻・魔攻・命中の１／２０が兵士にプラス。"),
    Ability(102, "防御の指南", kS, "武将の物防・魔防・回避の１／２０が兵士にプラス。"),
    Ability(103, "剣闘士団", kS, "剣の攻撃が物攻＋３、剣の攻撃に対する物防＋３。").weapon(kSwordWeapon, 3),
    Ability(104, "槍騎士団", kS, "槍の攻撃が物攻＋３、槍の攻撃に対する物防＋３。").weapon(kSpearWeapon, 3),
    Ability(105, "魔術士団", kS, "杖の攻撃が物攻＋３、杖の攻撃に対する物防＋３。").weapon(kStaffWeapon, 3),
    Ability(106, "弓戦士団", kGS, "弓攻撃の威力＋５、敵の弓攻撃クリティカル無効化。"),
    Ability(107, "冷酷無比", kGS, "都市を攻める場合、全戦闘能力＋１。").only(OnlyRaces(kDwarf, kDragonkin)),
    Ability(108, "攻城戦闘", kGS, "城を攻める場合、全戦闘能力＋１。").only(OnlyRaces(kHuman, kThreeEyed, kDivine)),
    Ability(109, "研究熱心", kGS, "軍施設を攻める場合、全戦闘能力＋１。").only(OnlyRaces(kElf, kDemon)),
    Ability(110, "守護者", kGS, "防衛戦の場合、全戦闘能力＋１。"),
    Ability(111, "人間の領域", kGS, "小隊が全ての地形で全戦闘能力＋１。").only(OnlyRaces(kHuman)),
    Ability(112, "エルフの領域", kGS, "小隊が草原・森・湖で全戦闘能力＋１。").only(OnlyRaces(kElf)),
    Ability(113, "ドワーフの領域", kGS, "小隊が森・荒野・砂漠で全戦闘能力＋１。").only(OnlyRaces(kDwarf)),
    Ability(114, "三眼族の領域", kGS, "小隊が草原・荒野・砂漠で全戦闘能力＋１。").only(OnlyRaces(kThreeEyed)),
    Ability(115, "龍族の領域", kGS, "小隊が湖で全戦闘能力＋１。").only(OnlyRaces(kDragonkin)),
    Ability(116, "魔族の領域", kGS, "小隊が荒野で全戦闘能力＋１。").only(OnlyRaces(kDemon)),
    Ability(117, "神族の領域", kGS, "小隊が草原で全戦闘能力＋１。").only(OnlyRaces(kDivine)),
};
// clang-format on

// Every id from -3 to 255 finds its row; ids without one share the empty record below.
constexpr int kLowestId = -3;
// Costs 0 MP, unlike row 0 with its 120. An id with no row, such as 99, therefore reads
// differently from the empty slot, although both show the same name.
constexpr Skill kUnlisted = Empty(0);

// Inverts kSkills into an array indexed by id + 3, with -1 where an id has no row. Id -3 lands at
// index 0 and holds row 3; id 0 lands at index 3 and holds row 0. Ids must stay within -3 to 255,
// and if two rows had the same id the later one would win.
constexpr std::array<int16_t, 256 - kLowestId> BuildRowOfId() {
    std::array<int16_t, 256 - kLowestId> rows{};
    rows.fill(-1);
    for (size_t i = 0; i < std::size(kSkills); ++i) rows[kSkills[i].r.id - kLowestId] = static_cast<int16_t>(i);
    return rows;
}
// Being constexpr, this is evaluated by the compiler, so an id that falls outside the array stops
// the build instead of writing past its end.
constexpr auto kRowOfId = BuildRowOfId();

// Terrains on which each realm ability (111 to 117) gives its ＋１: 草原, 森, 荒野, 砂漠, 湖.
// clang-format off
constexpr bool kRealmTerrains[7][5] = {
    {true, true, true, true, true},     // 111 人間の領域
    {true, true, false, false, true},   // 112 エルフの領域
    {false, true, true, true, false},   // 113 ドワーフの領域
    {true, false, true, true, false},   // 114 三眼族の領域
    {false, false, false, false, true}, // 115 龍族の領域
    {false, false, true, false, false}, // 116 魔族の領域
    {true, false, false, false, false}, // 117 神族の領域
};
// clang-format on
constexpr int kFirstRealm = 111;

// The range test comes before the index is formed, so any int may be passed. The reference points
// into constant static data and stays valid for the whole run.
const SkillRecord& RowOf(int id) {
    const int row = (id >= kLowestId && id < 256) ? kRowOfId[static_cast<size_t>(id - kLowestId)] : -1;
    return row < 0 ? kUnlisted.r : kSkills[row].r;
}

// Adds up pick's figure over the general's skill slots. A general holding 81 and 103 gets 5 + 3 =
// 8 for swords, while his soldiers get only the 3 of 103. An ability held in two slots counts
// twice.
template <typename Pick>
int AbilitySum(const General& g, Beneficiary who, Pick pick) {
    int sum = 0;
    for (uint8_t id : g.skills) {
        const SkillRecord& s = RowOf(id);
        // Slots may also hold tactics, spells or the empty id 0, and these add nothing.
        if (s.type != SkillType::kAbility) continue;
        // Only the soldiers' side is filtered. affectsGeneral is not consulted, so a soldiers-only
        // ability still counts towards the general's own figures.
        if (who == Beneficiary::kSoldiers && s.affectsSoldiers != 1) continue;
        sum += pick(s);
    }
    return sum;
}

}  // namespace

SkillRecord SkillCatalogue::lookup(int id) {
    SkillRecord record = RowOf(id);
    // The shared record for unlisted ids carries id 0. Writing the requested id into the copy lets
    // a caller asking for 200 get 200 back.
    record.id = id;
    return record;
}

// Sex and race must both pass. Unlisted ids and the empty slot carry kNobody, while the battle
// orders have it from Order.
bool SkillCatalogue::canLearn(int skill, const General& g) {
    const Permission& p = RowOf(skill).permission;
    const bool sexAllowed = g.male ? p.male : p.female;
    // The race is compared with the table size before it is used as an index, so a value out of
    // range is refused rather than read past the end.
    return sexAllowed && g.race < p.races.size() && p.races[g.race];
}

int SkillCatalogue::weaponAttackBonusOf(const General& g, WeaponType w, Beneficiary who) {
    return AbilitySum(g, who, [w](const SkillRecord& s) { return s.weaponAttackBonus[w]; });
}

// Skill::weapon writes the same bonus to both arrays, so with the present rows this equals
// weaponAttackBonusOf for the same arguments. The element pair behaves likewise.
int SkillCatalogue::weaponDefenceBonusOf(const General& g, WeaponType w, Beneficiary who) {
    return AbilitySum(g, who, [w](const SkillRecord& s) { return s.weaponDefenceBonus[w]; });
}

int SkillCatalogue::elementAttackBonusOf(const General& g, Element e, Beneficiary who) {
    return AbilitySum(g, who, [e](const SkillRecord& s) { return s.elementAttackBonus[e]; });
}

int SkillCatalogue::elementDefenceBonusOf(const General& g, Element e, Beneficiary who) {
    return AbilitySum(g, who, [e](const SkillRecord& s) { return s.elementDefenceBonus[e]; });
}

// Takes no beneficiary and always sums for the general. The result can be negative: row 96 alone
// gives -5 for kCommand, while 91 and 96 together give 6 for kMight.
int SkillCatalogue::statBonusOf(const General& g, Stat st) {
    return AbilitySum(g, Beneficiary::kGeneral, [st](const SkillRecord& s) { return s.statBonus[st]; });
}

// One matching ability is enough and further ones do not stack. Terrain must follow the column
// order of kRealmTerrains: 116 is realm 5, whose only true column is 2, 荒野.
bool SkillCatalogue::terrainBonus(const General& g, int terrain) {
    if (terrain < 0 || terrain >= 5) return false;
    for (uint8_t id : g.skills) {
        // Negative for ids below 111, so the lower bound has to be tested before the grid is
        // indexed.
        const int realm = id - kFirstRealm;
        if (realm >= 0 && realm < 7 && kRealmTerrains[realm][terrain]) return true;
    }
    return false;
}

}  // namespace zk
