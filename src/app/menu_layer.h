#pragma once
#include <cstdint>

namespace zk {

// The number of the menu layer whose buttons react; 0 while a message waits for a click.
struct MenuLayer {
    int32_t value = 1;
};

}  // namespace zk
