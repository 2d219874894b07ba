#pragma once
#include <string>
#include <vector>

namespace artgen {

// Every asset the game reads, with the size and layout it relies on. The generator names its
// outputs from here and the asset check verifies the files against it, so the two cannot drift.

// A part of a picture that must hold visible (non-black) pixels: one pose, frame or cell.
struct Cell {
    int x, y, w, h;
    std::string what;
};

struct PictureSpec {
    std::string name;  // resource name, or file name for pictures beside the program
    int width, height;
    std::vector<Cell> cells;
};

// The bitmaps embedded in the program, in the order of the generated table.
std::vector<PictureSpec> resourcePictures();
// Background pictures in Scenario/Master/Back: 640 x 480 BMP files under ".img" names.
std::vector<PictureSpec> backgroundPictures();

inline constexpr int kRaceCount = 7;
// Races in the game's order, as they appear in face file names.
inline constexpr const char* kRaceNames[kRaceCount] = {"Human", "Elf", "Dwarf", "Trieye", "Dragon", "Demon", "Divine"};
inline constexpr int kFaceVariants = 3;
inline constexpr int kFaceSize = 48;
inline constexpr int kFlagCount = 20;
inline constexpr int kFlagWidth = 20, kFlagHeight = 15;
// The game ignores face and flag files whose base name is longer than this.
inline constexpr size_t kMaxBaseName = 10;

struct FaceSpec {
    std::string file;  // e.g. "ElfF2.bmp"
    int race;
    bool male;
    int variant;
};
std::vector<FaceSpec> faceFiles();
std::vector<std::string> flagFiles();  // "Flag01.bmp" ...; Flag01 is the commander's, 02..08 the races'

inline constexpr double kMinMusicSeconds = 60.0;
std::vector<std::string> musicFiles();  // Scenario/Master/Midi
std::vector<std::string> soundFiles();  // Scenario/Master/Wave, in effect number order

}  // namespace artgen
