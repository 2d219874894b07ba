/*
 * Scrolls a story text by redrawing each line at its own row plus a shared offset, which falls
 * until the text has passed or a click cuts it short.
 */
#include "screens/story_scroll.h"

#include <string>

#include "ui/toolkit.h"

namespace zk {
namespace {

constexpr int kLastOffset = -740;  // the last line has gone off the top by then

std::string WithName(std::string_view line, std::string_view name) {
    std::string text(line);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

void StoryScroll::restart() {
    offset_ = 0;
    counter_ = 0;
}

bool StoryScroll::frame(Toolkit& toolkit, StoryText text, std::string_view name) {
    for (const StoryLine& line : text) toolkit.drawCentredText(line.y + offset_, WithName(line.text, name));
    // The counter goes 0, 1, 0, so the offset falls every second frame and a full showing takes
    // 1480 frames.
    if (counter_++ == 1) {
        --offset_;
        counter_ = 0;
    }
    if (offset_ > kLastOffset && !toolkit.takeAnyClick()) return false;
    restart();
    return true;
}

}  // namespace zk
