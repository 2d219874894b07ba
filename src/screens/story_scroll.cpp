#include "screens/story_scroll.h"

#include <string>

#include "ui/toolkit.h"

namespace zk {
namespace {

constexpr int kLastOffset = -740;  // the last line has gone off the top by then

}  // namespace

void StoryScroll::restart() {
    offset_ = 0;
    counter_ = 0;
}

bool StoryScroll::frame(Toolkit& toolkit, StoryText text, std::string_view name) {
    // Each line on a dark backing, legible where it crosses the moon or a bright sky.
    for (const StoryLine& line : text)
        toolkit.drawBackedCentredText(line.y + offset_, Filled(toolkit.texts(), line.text, {Typed(name)}));
    if (counter_++ == 1) {
        --offset_;
        counter_ = 0;
    }
    if (offset_ > kLastOffset && !toolkit.takeAnyClick()) return false;
    restart();
    return true;
}

}  // namespace zk
