#pragma once
#include <SDL.h>

#include "platform/picture_fit.h"

namespace zk {

class Canvas;

// The game's 640 x 480 frame in the window: scaled into whatever size the window has by the
// player's rule (FitPicture), centred on black, and the window's pixels mapped back to the
// game's exactly.
class SdlPicture {
public:
    SdlPicture(SDL_Window* window, PictureFit fit);
    ~SdlPicture();
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    // False when SDL could not draw in the window; the reason is in SDL_GetError().
    bool ready() const { return texture_ != nullptr; }
    void setFit(PictureFit fit) { fit_ = fit; }
    // Takes the frame; show() draws it.
    void update(const Canvas& frame);
    // Draws the last frame into the window as it is sized now.
    void show();
    // The game's pixel under a point in the window's coordinates (those of mouse events), and
    // back.
    void toGame(int x, int y, int& gameX, int& gameY) const;
    void toWindow(int gameX, int gameY, int& x, int& y) const;

private:
    PictureRect inWindow() const;
    // The frame drawn sharp at a whole multiple, which the filling rule smooths down.
    SDL_Texture* sharpAt(int factor);

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* sharp_ = nullptr;
    int sharpFactor_ = 0;
    PictureFit fit_;
};

}  // namespace zk
