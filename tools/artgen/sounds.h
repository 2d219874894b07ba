#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// The wave file of one of the game's forty effects, by file name ("Lclick.wav" ...).
std::vector<uint8_t> synthesiseEffect(const std::string& file);

}  // namespace artgen
