/*
 * Puts the game's frames on a window through an SDL renderer. update copies a frame into a
 * streaming texture, and show fits that texture to the output, by way of a larger one when the
 * size is not a whole multiple. Pointer positions go through the same FitPicture, so they follow
 * the picture as the window changes size.
 */
#include "platform/sdl/sdl_picture.h"

#include "core/canvas.h"

namespace zk {

namespace {

constexpr int kWidth = Canvas::kScreenWidth;
constexpr int kHeight = Canvas::kScreenHeight;

SDL_Rect RectOf(const PictureRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlPicture::SdlPicture(SDL_Window* window, PictureFit fit) : window_(window), fit_(fit) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // A failure here or at the texture leaves the pointer null, which the later calls and the
    // destructor check for.
    if (renderer_ == nullptr) return;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (texture_ == nullptr) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

SdlPicture::~SdlPicture() {
    // The textures go before the renderer, because destroying a renderer frees its textures as
    // well.
    if (sharp_) SDL_DestroyTexture(sharp_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlPicture::update(const Canvas& frame) {
    if (texture_ != nullptr) SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
}

// Uses the window's size, the units mouse positions come in; show uses the renderer's output size,
// which can differ on high-density displays.
PictureRect SdlPicture::inWindow() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return FitPicture(w, h, fit_);
}

// Keeps one enlarged texture and makes it anew only when the factor changes. On failure it returns
// null and sets the factor to 0, so the next call tries again.
SDL_Texture* SdlPicture::sharpAt(int factor) {
    if (factor == sharpFactor_ && sharp_ != nullptr) return sharp_;
    if (sharp_) SDL_DestroyTexture(sharp_);
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kWidth * factor,
                               kHeight * factor);
    sharpFactor_ = sharp_ != nullptr ? factor : 0;
    if (sharp_ != nullptr) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
    return sharp_;
}

void SdlPicture::show() {
    if (!ready()) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const PictureRect picture = FitPicture(w, h, fit_);
    const SDL_Rect to = RectOf(picture);
    // A whole multiple is drawn sharp at once; any other size is drawn sharp at the next
    // whole multiple up and smoothed down from there, so that no game pixel comes out wider
    // than its neighbours.
    const int factor = SharpFactor(picture);
    // 1000 x 750 has factor 2 but is not 1280 x 960, so it is drawn at that size first, then
    // smoothed down.
    const bool whole = picture.w == kWidth * factor && picture.h == kHeight * factor;
    SDL_Texture* sharp = whole || !SDL_RenderTargetSupported(renderer_) ? nullptr : sharpAt(factor);
    if (sharp != nullptr && SDL_SetRenderTarget(renderer_, sharp) == 0) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        // Back to the window, or the clear and copy below would land in the texture.
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        // Without an enlarged texture the frame is scaled straight to its rectangle, with nearest
        // sampling.
        sharp = texture_;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the bars around the picture too, since the copy covers only its rectangle.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, sharp, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

void SdlPicture::toGame(int x, int y, int& gameX, int& gameY) const { GamePixelAt(inWindow(), x, y, gameX, gameY); }

void SdlPicture::toWindow(int gameX, int gameY, int& x, int& y) const { WindowPixelOf(inWindow(), gameX, gameY, x, y); }

}  // namespace zk
