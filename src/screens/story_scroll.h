#pragma once
#include <string_view>

#include "screens/story_texts.h"

namespace zk {

class Toolkit;

// A story text moving up over the picture, one pixel every second frame, until it has gone
// by or the player clicks.
class StoryScroll {
public:
    // Back to the top for the next showing.
    void restart();
    // Draws the text where it stands now, with name in place of "%s", and moves it on.
    // True in the frame it ends (it is then back at the top).
    bool frame(Toolkit& toolkit, StoryText text, std::string_view name);
    int offset() const { return offset_; }

private:
    int offset_ = 0;
    int counter_ = 0;
};

}  // namespace zk
