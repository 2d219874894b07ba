/*
 * Turns a goal given as text into a kind and a count, and writes a goal back as text.
 * ParseAutoplayGoal tries the plain ending first, then the prefixed forms, then a bare number, and
 * leaves the range of each number to ParseCount. What DescribeGoal writes for a parsed goal reads
 * back as the same goal.
 */
#include "autoplay/autoplay_goal.h"

#include <charconv>

namespace zk {
namespace {

// from_chars stops at the first character it can't use, so "30x" fails the end check, while empty
// or overflowing digits set the error. out changes only on success.
bool ParseCount(std::string_view digits, int low, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < low || value > 1000000) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseAutoplayGoal(std::string_view text, AutoplayGoal& goal) {
    struct Prefix {
        std::string_view word;
        AutoplayGoal::Kind kind;
        int low;
    };
    constexpr Prefix kPrefixes[] = {{"stage", AutoplayGoal::Kind::Stage, 1},
                                    {"cycle", AutoplayGoal::Kind::Cycle, 1},
                                    {"turn", AutoplayGoal::Kind::Turns, 1}};
    if (text == "ending") {
        goal = {AutoplayGoal::Kind::Ending, 0};
        return true;
    }
    for (const Prefix& p : kPrefixes) {
        if (text.substr(0, p.word.size()) != p.word) continue;
        // A stage within a cycle: stage1 to stage5.
        if (!ParseCount(text.substr(p.word.size()), p.low, goal.value)) return false;
        if (p.kind == AutoplayGoal::Kind::Stage && goal.value > 5) return false;
        goal.kind = p.kind;
        return true;
    }
    // "30" matches no prefix and becomes the same goal as "turn30".
    if (!ParseCount(text, 1, goal.value)) return false;
    goal.kind = AutoplayGoal::Kind::Turns;
    return true;
}

std::string DescribeGoal(const AutoplayGoal& goal) {
    switch (goal.kind) {
    case AutoplayGoal::Kind::Stage: return "stage" + std::to_string(goal.value);
    case AutoplayGoal::Kind::Cycle: return "cycle" + std::to_string(goal.value);
    case AutoplayGoal::Kind::Turns: return "turn" + std::to_string(goal.value);
    case AutoplayGoal::Kind::Ending: break;
    }
    return "ending";
}

}  // namespace zk
