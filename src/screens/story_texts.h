#pragma once
// The narration after a new game and the briefing of each stage: lines of prose scrolled up
// over the opening picture. A line may carry the commander's name where it holds "%s".
#include <span>

namespace zk {

struct StoryLine {
    int y;             // the line's row before any scrolling
    const char* text;  // Shift-JIS
};

using StoryText = std::span<const StoryLine>;

// The prologue's narration; stage 1's briefing retells it.
StoryText PrologueNarration();
// The briefing of stage 1..5; no lines for any other stage.
StoryText BriefingOf(int stage);

}  // namespace zk
