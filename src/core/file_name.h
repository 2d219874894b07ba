#pragma once
// Names of files and built-in pictures compare their ASCII letters in either case, as the
// systems the game runs on and its players expect ("FACE01.BMP" is a face as "face01.bmp" is).
#include <string_view>

namespace zk {

bool SameIgnoringCase(std::string_view a, std::string_view b);
// Whether the name ends with the suffix (".bmp").
bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix);
// Whether the extension from the name's last dot begins with this one: ".dat" takes
// "game.data" too.
bool ExtensionStartsWith(std::string_view name, std::string_view extension);

}  // namespace zk
