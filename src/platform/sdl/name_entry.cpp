/*
 * Runs a small window with its own event loop until a name is confirmed. RunNameEntry creates and
 * destroys the SDL objects, while the entry keeps the text and the button's state, changes them as
 * events come in and draws them on a 200 x 100 canvas. Each turn of the loop draws once, waits
 * briefly for an event, then handles whatever else has queued up. The text stays UTF-8 while it is
 * edited and becomes Shift-JIS only for drawing.
 */
#include "platform/sdl/name_entry.h"

#include <algorithm>

#include "core/canvas.h"
#include "core/sjis.h"

namespace zk {

namespace {

// A 100 x 50 dialog-unit box at 2 pixels a unit, the field and button where the name dialog
// has always had them.
constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr SDL_Rect kField{40, 20, 120, 22};
constexpr SDL_Rect kOk{80, 70, 40, 24};

constexpr Colour kFace = Rgb(212, 208, 200);
constexpr Colour kLight = Rgb(255, 255, 255);
constexpr Colour kShade = Rgb(128, 128, 128);
constexpr Colour kDark = Rgb(64, 64, 64);
constexpr Colour kInk = Rgb(0, 0, 0);

// The right and bottom ends are exclusive: OK covers x from 80 to 119 and y from 70 to 93.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// A bevelled edge: light above and left, dark below and right (swapped when sunken).
void drawEdge(Canvas& c, const SDL_Rect& r, bool sunken) {
    const Colour topLeft = sunken ? kShade : kLight;
    const Colour bottomRight = sunken ? kLight : kDark;
    c.hLine(r.x, r.x + r.w - 1, r.y, topLeft);
    c.vLine(r.x, r.y, r.y + r.h - 1, topLeft);
    c.hLine(r.x, r.x + r.w - 1, r.y + r.h - 1, bottomRight);
    c.vLine(r.x + r.w - 1, r.y, r.y + r.h - 1, bottomRight);
}

// Drops the last UTF-8 character.
void eraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so popping goes on until its first byte
        // is gone: E3 81 82 loses all three bytes, an ASCII letter just one.
        if ((b & 0xC0) != 0x80) break;
    }
}

// The tail of the text that fits in width pixels, cut on whole characters.
std::string_view visibleTail(std::string_view sjis, int width) {
    // A Shift-JIS byte counts as 8 pixels, so the 112 pixels show passes hold 14 bytes. A lead
    // byte goes together with its second byte; 15 bytes that start with a two-byte character are
    // cut to 13.
    const size_t room = static_cast<size_t>(width / 8);
    while (sjis.size() > room) sjis.remove_prefix(IsSjisLeadByte(static_cast<unsigned char>(sjis[0])) ? 2 : 1);
    return sjis;
}

// Holds the state of one name entry. The window, renderer and texture are borrowed: RunNameEntry
// destroys them, and show must not be called after that.
class NameEntry {
public:
    NameEntry(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, std::string text)
        : window_(window), renderer_(renderer), texture_(texture), text_(std::move(text)), picture_(kWidth, kHeight) {}

    // Handles one event; true once the player confirmed the name.
    bool handle(const SDL_Event& e, const std::function<void()>& repaintOwner) {
        const Uint32 id = SDL_GetWindowID(window_);
        switch (e.type) {
        case SDL_TEXTINPUT:
            // The committed text takes the place of what was being composed, so the composition is
            // cleared or it would be drawn a second time.
            text_ += e.text.text;
            composing_.clear();
            break;
        case SDL_TEXTEDITING: composing_ = e.edit.text; break;
        case SDL_KEYDOWN:
            // While the input method composes, its keys belong to it.
            if (e.key.windowID != id || !composing_.empty()) break;
            if (e.key.keysym.sym == SDLK_BACKSPACE) eraseLastCharacter(text_);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) return true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A click counts only if it both starts and ends on OK; a press elsewhere clears
            // pressing_, so dragging onto the button does nothing.
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
                pressing_ = inside(kOk, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
            if (pressing_ && inside(kOk, e.button.x, e.button.y)) return true;
            pressing_ = false;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == id) overOk_ = inside(kOk, e.motion.x, e.motion.y);
            break;
        case SDL_WINDOWEVENT:
            // This loop takes the events of the other windows off the queue too, so the owner
            // would stay unpainted unless its exposure were passed on here.
            if (e.window.windowID != id && e.window.event == SDL_WINDOWEVENT_EXPOSED) repaintOwner();
            break;
        case SDL_QUIT:
            quitAsked_ = true;  // handed on once the name is in
            break;
        default: break;  // the game's window takes no input while the entry is open
        }
        return false;
    }

    // Redraws the whole box from the current state, so no event handler has to draw anything
    // itself.
    void show(bool caretOn) {
        picture_.fill(kFace);
        picture_.fillRect(kField.x, kField.y, kField.w, kField.h, kLight);
        drawEdge(picture_, kField, true);
        const std::string committed = Utf8ToSjis(text_);
        const std::string composing = Utf8ToSjis(composing_);
        const std::string whole = committed + composing;
        // Committed and composing text are cut as one string, which keeps the end, where the caret
        // stands, in view.
        const std::string_view shown = visibleTail(whole, kField.w - 8);
        const int textX = kField.x + 4, textY = kField.y + 3;
        picture_.setTextColour(kInk);
        const int width = picture_.drawText(textX, textY, shown);
        if (!composing.empty()) {
            // The composing text is the tail of what is drawn. If it is itself cut, the underline
            // stops at the drawn width: 20 bytes would ask for 160 pixels, more than the field
            // shows.
            const int composingWidth = std::min(width, static_cast<int>(composing.size()) * 8);
            picture_.hLine(textX + width - composingWidth, textX + width - 1, textY + 16, kInk);
        }
        if (caretOn) picture_.vLine(textX + width, textY, textY + 15, kInk);

        // The button rises again while the pointer is dragged off it, and sinks when it comes back
        // with the button still held.
        const bool pressed = pressing_ && overOk_;
        drawEdge(picture_, kOk, pressed);
        const int shift = pressed ? 1 : 0;
        // Two letters of 8 x 16 are centred in 40 x 24, at (92, 74), and move one pixel right and
        // down while pressed.
        picture_.drawText(kOk.x + (kOk.w - 16) / 2 + shift, kOk.y + (kOk.h - 16) / 2 + shift, "OK");

        // The pitch is in bytes: 200 pixels of 4 bytes each.
        SDL_UpdateTexture(texture_, nullptr, picture_.pixels(), kWidth * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    const std::string& text() const { return text_; }
    bool quitAsked() const { return quitAsked_; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::string text_;       // committed, UTF-8
    std::string composing_;  // what the input method is still composing
    bool pressing_ = false;  // the left button went down on OK
    bool overOk_ = false;
    bool quitAsked_ = false;
    Canvas picture_;
};

}  // namespace

std::string RunNameEntry(SDL_Window* owner, int scale, const std::string& caption, const std::string& current,
                         const std::function<void()>& repaintOwner) {
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth * scale, kHeight * scale, SDL_WINDOW_ALWAYS_ON_TOP);
    if (window == nullptr) return current;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                 : nullptr;
    // Also reached when the renderer failed, as the texture is then null. What was created is
    // undone and the name stays as it was.
    if (texture == nullptr) {
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return current;
    }
    // Mouse positions arrive in the box's own 200 x 100 pixels.
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    if (owner) SDL_SetWindowModalFor(window, owner);
    SDL_RaiseWindow(window);

    // The input method's rectangle is in window pixels, not the logical ones, hence the scaling:
    // at scale 2 the field is 240 x 44 at (80, 40).
    SDL_Rect field{kField.x * scale, kField.y * scale, kField.w * scale, kField.h * scale};
    SDL_SetTextInputRect(&field);  // where the input method puts its candidate list
    SDL_StartTextInput();

    NameEntry entry(window, renderer, texture, current);
    bool confirmed = false;
    // ticks keeps the starting time and is not advanced. The caret shows for the first 500 ms and
    // hides for the next; at 750 ms, 750 / 500 % 2 is 1, so it is hidden.
    for (Uint32 ticks = SDL_GetTicks(); !confirmed;) {
        entry.show((SDL_GetTicks() - ticks) / 500 % 2 == 0);  // a blinking caret
        SDL_Event e;
        // The timeout brings the loop back to draw at least every 250 ms when nothing happens,
        // without which the caret would not blink.
        if (!SDL_WaitEventTimeout(&e, 250)) continue;
        do {
            // Confirming ends the draining at once, so later events stay queued for the game's own
            // loop.
            confirmed = entry.handle(e, repaintOwner);
        } while (!confirmed && SDL_PollEvent(&e));
    }

    SDL_StopTextInput();
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The loop consumed the quit event, so a new one is queued for the game to find. Reading entry
    // is still valid here, as these calls touch only its own members.
    if (entry.quitAsked()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return entry.text();
}

}  // namespace zk
