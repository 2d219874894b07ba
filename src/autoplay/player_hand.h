#pragma once
// The automatic player's hand on the mouse, and its own dice. A frame's moves and clicks
// gather here and reach the game before the next frame, as a person's would.
#include <cstdint>
#include <vector>

#include "autoplay/seen_screen.h"
#include "platform/platform.h"

namespace zk {

class PlayerHand {
public:
    // The player acts every other frame, so that each click's effect is on screen before the
    // next decision, as it is for a person.
    static constexpr int kPace = 2;

    explicit PlayerHand(uint32_t seed);

    void click(const SeenButton& button);
    void rightClick(const SeenButton& button);
    void hover(const SeenButton& button);
    // A right click where no button takes it: back, or close.
    void back();
    // A click in the middle of the screen, which moves a message or a story on.
    void clickMessage();
    // A click on the battlefield, which opens the order menu.
    void clickBattlefield();
    // The player's own dice: low to high, both included.
    int draw(int low, int high);

    bool moved() const { return !events_.empty(); }
    // The input gathered since the last call.
    std::vector<InputEvent> take();

private:
    void press(InputKind button, int x, int y);

    uint32_t random_;
    std::vector<InputEvent> events_;
};

}  // namespace zk
