#pragma once
#include "core/canvas.h"
#include "screens/screen.h"

namespace zk {

struct ScreenContext;

// The title scene: the title picture and the version. The new-game, continue and end
// buttons come with the save files.
class TitleScreen : public Screen {
public:
    // Loads the built-in title picture once; without it the title shows black.
    explicit TitleScreen(ScreenContext& context);
    void enter() override;
    void frame() override;

private:
    ScreenContext& context_;
    Canvas picture_;
};

}  // namespace zk
