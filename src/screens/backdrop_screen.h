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

private:
    ScreenContext& context_;
    bool showsLevelUps_;
};

}  // namespace zk
