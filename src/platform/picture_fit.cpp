/*
 * Fits the 640 x 480 picture into a room and converts positions between the two. FitPicture's
 * rectangle feeds the other functions, and the two conversions agree only when given the same one.
 * EdgeOf rounds up where GameOf rounds down, so at full size or larger a pixel's edge maps back to
 * that pixel.
 */
#include "platform/picture_fit.h"

#include <algorithm>

#include "core/canvas.h"

namespace zk {

namespace {

constexpr int kWidth = Canvas::kScreenWidth;
constexpr int kHeight = Canvas::kScreenHeight;

PictureRect Centred(int roomW, int roomH, int w, int h) { return {(roomW - w) / 2, (roomH - h) / 2, w, h}; }

// The first window pixel that game pixel g of n across a length of span owns.
int EdgeOf(int g, int span, int n) { return static_cast<int>((static_cast<long long>(g) * span + n - 1) / n); }

int GameOf(int at, int span, int n) {
    if (span <= 0) return 0;
    return std::clamp(static_cast<int>(static_cast<long long>(at) * n / span), 0, n - 1);
}

}  // namespace

PictureRect FitPicture(int roomW, int roomH, PictureFit fit) {
    roomW = std::max(roomW, 1);
    roomH = std::max(roomH, 1);
    // In a room of 1000 x 800 whole is 1: whole steps give 640 x 480 at (180, 160), filling gives
    // 1000 x 750 at (0, 25).
    const int whole = std::min(roomW / kWidth, roomH / kHeight);
    if (fit == PictureFit::WholeSteps && whole >= 1) return Centred(roomW, roomH, kWidth * whole, kHeight * whole);
    // 4:3 as wide as the room allows, or as high.
    if (roomW * kHeight <= roomH * kWidth) return Centred(roomW, roomH, roomW, std::max(1, roomW * kHeight / kWidth));
    return Centred(roomW, roomH, std::max(1, roomH * kWidth / kHeight), roomH);
}

int SharpFactor(const PictureRect& picture) {
    // Rounds up: 1000 x 750 gives 1639 / 640 = 2 across and 1229 / 480 = 2 down.
    const int factor = (picture.w + kWidth - 1) / kWidth;
    return std::max(1, std::max(factor, (picture.h + kHeight - 1) / kHeight));
}

void GamePixelAt(const PictureRect& picture, int x, int y, int& gameX, int& gameY) {
    gameX = GameOf(x - picture.x, picture.w, kWidth);
    gameY = GameOf(y - picture.y, picture.h, kHeight);
}

void WindowPixelOf(const PictureRect& picture, int gameX, int gameY, int& x, int& y) {
    const int gx = std::clamp(gameX, 0, kWidth - 1);
    const int gy = std::clamp(gameY, 0, kHeight - 1);
    // At width 1000, game pixel 1 owns window pixels 2 and 3, and (2 + 4 - 1) / 2 picks 2.
    x = picture.x + (EdgeOf(gx, picture.w, kWidth) + EdgeOf(gx + 1, picture.w, kWidth) - 1) / 2;
    y = picture.y + (EdgeOf(gy, picture.h, kHeight) + EdgeOf(gy + 1, picture.h, kHeight) - 1) / 2;
}

}  // namespace zk
