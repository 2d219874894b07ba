#pragma once
#include "screens/screen.h"

namespace zk {

struct ScreenContext;

// Scene 5, after the last stage: the ending picture with the cleared cycles, one bonus the
// cycle earned, and the enemy strength of the next cycle, which begins in the intermission.
class BonusScreen : public Screen {
public:
    explicit BonusScreen(ScreenContext& context) : context_(context) {}
    // Every cycle's end starts from the first page of the bonus choice.
    void enter() override;
    void frame() override;

private:
    void runBonusChoice();
    void runStrengthChoice();

    ScreenContext& context_;
    bool bonusOpen_ = true;
    bool strengthOpen_ = false;
    int top_ = 0;  // the first candidate shown
};

}  // namespace zk
