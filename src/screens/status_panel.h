#pragma once
// 情報: the state of the campaign (the enemy's strength, past income, the rebellion chance,
// the turns and the cleared cycles), with the way to the encyclopaedia.
#include "screens/encyclopaedia.h"

namespace zk {

struct ScreenContext;

class StatusPanel {
public:
    explicit StatusPanel(ScreenContext& context) : context_(context), encyclopaedia_(context) {}

    void open() { shown_ = Shown::Status; }
    void close() { shown_ = Shown::Nothing; }
    // A right click on the panel closes it; one on the encyclopaedia's menu leads back to it.
    void frame();

private:
    enum class Shown { Nothing, Status, Encyclopaedia };

    ScreenContext& context_;
    Encyclopaedia encyclopaedia_;
    Shown shown_ = Shown::Nothing;
};

}  // namespace zk
