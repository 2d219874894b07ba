#pragma once

namespace zk {

struct ScreenContext;

// The panel that lists the keys and the game pad's buttons (F1, or a pad's Start), over the
// still game; once closed, the game knows it has been seen.
void ShowKeyPanel(ScreenContext& context);

}  // namespace zk
