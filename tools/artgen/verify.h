#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "manifest.h"

namespace artgen {

// Each check returns what is wrong with one asset file's bytes; empty means it is right.

// An 8-bit palette BMP of the manifest's size whose every listed cell holds visible pixels, and
// whose palette keeps pure black for transparency alone.
std::vector<std::string> checkPicture(const PictureSpec& spec, std::span<const uint8_t> bytes);
// A Standard MIDI File that sets its instruments, plays at once and for long enough, and closes
// every note.
std::vector<std::string> checkMusic(std::span<const uint8_t> bytes);
// A short mono 16-bit PCM wave at the game's rate that is not silent and starts and ends at rest.
std::vector<std::string> checkSound(std::span<const uint8_t> bytes);

// One line describing a picture's size for the asset listing, e.g. "400 x 360, 240 cells".
std::string describe(const PictureSpec& spec);
// Its layout, one line per run of like cells, e.g. "sword pose 0..7: 10 x 30 from (0, 30)".
std::vector<std::string> layout(const PictureSpec& spec);

}  // namespace artgen
