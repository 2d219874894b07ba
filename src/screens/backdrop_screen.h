#pragma once
#include "screens/screen.h"

namespace zk {

struct ScreenContext;

// A scene whose own screen is still to come shows its background; on the world map and in
// battle the level-up panel follows it.
class BackdropScreen : public Screen {
public:
    BackdropScreen(ScreenContext& context, bool showsLevelUps) : context_(context), showsLevelUps_(showsLevelUps) {}
    void frame() override;

protected:
    ScreenContext& context_;

private:
    bool showsLevelUps_;
};

// The story scene between two stages: entering it moves the campaign to the next stage.
class IntermissionScreen : public BackdropScreen {
public:
    explicit IntermissionScreen(ScreenContext& context) : BackdropScreen(context, false) {}
    void enter() override;
};

}  // namespace zk
