#pragma once
#include <string_view>

#include "ui/canvas.h"
#include "ui/ui_record.h"

namespace zk {

class Game;

namespace colours {
constexpr Colour kText = Rgb(255, 255, 255);
constexpr Colour kShadow = Rgb(51, 51, 51);
constexpr Colour kDisabled = Rgb(100, 100, 100);
constexpr Colour kBlack = Rgb(0, 0, 0);
}  // namespace colours

// The immediate-mode drawing primitives every screen paints with. Each frame they draw
// into the BackBuffer and note what they drew in the frame's UiRecord.
class Toolkit {
public:
    explicit Toolkit(Game& game);

    Canvas& canvas() { return canvas_; }
    UiRecord& record() { return record_; }

    // Text in the colour set before the call, over a two-pixel shadow.
    void DrawShadowText(int x, int y, std::string_view text);
    // Text centred across the screen in the 20-pixel line starting at y; leaves white set.
    void DrawCentredText(int y, std::string_view text);

private:
    Game& game_;
    Canvas& canvas_;
    UiRecord& record_;
};

}  // namespace zk
