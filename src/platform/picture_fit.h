#pragma once
#include "platform/settings.h"

namespace zk {

// Where the game's 640 x 480 picture lies in a window's room, in the window's pixels.
struct PictureRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PictureRect&) const = default;
};

// The picture in a room of w x h pixels, centred on black: by whole steps, the largest whole
// multiple that fits; filling, the largest 4:3 rectangle. A room smaller than the picture
// takes it shrunk to the largest 4:3 rectangle either way.
PictureRect FitPicture(int roomW, int roomH, PictureFit fit);

// The whole multiple a filling picture is first drawn at with sharp pixels, before it is
// smoothed down to its rectangle: the smallest that is not smaller than the rectangle, so
// that every game pixel comes out the same size. 1 where no smoothing is needed.
int SharpFactor(const PictureRect& picture);

// The game's pixel under the window's pixel (x, y): each game pixel owns the window pixels
// from its left edge's position up to the next one's, so a pixel on a button's very edge
// lands on the button at every size. Pixels off the picture go to its nearest edge.
void GamePixelAt(const PictureRect& picture, int x, int y, int& gameX, int& gameY);
// A window pixel inside the game's pixel (the middle of those it owns), for the system's
// pointer and the input method's place.
void WindowPixelOf(const PictureRect& picture, int gameX, int gameY, int& x, int& y);

}  // namespace zk
