#pragma once
#include <cstdint>

namespace zk {

// The menu layer whose buttons react. A nested panel raises it, so the buttons under the
// panel stay drawn but still.
enum class Layer : int32_t {
    Message = 0,  // a message waits for a click; only a panel's own offer reacts
    Screen = 1,   // a screen's top level
    Panel = 2,    // a command's panel
    Choice = 3,   // a choice nested in a panel
    Modal = 10,   // the game's own question or name entry holds everything below it still
};

struct MenuLayer {
    Layer value = Layer::Screen;
};

}  // namespace zk
