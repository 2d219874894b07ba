#pragma once
#include <SDL.h>

#include <functional>
#include <string>

namespace zk {

// The modal name entry: a small window with the name field and an OK button, typed through
// SDL's text input so that the desktop's input method can compose Japanese. It closes only
// through OK (or Enter); its close box does nothing. While it is open the game's window
// only repaints itself, with repaintOwner. Texts are UTF-8; scale enlarges the window as
// the game's own. Returns the confirmed text, or current if no window could be opened.
std::string RunNameEntry(SDL_Window* owner, int scale, const std::string& caption, const std::string& current,
                         const std::function<void()>& repaintOwner);

}  // namespace zk
