#pragma once
#include "screens/general_creation_wizard.h"
#include "screens/screen.h"
#include "screens/story_scroll.h"

namespace zk {

struct ScreenContext;

// Scene 1, after a new game: the narration scrolls over the opening picture, then the player
// makes the commander, and with him stage 1 opens on the world map.
class PrologueScreen : public Screen {
public:
    explicit PrologueScreen(ScreenContext& context) : context_(context), wizard_(context) {}
    // Every new game shows the narration from the top and a fresh creation.
    void enter() override;
    void frame() override;

private:
    ScreenContext& context_;
    StoryScroll narration_;
    GeneralCreationWizard wizard_;
    enum class Phase { Narration, Creation, Leaving };
    Phase phase_ = Phase::Narration;
};

}  // namespace zk
