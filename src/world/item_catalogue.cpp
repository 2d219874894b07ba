/*
 * Holds the fixed table of items and answers questions about an id from it. Small constexpr
 * builders turn short argument lists into full records, and the table made with them is indexed by
 * id at compile time. lookup goes through that index, and canEquip, isWeaponOf and
 * fightingSoldiers read the record it returns, so in them an unknown id behaves like id 0. useOn
 * works differently: it switches on the id itself and changes the world's generals and soldiers.
 * The table is constant, so lookups need no setup call first.
 */
#include "world/item_catalogue.h"

#include <cstdlib>

#include "world/world.h"

namespace zk {
namespace {

// The id stands beside the record because ids have gaps (30 is followed by 36), so a row's
// position does not give its id, and the record does not carry it.
struct ItemRow {
    uint8_t id;
    ItemRecord record;
};

using Stats = std::array<int8_t, kStatCount>;

// The explicit cast is needed because a braced initialiser refuses to narrow an int parameter to
// int8_t. It also means the compiler does not object to a bonus outside -128..127: 200 would turn
// into -56.
constexpr int8_t B(int value) { return static_cast<int8_t>(value); }
// The weight takes the sixth place of the attributes, 敏捷, and the other five stay 0. Weights in
// the table are 0 or negative, so a heavier piece has a lower number.
constexpr Stats Weight(int weight) { return {0, 0, 0, 0, 0, B(weight)}; }

// Its width of 0 matches neither mount width, so fightingSoldiers treats an item without a picture
// as being on foot.
constexpr ItemPicture kNoPicture{0, 0, 0, 0};
// The hand items lie below each other in steps of 30, the height of one picture: swords at y 30,
// spears at 60, staffs at 90, shields at 120.
constexpr ItemPicture kSwordPicture{0, 30, 9, 30};
constexpr ItemPicture kSpearPicture{0, 60, 9, 30};
constexpr ItemPicture kStaffPicture{0, 90, 9, 30};
constexpr ItemPicture kShieldPicture{0, 120, 9, 30};

// clang-format off
constexpr ItemRow Goods(uint8_t id, std::string_view name, int price, std::string_view description,
                        const Permission& permission = kEveryone) {
    // The four zeros are the combat bonuses and the empty braces the attributes. What a good does
    // is not in its record; useOn decides that by id. The gems pass kNobody in place of the
    // default, which makes canEquip refuse them.
    return {id, {name, description, ItemKind::kGoods, price, 0, 0, 0, 0, {}, kNoPicture, permission}};
}

// Common ground of swords, spears and staffs: no defence, a weight as the only attribute, and open
// to everyone. The kind and the picture are separate arguments, so a caller has to pass a matching
// pair.
constexpr ItemRow Weapon(ItemKind kind, const ItemPicture& picture, uint8_t id, std::string_view name, int price,
                         int physAttack, int magAttack, int weight, std::string_view description) {
    // The bonuses are positional: physical attack, magic attack, physical defence, magic defence.
    // They share one type, so swapping two of them still compiles.
    return {id, {name, description, kind, price, B(physAttack), B(magAttack), 0, 0, Weight(weight), picture, kEveryone}};
}
constexpr ItemRow Sword(uint8_t id, std::string_view name, int price, int physAttack, int weight,
                        std::string_view description) {
    // Swords have no magic attack. ロングソード, given as 80, 5, -3, becomes price 80, physical attack
    // 5, magic attack 0 and the attributes {0, 0, 0, 0, 0, -3}.
    return Weapon(ItemKind::kSword, kSwordPicture, id, name, price, physAttack, 0, weight, description);
}
constexpr ItemRow Spear(uint8_t id, std::string_view name, int price, int physAttack, int weight,
                        std::string_view description) {
    return Weapon(ItemKind::kSpear, kSpearPicture, id, name, price, physAttack, 0, weight, description);
}
constexpr ItemRow Staff(uint8_t id, std::string_view name, int price, int physAttack, int magAttack, int weight,
                        std::string_view description) {
    // Staffs are the weapons that carry both attacks, physical first: 樫の木の杖 with 1, 5, -2 has
    // physical attack 1, magic attack 5 and weight -2.
    return Weapon(ItemKind::kStaff, kStaffPicture, id, name, price, physAttack, magAttack, weight, description);
}

constexpr ItemRow Protection(ItemKind kind, const ItemPicture& picture, uint8_t id, std::string_view name,
                             int price, int physDefence, int magDefence, int weight, std::string_view description) {
    // The mirror image of Weapon: the attack bonuses are 0 and the two defences take the third and
    // fourth places.
    return {id, {name, description, kind, price, 0, 0, B(physDefence), B(magDefence), Weight(weight), picture,
                 kEveryone}};
}
constexpr ItemRow Shield(uint8_t id, std::string_view name, int price, int physDefence, int magDefence, int weight,
                         std::string_view description) {
    return Protection(ItemKind::kShield, kShieldPicture, id, name, price, physDefence, magDefence, weight,
                      description);
}
// Armour and clothes share the body sheet; pictureY picks the row of the picture.
constexpr ItemRow Armour(uint8_t id, std::string_view name, int price, int physDefence, int magDefence, int weight,
                         int pictureY, std::string_view description) {
    // The picture is 20 by 30 at x 0, so pictureY must be a multiple of 30 to hit a row. Several
    // items share a row: ids 141 to 144 use row 0. Armour uses rows 0 to 120 and clothes 150 to
    // 270.
    return Protection(ItemKind::kArmour, {0, pictureY, 20, 30}, id, name, price, physDefence, magDefence, weight,
                      description);
}
constexpr ItemRow Clothes(uint8_t id, std::string_view name, int price, int physDefence, int magDefence, int weight,
                          int pictureY, std::string_view description) {
    return Protection(ItemKind::kClothes, {0, pictureY, 20, 30}, id, name, price, physDefence, magDefence, weight,
                      description);
}

// The attributes come as a braced list in the order 武力, 魔力, 知力, 魅力, 統率, 敏捷. They do not pass
// through B, so the compiler rejects a constant that does not fit int8_t.
constexpr ItemRow Accessory(uint8_t id, std::string_view name, int price, Stats stats, std::string_view description,
                            const Permission& permission = kEveryone) {
    return {id, {name, description, ItemKind::kAccessory, price, 0, 0, 0, 0, stats, kNoPicture, permission}};
}
// 竜の鱗, 天使の羽 and 悪魔の牙 give combat bonuses instead of attributes.
constexpr ItemRow Charm(uint8_t id, std::string_view name, int price, int physAttack, int magAttack, int physDefence,
                        int magDefence, const Permission& permission, std::string_view description) {
    // The attributes stay empty, so these items carry no weight either. The permission has no
    // default here and stands before the description, unlike in Goods and Accessory.
    return {id, {name, description, ItemKind::kAccessory, price, B(physAttack), B(magAttack), B(physDefence),
                 B(magDefence), {}, kNoPicture, permission}};
}

constexpr ItemRow Horse(uint8_t id, std::string_view name, int price, int might, int agility,
                        std::string_view description) {
    // The picture row follows from the id, 40 pixels per horse: 201 is at y 0 and 206 at 40 * 5 =
    // 200. A horse therefore needs an id from 201 up, in the order of the sheet. The last
    // attribute is a real 敏捷 bonus here, not a weight.
    return {id, {name, description, ItemKind::kMount, price, 0, 0, 0, 0, {B(might), 0, 0, 0, 0, B(agility)},
                 {0, 40 * (id - 201), 40, 40}, kEveryone}};
}
// Flying dragons: the plain ones in the column at x 320, the armoured ones at x 800; a row
// per colour (green, gold, black).
constexpr ItemRow Dragon(uint8_t id, std::string_view name, int price, int might, int agility,
                         std::string_view description) {
    // Ids 210 to 212 are the plain dragons, 213 to 215 the armoured ones; an id above 212 lands in
    // the armoured column whatever its name says.
    const int column = id <= 212 ? 320 : 800;
    // The remainder repeats the colour order for both groups. For 214, (214 - 210) % 3 = 1 gives y
    // 120, the same row as 211, and 213 starts again at y 0.
    const int row = 120 * ((id - 210) % 3);
    // The width of 60 is more than a picture size: fightingSoldiers tells dragons from horses by
    // it.
    return {id, {name, description, ItemKind::kMount, price, 0, 0, 0, 0, {B(might), 0, 0, 0, 0, B(agility)},
                 {column, row, 60, 60}, kEveryone}};
}
// clang-format on

constexpr ItemRow kItems[] = {
    {0, {"無し", "", ItemKind::kNone, 0, 0, 0, 0, 0, {}, kNoPicture, kNobody}},

    // 道具: id, name, price, description
    Goods(1, "ポーション", 100, "武将と兵士のＨＰを３０回復する。"),
    Goods(2, "ハイポーション", 200, "武将と兵士のＨＰを６０回復する。"),
    Goods(3, "エクスポーション", 500, "武将と兵士のＨＰを１００回復する。"),
    Goods(4, "エーテル", 100, "武将のＭＰを３０回復する。"),
    Goods(5, "ハイエーテル", 200, "武将のＭＰを６０回復する。"),
    Goods(6, "エクスエーテル", 500, "武将のＭＰを１００回復する。"),
    Goods(7, "エリクサー", 1000, "武将と兵士のＨＰ、武将のＭＰを１００回復する。"),
    Goods(8, "スターダイヤモンド", 50000, "星の光を宿す至高の宝石。高値で売れる。", kNobody),
    Goods(9, "ルビーアイ", 50000, "竜の瞳と呼ばれる紅玉。高値で売れる。", kNobody),
    Goods(10, "ブルーサファイア", 50000, "深い海の色をした蒼玉。高値で売れる。", kNobody),
    Goods(11, "ディープエメラルド", 50000, "森の奥で育った翠玉。高値で売れる。", kNobody),
    Goods(12, "初心の心得", 1000, "全パラメーター初期化、限界値・スキルを再設定。"),
    Goods(13, "生命の秘薬", 10000, "最大ＨＰを１ポイント上昇させる。"),
    Goods(14, "精神の秘薬", 10000, "最大ＭＰを１ポイント上昇させる。"),
    Goods(15, "武力の秘薬", 10000, "武力を１ポイント上昇させる。"),
    Goods(16, "魔力の秘薬", 10000, "魔力を１ポイント上昇させる。"),
    Goods(17, "知力の秘薬", 10000, "知力を１ポイント上昇させる。"),
    Goods(18, "魅力の秘薬", 10000, "魅力を１ポイント上昇させる。"),
    Goods(19, "統率の秘薬", 10000, "統率を１ポイント上昇させる。"),
    Goods(20, "敏捷の秘薬", 10000, "敏捷を１ポイント上昇させる。"),

    // 剣: id, name, price, 物攻, 重量
    Sword(21, "ハンガー", 40, 3, -2, "狩人が腰に下げる短い片手剣。"),
    Sword(22, "カットラス", 40, 4, -3, "船乗りが好む幅広の曲刀。"),
    Sword(23, "ショートソード", 80, 4, -2, "小振りで扱いやすい歩兵の剣。"),
    Sword(24, "ロングソード", 80, 5, -3, "騎士が愛用する両刃の長剣。"),
    Sword(25, "グラディウス", 120, 5, -2, "古の闘技場で鍛えられた剣。"),
    Sword(26, "サーベル", 120, 6, -3, "騎兵のために反りを付けた片刃剣。"),
    Sword(27, "バスタード・ソード", 160, 7, -3, "片手でも両手でも振るえる剣。"),
    Sword(28, "フランベルジュ", 160, 8, -4, "炎のように波打つ刃を持つ剣。"),
    Sword(29, "ダマスカス・ソード", 200, 8, -3, "波紋の美しい鋼で打たれた名剣。"),
    Sword(30, "クレイモア", 200, 9, -4, "山岳の戦士が振るう大剣。"),
    Sword(36, "バルムンク", 10000, 11, -3, "竜殺しの英雄が振るった魔剣。"),
    Sword(37, "ティルフィング", 10000, 11, -3, "抜けば必ず命を奪うという魔剣。"),
    Sword(38, "エクスカリバー", 10000, 10, -2, "湖の乙女が王に授けた聖剣。"),
    Sword(39, "デュランダル", 10000, 10, -2, "決して折れぬと謳われる聖剣。"),
    Sword(40, "レヴァンテイン", 10000, 12, -2, "炎の巨人が携える災いの剣。"),

    // 槍: id, name, price, 物攻, 重量
    Spear(41, "ジャベリン", 40, 4, -3, "投げても使える軽い短槍。"),
    Spear(42, "パルチザン", 40, 5, -4, "穂先の両脇に刃を持つ槍。"),
    Spear(43, "ショートスピア", 80, 5, -3, "取り回しのよい歩兵の槍。"),
    Spear(44, "ロングスピア", 80, 6, -4, "長い間合いで敵を寄せつけない槍。"),
    Spear(45, "ランス", 120, 6, -3, "騎兵の突撃を支える長大な槍。"),
    Spear(46, "トライデント", 120, 7, -4, "三つ叉の穂先を持つ海神の槍。"),
    Spear(47, "ウイングドスピア", 160, 8, -4, "穂先の根元に翼を広げた槍。"),
    Spear(48, "グレイブ", 160, 9, -5, "長柄の先に大きな刃を付けた武器。"),
    Spear(49, "コルセスカ", 200, 9, -4, "三枚の刃で敵を絡め取る槍。"),
    Spear(50, "ハルベルト", 200, 10, -5, "斧と槍を兼ねた重い長柄武器。"),
    Spear(56, "ミストルティン", 10000, 11, -3, "宿り木から生まれた神殺しの槍。"),
    Spear(57, "ブリューナグ", 10000, 12, -4, "光の神が投じた必中の槍。"),
    Spear(58, "ゲイボルグ", 10000, 13, -5, "無数の棘で敵を貫く英雄の魔槍。"),
    Spear(59, "グングニル", 10000, 12, -4, "主神が携える決して外れぬ槍。"),
    Spear(60, "ロンギヌスの槍", 10000, 13, -3, "聖者の血を受けたと伝わる聖槍。"),

    // 杖: id, name, price, 物攻, 魔攻, 重量
    Staff(61, "樫の木の杖", 40, 1, 5, -2, "樫の枝を削った素朴な杖。"),
    Staff(62, "ロータスワンド", 40, 1, 6, -3, "蓮の花を象った魔術師の杖。"),
    Staff(63, "アンクの杖", 80, 1, 7, -2, "生命の印を頂く古代の杖。"),
    Staff(64, "スワティカの杖", 80, 2, 7, -3, "太陽の紋を刻んだ祈りの杖。"),
    Staff(65, "十字架の杖", 120, 2, 8, -2, "聖職者が携える十字の杖。"),
    Staff(66, "逆十字の杖", 120, 3, 8, -3, "異端の術者が好む逆さ十字の杖。"),
    Staff(67, "五芒星の杖", 160, 3, 9, -2, "五芒星の結界を宿す杖。"),
    Staff(68, "六芒星の杖", 160, 4, 9, -3, "六芒星の魔方陣を刻んだ杖。"),
    Staff(69, "モーセの杖", 200, 4, 10, -2, "海を割ったと伝わる預言者の杖。"),
    Staff(70, "覇王の杖", 200, 5, 10, -3, "魔道を極めた覇王の杖。"),
    Staff(76, "黄金の杖", 10000, 7, 11, -3, "純金で作られた王家の秘宝。"),
    Staff(77, "ユグドラシルの杖", 10000, 5, 11, -2, "世界樹の枝から削り出した杖。"),
    Staff(78, "ヴァジュラ", 10000, 8, 10, -3, "雷を操る神の法具。"),
    Staff(79, "ガンバンテイン", 10000, 6, 12, -3, "魔術の神が振るった魔法の杖。"),
    Staff(80, "カドゥケウス", 10000, 5, 13, -2, "二匹の蛇が絡む神々の使者の杖。"),

    // 盾: id, name, price, 物防, 魔防, 重量
    Shield(121, "レザーシールド", 40, 1, 0, -1, "革を張った軽い盾。"),
    Shield(122, "ウッドシールド", 40, 2, 0, -2, "厚い板を組んだ木の盾。"),
    Shield(123, "バックラー", 80, 2, 0, -1, "拳で構える小さな円盾。"),
    Shield(124, "ブロンズシールド", 80, 3, 0, -2, "青銅で縁取った盾。"),
    Shield(125, "アイアンシールド", 120, 4, 0, -2, "鉄板を打ち出した頑丈な盾。"),
    Shield(126, "チタンシールド", 120, 3, 0, -1, "軽く硬い金属で作られた盾。"),
    Shield(127, "マジックシールド", 160, 3, 4, -2, "魔法を弾く紋様を刻んだ盾。"),
    Shield(128, "ミスリルシールド", 160, 5, 0, -2, "魔法銀で鍛えた希少な盾。"),
    Shield(129, "ドラゴンシールド", 200, 6, 0, -2, "竜の鱗を張り合わせた盾。"),
    Shield(130, "イージスシールド", 200, 5, 2, -2, "女神の加護を受けた伝説の盾。"),
    Shield(136, "風魔の盾", 10000, 6, 4, -1, "風の魔物を封じ込めた盾。"),
    Shield(137, "雷神の盾", 10000, 7, 2, -1, "雷神の紋章を掲げた盾。"),
    Shield(138, "聖なる盾", 10000, 7, 4, -2, "聖なる光で邪悪を退ける盾。"),
    Shield(139, "暗黒の盾", 10000, 8, 2, -2, "闇の力を宿した禍々しい盾。"),
    Shield(140, "神秘の盾", 10000, 8, 4, -1, "由来の知れぬ力を秘めた盾。"),

    // 鎧: id, name, price, 物防, 魔防, 重量, picture row
    Armour(141, "クロースアーマー", 40, 2, 0, -1, 0, "布を重ねて縫い上げた鎧。"),
    Armour(142, "サーコート", 40, 1, 0, 0, 0, "鎧の上に纏う丈夫な外衣。"),
    Armour(143, "ソフトレザー", 80, 3, 1, -1, 0, "なめし革で作った軽い鎧。"),
    Armour(144, "ハードレザー", 80, 4, 1, -2, 0, "煮固めた革で作った硬い鎧。"),
    Armour(145, "スケールメイル", 120, 5, 2, -2, 30, "小札を鱗のように重ねた鎧。"),
    Armour(146, "ラメラーメイル", 120, 6, 0, -2, 30, "札を紐で綴じ合わせた鎧。"),
    Armour(147, "キュイラッサー", 160, 7, 3, -3, 30, "胸と背を守る鋼の胴鎧。"),
    Armour(148, "チェインメイル", 160, 6, 3, -2, 30, "鉄の輪を編み上げた鎖帷子。"),
    Armour(149, "コンポジットメイル", 200, 9, 4, -4, 60, "鎖と板金を組み合わせた鎧。"),
    Armour(150, "ブリガンダイン", 200, 8, 4, -3, 60, "布の裏に鉄板を鋲留めした鎧。"),
    Armour(156, "ベルセルクの甲冑", 10000, 9, 6, -2, 90, "狂戦士の魂が宿る甲冑。"),
    Armour(157, "ウルフヘジンの甲冑", 10000, 9, 4, -1, 120, "狼の毛皮を纏う戦士の甲冑。"),
    Armour(158, "オレイカルコスの鎧", 10000, 10, 6, -3, 90, "幻の金属で作られた鎧。"),
    Armour(159, "ルーンの鎧", 10000, 8, 8, -2, 120, "古代文字の加護を刻んだ鎧。"),
    Armour(160, "ラグナロクの甲冑", 10000, 10, 8, -2, 90, "神々の黄昏を越えた甲冑。"),

    // 服: id, name, price, 物防, 魔防, 重量, picture row
    Clothes(161, "麻のローブ", 40, 1, 2, -1, 150, "麻で織った旅人のローブ。"),
    Clothes(162, "皮のローブ", 40, 2, 2, -2, 150, "獣の皮で仕立てたローブ。"),
    Clothes(163, "シルクのローブ", 80, 1, 3, 0, 180, "絹で織られた上等なローブ。"),
    Clothes(164, "鋼糸のローブ", 80, 2, 3, -1, 210, "鋼の糸を織り込んだローブ。"),
    Clothes(165, "古代のローブ", 120, 4, 4, -2, 150, "古代の魔術師が纏ったローブ。"),
    Clothes(166, "魔法のローブ", 120, 3, 6, -2, 150, "魔力を帯びた糸で織ったローブ。"),
    Clothes(167, "銀糸のローブ", 160, 4, 7, -2, 210, "銀の糸で刺繍したローブ。"),
    Clothes(168, "金糸のローブ", 160, 5, 5, -2, 180, "金の糸で刺繍した高貴なローブ。"),
    Clothes(169, "精霊のローブ", 200, 5, 8, -2, 180, "精霊の加護を受けたローブ。"),
    Clothes(170, "覇王のローブ", 200, 6, 6, -2, 210, "覇王が纏った威厳あるローブ。"),
    Clothes(176, "光輝のローブ", 10000, 6, 10, -1, 240, "まばゆい光を放つ聖なる衣。"),
    Clothes(177, "宵闇のローブ", 10000, 6, 10, -1, 270, "夜の闇を織り上げたローブ。"),
    Clothes(178, "聖骸衣", 10000, 7, 8, -1, 240, "聖者を包んだと伝わる聖なる布。"),
    Clothes(179, "魔闘衣", 10000, 7, 8, -1, 270, "魔族の戦士が纏う戦衣。"),
    Clothes(180, "セラフィックガーブ", 10000, 8, 10, -1, 270, "熾天使の羽で織られた衣。"),

    // 飾: id, name, price, 武力/魔力/知力/魅力/統率/敏捷
    Accessory(181, "力の腕輪", 100, {1, 0, 0, 1, 0, 0}, "力を授けるという銅の腕輪。"),
    Accessory(182, "銀の指輪", 100, {0, 2, 0, 0, 0, 0}, "魔力を高める銀の指輪。"),
    Accessory(183, "月桂冠", 100, {0, 0, 2, 0, 0, 0}, "勝者に贈られる月桂樹の冠。"),
    Accessory(184, "星屑のピアス", 100, {0, 0, 0, 2, 0, 0}, "星屑を閉じ込めた耳飾り。"),
    Accessory(185, "魂の結晶", 150, {2, 2, 0, 0, 0, 0}, "戦士の魂が結晶となった石。"),
    Accessory(186, "古代石碑の破片", 150, {1, 1, 1, 1, 0, 0}, "古代の知恵が刻まれた石片。"),
    Accessory(187, "精霊の首飾り", 150, {0, 3, 0, 1, 0, 0}, "精霊が宿るという首飾り。"),
    Accessory(188, "叡智の指輪", 150, {0, 0, 4, 0, 0, 0}, "賢者が遺した知恵の指輪。"),
    Accessory(189, "漆黒のマント", 200, {0, 0, 0, 3, 0, 3}, "闇に紛れる漆黒のマント。"),
    Accessory(190, "漆黒のマスク", 200, {3, 0, 0, 3, 0, 0}, "素顔を隠す漆黒の仮面。"),
    Accessory(191, "養成ギブス", 10, {-2, -2, -2, -2, 0, -2}, "身に付ける者のレベルを１０下げる。"),
    //    id, name, price, 物攻, 魔攻, 物防, 魔防, who
    Charm(192, "竜の鱗", 400, 0, 0, 3, 3, OnlyRaces(4), "龍族に伝わる守りの鱗。龍族専用。"),
    Charm(193, "天使の羽", 400, 0, 0, 3, 3, OnlyRaces(6), "神族に伝わる守りの羽。神族専用。"),
    Charm(194, "悪魔の牙", 400, 3, 3, 0, 0, OnlyRaces(5), "魔族に伝わる力の牙。魔族専用。"),
    Accessory(195, "グレイプニル", 10000, {4, 2, 0, 4, 0, 0}, "巨狼を縛めた魔法の紐。"),
    Accessory(196, "ドラウプニル", 10000, {2, 4, 0, 4, 0, 0}, "九夜ごとに増える黄金の腕輪。"),
    Accessory(197, "ブリーシンガメン", 10000, {2, 2, 2, 2, 0, 2}, "女神が愛した輝く首飾り。"),
    Accessory(198, "フラベルム", 10000, {0, 0, 4, 2, 0, 4}, "聖なる儀式に用いる羽の扇。"),
    Accessory(199, "賢者の石", 10000, {0, 5, 5, 0, 0, 0}, "錬金術の奥義とされる石。"),
    Accessory(200, "魔王の指輪", 10000, {3, 3, 3, 3, 0, 3}, "魔王が遺した力の指輪。"),

    // 騎: id, name, price, 武力, 敏捷
    Horse(201, "茶の軍馬", 100, 0, 3, "よく訓練された茶毛の軍馬。"),
    Horse(202, "白の軍馬", 100, 0, 3, "足の速い白毛の軍馬。"),
    Horse(203, "黒の軍馬", 100, 0, 3, "気性の荒い黒毛の軍馬。"),
    Horse(204, "茶の甲冑馬", 150, 2, 2, "馬甲を着せた茶毛の軍馬。"),
    Horse(205, "白の甲冑馬", 150, 2, 2, "馬甲を着せた白毛の軍馬。"),
    Horse(206, "黒の甲冑馬", 150, 2, 2, "馬甲を着せた黒毛の軍馬。"),
    Dragon(210, "緑の飛竜", 200, 2, 5, "森の上空を駆ける緑の飛竜。"),
    Dragon(211, "金の飛竜", 200, 2, 5, "陽光に輝く金色の飛竜。"),
    Dragon(212, "黒の飛竜", 200, 2, 5, "夜空に溶け込む黒い飛竜。"),
    Dragon(213, "緑の甲冑竜", 250, 4, 4, "甲冑を纏った緑の竜。"),
    Dragon(214, "金の甲冑竜", 250, 4, 4, "甲冑を纏った金色の竜。"),
    Dragon(215, "黒の甲冑竜", 250, 4, 4, "甲冑を纏った黒い竜。"),
};

// Row of each id; ids that are not items point at row 0.
constexpr std::array<uint8_t, 256> BuildRowOfId() {
    // Starting from zeros is what makes every id without a row point at row 0. For that reason the
    // 無し entry must stay first in the table.
    std::array<uint8_t, 256> rows{};
    // Rows are numbered by position: ids 0 to 30 sit in rows 0 to 30, then 36 comes in row 31,
    // while 31 to 35 keep 0. If two rows had the same id, the later one would win. A row number
    // fits a byte as long as ids are unique, since there are only 256 of them.
    for (size_t i = 0; i < std::size(kItems); ++i) rows[kItems[i].id] = static_cast<uint8_t>(i);
    return rows;
}
// Being constexpr, the index is ready before any code runs, and finding a record takes one array
// access instead of a search.
constexpr std::array<uint8_t, 256> kRowOfId = BuildRowOfId();

// Both conditions must hold, the sex and the race. kNobody already fails on the sex, whatever the
// race.
bool IsAllowed(const Permission& permission, const General& g) {
    const bool sexAllowed = g.male ? permission.male : permission.female;
    // The size check must come before the indexing: races has 7 entries, so a race of 7 or more in
    // a damaged record is refused instead of read past the end.
    return sexAllowed && g.race < permission.races.size() && permission.races[g.race];
}

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may keep it.
const ItemRecord& ItemCatalogue::lookup(int id) {
    // The range is tested before the cast and the access, since -1 or 256 would fall outside the
    // 256 entries. Both give row 0.
    return kItems[(id >= 0 && id < 256) ? kRowOfId[static_cast<size_t>(id)] : 0].record;
}

// Row 0 carries kNobody, so id 0 and unknown ids come out false without a test of their own.
// Potions are open to everyone and pass when the general is ready. Only a ready value of exactly 1
// counts.
bool ItemCatalogue::canEquip(int item, const General& g) {
    return IsAllowed(lookup(item).permission, g) && g.ready == 1;
}

// An unknown id has the kind kNone and so matches no type, and a t outside 0..2 gives false for
// every item.
bool ItemCatalogue::isWeaponOf(int item, int t) {
    const ItemKind kind = lookup(item).kind;
    switch (t) {
    case 0: return kind == ItemKind::kSword;
    case 1: return kind == ItemKind::kSpear;
    case 2: return kind == ItemKind::kStaff;
    default: return false;
    }
}

// The count hangs on the picture width, not on the kind or the id. A new mount with a width other
// than 40 or 60 would therefore fight as if on foot, as would an item that is no mount, such as a
// sword (width 9).
int ItemCatalogue::fightingSoldiers(int mount) {
    constexpr int kOnFoot = 30;
    if (mount == 0) return kOnFoot;
    switch (lookup(mount).picture.width) {
    case 40: return 20;
    case 60: return 9;
    default: return kOnFoot;
    }
}

// The effects are tied to ids here, not to the table, so a new good also needs a case below to do
// anything. Permission, readiness and the stored count are not consulted; the function deals with
// the effect alone.
bool ItemCatalogue::useOn(World& world, int item, int g, RandomSource& random) {
    // Checked before anything else, so an unknown general leaves the world unchanged and the item
    // counts as not used.
    if (world.generals.find(g) == nullptr) return false;
    // Gives the same amount to the general and to each soldier place, so ポーション means 30 for every
    // one of them, not 30 shared out.
    auto healPlatoon = [&](int amount) {
        world.generals.healHp(g, amount);
        for (int i = 0; i < kSoldierPlaces; ++i) world.soldiers.addHp(g, i, amount);
    };
    switch (item) {
    case 1: healPlatoon(30); break;
    case 2: healPlatoon(60); break;
    case 3: healPlatoon(100); break;
    case 4: world.generals.healMp(g, 30); break;
    case 5: world.generals.healMp(g, 60); break;
    case 6: world.generals.healMp(g, 100); break;
    // エリクサー is items 3 and 6 in one: 100 HP for the platoon and 100 MP for the general.
    case 7:
        healPlatoon(100);
        world.generals.healMp(g, 100);
        break;
    // This is the one case that hands random on; the others have fixed amounts.
    case 12: world.generals.initFromRace(g, 1, random); break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    // The id is turned into the figure by its distance from 13: 13 becomes 0, 15 becomes 2 and 20
    // becomes 7. The order of Figure and the ids of the eight 秘薬 must therefore agree; moving
    // either would raise the wrong figure.
    case 20: world.generals.raise(g, static_cast<Figure>(item - 13), 1); break;
    // Gems (8 to 11), equipment and unknown ids end here with nothing changed.
    default: return false;
    }
    return true;
}

}  // namespace zk
