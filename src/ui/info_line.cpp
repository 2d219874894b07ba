/*
 * Builds the information line of an item or a skill as texts and numbers at fixed screen
 * positions, and draws such a line. Both builders look up a record, put a kind label and the
 * description at y 60, and choose the figures above by kind, with one shared permission block.
 * Building touches no toolkit, so lines can be made and compared without a screen.
 */
#include "ui/info_line.h"

#include <cstdlib>

#include "ui/toolkit.h"
#include "world/item_catalogue.h"
#include "world/skill_catalogue.h"

namespace zk {

namespace {

// The permission block shared by the item and skill lines: a heading, the column heads
// 男 女 and the seven races, and a ○ or × under each.
void AppendPermissionMarks(InfoLine& line, const char* heading, const Permission& permission) {
    // The marks must follow the order of the column heads drawn at the same x: male, female, then
    // permission.races from first to last. Each mark is one full-width character, so it falls
    // under its head.
    std::string marks;
    auto mark = [&](bool allowed) { marks += allowed ? "○" : "×"; };
    mark(permission.male);
    mark(permission.female);
    for (bool race : permission.races) mark(race);
    line.texts.push_back({340, 22, heading});
    line.texts.push_back({415, 12, "男女人エド三龍魔神"});
    line.texts.push_back({415, 32, marks});
}

// The number ends 52 pixels right of the label's start: a label at x 70 has its number ending at
// 122.
void AppendFigure(InfoLine& line, int x, int y, const char* label, int value) {
    line.texts.push_back({x, y, label});
    line.numbers.push_back({x + 52, y + 1, value});
}

// Needs two x positions, since a number is placed by its right edge and the dashes by their left.
void AppendFigureOrDash(InfoLine& line, int right, int dashX, int value) {
    if (value == 0) {
        line.texts.push_back({dashX, 23, "--"});
    } else {
        line.numbers.push_back({right, 23, value});
    }
}

}  // namespace

InfoLine ItemInfoLine(int item) {
    static constexpr const char* kKindLabels[] = {"剣：", "槍：", "杖：", "弓：", "矢：",
                                                  "盾：", "鎧：", "服：", "飾：", "騎："};
    static constexpr const char* kStatLabels[] = {"武力", "魔力", "知力", "魅力", "統率", "敏捷"};
    const ItemRecord& r = ItemCatalogue::lookup(item);
    const int kind = static_cast<int>(r.kind);
    InfoLine line;
    // Other kinds show a bare description. The test also keeps kind - 2 within the ten labels: 2
    // gives 0, 11 gives 9.
    if (kind < 2 || kind > 11) {
        line.texts.push_back({20, 60, std::string(r.description)});
        return line;
    }
    line.texts.push_back({20, 60, kKindLabels[kind - 2]});
    line.texts.push_back({50, 60, std::string(r.description)});
    AppendPermissionMarks(line, "装備可否", r.permission);
    // The weight shown is the size of the agility bonus, without its sign.
    const int weight = std::abs(r.statBonus[kAgility]);
    if (kind <= 6) {
        AppendFigure(line, 70, 22, "物攻", std::abs(r.physAttackBonus));
        AppendFigure(line, 140, 22, "魔攻", std::abs(r.magAttackBonus));
        AppendFigure(line, 210, 22, "重量", weight);
    } else if (kind <= 9) {
        AppendFigure(line, 70, 22, "物防", std::abs(r.physDefenceBonus));
        AppendFigure(line, 140, 22, "魔防", std::abs(r.magDefenceBonus));
        AppendFigure(line, 210, 22, "重量", weight);
    } else {
        // Three stats to a row, signs kept: s = 4 lands at x 140, y 32.
        for (int s = 0; s < kStatCount; ++s) {
            AppendFigure(line, 70 + 70 * (s % 3), s < 3 ? 12 : 32, kStatLabels[s], r.statBonus[s]);
        }
    }
    return line;
}

InfoLine SkillInfoLine(int skill) {
    const SkillRecord s = SkillCatalogue::lookup(skill);
    InfoLine line;
    // Leaving here also keeps the label index below from becoming -1.
    if (s.type == SkillType::kNone) return line;
    static constexpr const char* kTypeLabels[] = {"戦：", "魔：", "能："};
    line.texts.push_back({20, 60, kTypeLabels[static_cast<int>(s.type) - 1]});
    line.texts.push_back({50, 60, std::string(s.description)});
    AppendPermissionMarks(line, "覚醒可否", s.permission);
    if (s.type == SkillType::kAbility) {
        line.texts.push_back({70, 22, "効果対象"});
        line.texts.push_back({160, 12, "武将"});
        line.texts.push_back({210, 12, "兵士"});
        line.texts.push_back({160, 32, s.affectsGeneral ? " ○ " : " × "});
        line.texts.push_back({210, 32, s.affectsSoldiers ? " ○ " : " × "});
        return line;
    }
    line.texts.push_back({70, 22, "ＭＰ"});
    line.texts.push_back({140, 22, "威力"});
    line.texts.push_back({210, 22, "命中"});
    line.numbers.push_back({122, 23, s.mpCost});
    AppendFigureOrDash(line, 192, 180, s.type == SkillType::kTactic ? s.tacticPower : s.magicPower);
    // The marker value is tested first so that it is never printed as a number.
    if (s.accuracy == kPositionalAccuracy) {
        line.texts.push_back({250, 22, "位置判定"});
    } else {
        AppendFigureOrDash(line, 262, 250, s.accuracy);
    }
    return line;
}

void DrawInfoLine(Toolkit& toolkit, const InfoLine& line) {
    for (const InfoText& text : line.texts) toolkit.drawShadowText(text.x, text.y, text.text);
    for (const InfoNumber& number : line.numbers) toolkit.drawNumber(0, number.right, number.y, number.value);
}

}  // namespace zk
