#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// The Standard MIDI File of one of the game's pieces, by file name ("Opening.mid" ...).
std::vector<uint8_t> composeMusic(const std::string& file);

}  // namespace artgen
