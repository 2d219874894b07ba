// artcheck: lists every asset the game reads with its size and layout, and fails when one is
// missing, mis-sized or malformed: the files beside the program in the build dir, the bitmaps
// written for inspection, and the same bitmaps as built into the program.
//
//   artcheck <build dir> <generated dir>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "manifest.h"
#include "resources/resources.h"
#include "verify.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

int failures = 0;

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void report(const std::string& what, const std::string& layout, const std::vector<std::string>& problems) {
    std::printf("%-8s %-34s %s\n", problems.empty() ? "ok" : "FAILED", what.c_str(), layout.c_str());
    for (const std::string& p : problems) std::printf("         %s\n", p.c_str());
    failures += problems.empty() ? 0 : 1;
}

// A file must exist before its content can be judged.
std::vector<std::string> checkFile(const fs::path& path,
                                   const std::function<std::vector<std::string>(std::span<const uint8_t>)>& check) {
    if (!fs::is_regular_file(path)) return {"missing: " + path.string()};
    return check(readFile(path));
}

void checkPictureFile(const fs::path& path, const PictureSpec& spec) {
    report(path.parent_path().filename().string() + "/" + spec.name, describe(spec),
           checkFile(path, [&](std::span<const uint8_t> b) { return checkPicture(spec, b); }));
    if (spec.cells.size() > 1)
        for (const std::string& line : layout(spec)) std::printf("%-43s %s\n", "", line.c_str());
}

// Every face and flag file must also carry a name short enough for the game's file search.
void checkNameLength(const std::string& file) {
    const std::string base = fs::path(file).stem().string();
    if (base.size() > kMaxBaseName)
        report(file, "name", {"base name longer than " + std::to_string(kMaxBaseName) + " bytes"});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artcheck <build dir> <generated dir>\n");
        return 2;
    }
    const fs::path scenario = fs::path(argv[1]) / "Scenario" / "Master", generated = argv[2];
    std::set<std::string> expected;
    for (const PictureSpec& spec : resourcePictures()) {
        expected.insert(spec.name);
        checkPictureFile(generated / "resources" / (spec.name + ".bmp"), spec);
        // The built-in copy, found by its name in any case, as the game looks it up.
        std::string upper = spec.name;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        const zk::EmbeddedBitmap* built = zk::FindEmbeddedBitmap(upper);
        report("built-in " + spec.name, describe(spec),
               built ? checkPicture(spec, {built->data, built->size})
                     : std::vector<std::string>{"not built into the program"});
    }
    for (const zk::EmbeddedBitmap& b : zk::EmbeddedBitmaps())
        if (!expected.count(std::string(b.name)))
            report("built-in " + std::string(b.name), "", {"not a resource the game knows"});
    for (const PictureSpec& spec : backgroundPictures()) checkPictureFile(scenario / "Back" / spec.name, spec);

    std::set<std::pair<int, bool>> racesAndSexes;
    for (const FaceSpec& face : faceFiles()) {
        checkNameLength(face.file);
        checkPictureFile(scenario / "Face" / face.file,
                         {face.file, kFaceSize, kFaceSize, {{0, 0, kFaceSize, kFaceSize, "face"}}});
        racesAndSexes.insert({face.race, face.male});
    }
    report(
        "Face/*",
        std::to_string(faceFiles().size()) + " faces, " + std::to_string(racesAndSexes.size()) + " race and sex pairs",
        faceFiles().size() >= 40 && racesAndSexes.size() == 2 * kRaceCount
            ? std::vector<std::string>{}
            : std::vector<std::string>{"need 40 faces covering both sexes of every race"});
    for (const std::string& flag : flagFiles()) {
        checkNameLength(flag);
        checkPictureFile(scenario / "Flag" / flag,
                         {flag, kFlagWidth, kFlagHeight, {{0, 0, kFlagWidth, kFlagHeight, "flag"}}});
    }
    for (const std::string& file : musicFiles())
        report("Midi/" + file, "music, a minute or more", checkFile(scenario / "Midi" / file, checkMusic));
    for (const std::string& file : soundFiles())
        report("Wave/" + file, "mono 16-bit effect", checkFile(scenario / "Wave" / file, checkSound));
    std::printf("%s\n", failures ? "artcheck: some assets are wrong" : "artcheck: every asset is in place");
    return failures ? 1 : 0;
}
