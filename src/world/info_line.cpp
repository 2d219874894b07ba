/*
 * Builds the permission block as two strings starting at the same x, so the marks must follow the
 * head text's order: two sexes, then seven races.
 */
#include "world/info_line.h"

namespace zk {

void AppendPermissionMarks(InfoLine& line, const char* heading, const Permission& permission) {
    std::string marks;
    auto mark = [&](bool allowed) { marks += allowed ? "○" : "×"; };
    mark(permission.male);
    mark(permission.female);
    for (bool race : permission.races) mark(race);
    line.texts.push_back({340, 22, heading});
    line.texts.push_back({415, 12, "男女人エド三龍魔神"});
    line.texts.push_back({415, 32, marks});
}

}  // namespace zk
