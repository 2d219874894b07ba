/*
 * Checks the texts and numbers that make up the info line of an item or a skill, without a game or
 * a screen. The functions under test return lists of entries with positions, and an entry matches
 * only if place and content both agree. HasText lets further texts pass, while numbers are
 * compared as a whole list, so an extra one or a changed order fails.
 */
#include "ui/info_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/item_catalogue.h"

namespace zk {
namespace {

std::string S(std::string_view v) { return std::string(v); }

bool HasText(const InfoLine& line, int x, int y, const std::string& text) {
    return std::find(line.texts.begin(), line.texts.end(), InfoText{x, y, text}) != line.texts.end();
}

TEST(ItemInfoLine, OfAWeaponShowsAttackAndWeight) {
    const InfoLine line = ItemInfoLine(21);
    EXPECT_TRUE(HasText(line, 20, 60, "剣："));
    EXPECT_TRUE(HasText(line, 50, 60, S(ItemCatalogue::lookup(21).description)));
    EXPECT_TRUE(HasText(line, 340, 22, "装備可否"));
    EXPECT_TRUE(HasText(line, 415, 12, "男女人エド三龍魔神"));
    EXPECT_TRUE(HasText(line, 415, 32, "○○○○○○○○○"));
    EXPECT_TRUE(HasText(line, 70, 22, "物攻"));
    EXPECT_TRUE(HasText(line, 210, 22, "重量"));
    EXPECT_EQ(line.numbers, (std::vector<InfoNumber>{{122, 23, 3}, {192, 23, 0}, {262, 23, 2}}));
}

TEST(ItemInfoLine, OfArmourShowsDefences) {
    const InfoLine line = ItemInfoLine(127);
    EXPECT_TRUE(HasText(line, 20, 60, "盾："));
    EXPECT_TRUE(HasText(line, 70, 22, "物防"));
    EXPECT_TRUE(HasText(line, 140, 22, "魔防"));
    EXPECT_EQ(line.numbers, (std::vector<InfoNumber>{{122, 23, 3}, {192, 23, 4}, {262, 23, 2}}));
}

TEST(ItemInfoLine, OfAnAccessoryShowsSignedAttributes) {
    const InfoLine line = ItemInfoLine(191);
    EXPECT_TRUE(HasText(line, 20, 60, "飾："));
    EXPECT_TRUE(HasText(line, 70, 12, "武力"));
    EXPECT_TRUE(HasText(line, 210, 32, "敏捷"));
    // Two rows of three numbers, 70 pixels apart. An attribute that the item leaves at 0 is still
    // listed.
    EXPECT_EQ(line.numbers,
              (std::vector<InfoNumber>{
                  {122, 13, -2}, {192, 13, -2}, {262, 13, -2}, {122, 33, -2}, {192, 33, 0}, {262, 33, -2}}));
    // The nine marks stand under the nine characters of the row at y 12, so here the first, second
    // and seventh are the ones allowed.
    EXPECT_TRUE(HasText(ItemInfoLine(192), 415, 32, "○○××××○××"));
}

TEST(ItemInfoLine, OfGoodsIsTheDescriptionAlone) {
    // Id 0 behaves like goods: one text and no numbers.
    for (int id : {1, 8, 0}) {
        const InfoLine line = ItemInfoLine(id);
        ASSERT_EQ(line.texts.size(), 1u) << id;
        EXPECT_EQ(line.texts[0], (InfoText{20, 60, S(ItemCatalogue::lookup(id).description)}));
        EXPECT_TRUE(line.numbers.empty());
    }
}

TEST(SkillInfoLine, ForEachKindOfSkill) {
    const InfoLine archery = SkillInfoLine(7);
    EXPECT_TRUE(HasText(archery, 20, 60, "戦："));
    EXPECT_TRUE(HasText(archery, 340, 22, "覚醒可否"));
    EXPECT_TRUE(HasText(archery, 415, 32, "○○○○○○○○○"));
    EXPECT_TRUE(HasText(archery, 250, 22, "位置判定"));
    EXPECT_EQ(archery.numbers, (std::vector<InfoNumber>{{122, 23, 5}, {192, 23, 10}}));

    const InfoLine powerUp = SkillInfoLine(65);
    EXPECT_TRUE(HasText(powerUp, 20, 60, "魔："));
    // Two of the three columns hold dashes as text, which leaves a single entry in numbers.
    EXPECT_TRUE(HasText(powerUp, 180, 23, "--"));
    EXPECT_TRUE(HasText(powerUp, 250, 23, "--"));
    EXPECT_EQ(powerUp.numbers, (std::vector<InfoNumber>{{122, 23, 1}}));

    const InfoLine fireSpell = SkillInfoLine(44);
    EXPECT_TRUE(HasText(fireSpell, 415, 32, "○○○××××××"));
    EXPECT_EQ(fireSpell.numbers, (std::vector<InfoNumber>{{122, 23, 20}, {192, 23, 4}, {262, 23, 2}}));

    const InfoLine tutor = SkillInfoLine(101);
    EXPECT_TRUE(HasText(tutor, 20, 60, "能："));
    EXPECT_TRUE(HasText(tutor, 70, 22, "効果対象"));
    EXPECT_TRUE(HasText(tutor, 160, 32, " × "));
    EXPECT_TRUE(HasText(tutor, 210, 32, " ○ "));
    EXPECT_TRUE(tutor.numbers.empty());

    // Skill 0 and a negative id give an empty line.
    EXPECT_TRUE(SkillInfoLine(0).texts.empty());
    EXPECT_TRUE(SkillInfoLine(-1).texts.empty());
}

}  // namespace
}  // namespace zk
