#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

// C++ source for the game's table of built-in bitmaps (see src/resources/resources.h): each
// file's bytes as a string literal, and the table of names, in the order given.
std::string embeddedTableSource(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files);

}  // namespace artgen
