#pragma once
#include <string_view>

#include "core/canvas.h"
#include "resources/resources.h"

namespace zk {

// A picture drawn with black as the transparent colour. A sprite whose picture could not be
// loaded is empty and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Canvas picture) : picture_(std::move(picture)), spans_(picture_) {}
    // The built-in picture of that name.
    static Sprite FromEmbedded(std::string_view name);

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    // Draws the w x h area at (sx, sy) to (x, y) of target; black pixels leave it untouched.
    void draw(Canvas& target, int x, int y, int w, int h, int sx, int sy) const {
        target.copySpans(picture_, spans_, sx, sy, w, h, x, y);
    }

private:
    Canvas picture_{0, 0};
    OpaqueSpans spans_;
};

}  // namespace zk
