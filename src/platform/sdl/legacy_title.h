#pragma once
#include <SDL.h>

#include <string>

namespace zk {

// Writes the window's legacy X11 title (WM_NAME) so that older tools read the Japanese right:
// SDL writes it in the C library's locale encoding, which under the default locale turns
// UTF-8 into Latin-1 nonsense. Does nothing off X11.
void SetLegacyWindowTitle(SDL_Window* window, const std::string& utf8);

}  // namespace zk
