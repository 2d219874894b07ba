// artgen: draws, composes and synthesises every asset of the game, the same on every build.
//
//   artgen <build dir> <generated dir> <unifont .hex>
//       Writes Scenario/Master/{Back,Face,Flag,Midi,Wave} beside the game in the build dir, the
//       desktop's icons as icons/hicolor/NxN/apps/org.zarukmoa.Senki.png there and the Windows
//       program's as icons/zarukmoa.ico, the built-in
//       bitmaps into <generated dir>/resources for inspection, and their table as
//       <generated dir>/resources_data.cpp. Fails if any asset misses its size or layout.
//
// artpreview (preview_main.cpp) composes battle figures from the built-in sheets for a look.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "art.h"
#include "bmp.h"
#include "embed.h"
#include "glyphs.h"
#include "music.h"
#include "pictures.h"
#include "png.h"
#include "sheets.h"
#include "sounds.h"
#include "verify.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

using Bytes = std::vector<uint8_t>;

struct Job {
    fs::path path;
    std::function<Bytes()> make;
    std::function<std::vector<std::string>(std::span<const uint8_t>)> check;
    std::string embedAs;  // resource name when the picture is built into the program
    Bytes bytes;
};

Bytes bmp(const Image& img, bool painting = false) { return encodeBmp(toPalette(img, painting)); }

void addPicture(std::vector<Job>& jobs, const fs::path& path, const PictureSpec& spec, std::function<Image()> draw,
                bool painting, const std::string& embedAs = "") {
    jobs.push_back({path,
                    [draw, painting] { return bmp(draw(), painting); },
                    [spec](std::span<const uint8_t> b) { return checkPicture(spec, b); },
                    embedAs,
                    {}});
}

// The sizes desktops ask for, from a panel's 16 pixels to a software centre's 256.
void addDesktopIcons(std::vector<Job>& jobs, const fs::path& theme) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto check = [size](std::span<const uint8_t> bytes) {
            const std::optional<PngSize> found = pngSize(bytes);
            if (!found) return std::vector<std::string>{"is not a PNG"};
            if (found->width != size || found->height != size)
                return std::vector<std::string>{"is not " + std::to_string(size) + " pixels square"};
            return std::vector<std::string>{};
        };
        jobs.push_back({theme / folder / "apps" / "org.zarukmoa.Senki.png",
                        [size] { return encodePng(drawIcon(size)); },
                        check,
                        "",
                        {}});
    }
}

// The Windows program's icon, built into it: the sizes the shell and the title bar ask for.
void addProgramIcon(std::vector<Job>& jobs, const fs::path& path) {
    const auto make = [] {
        std::vector<Bytes> pngs;
        for (const int size : {16, 32, 48, 256}) pngs.push_back(encodePng(drawIcon(size)));
        return encodeIco(pngs);
    };
    const auto check = [](std::span<const uint8_t> bytes) {
        return bytes.size() > 6 && bytes[2] == 1 && bytes[4] == 4
                   ? std::vector<std::string>{}
                   : std::vector<std::string>{"is not an icon of four pictures"};
    };
    jobs.push_back({path, make, check, "", {}});
}

// Runs the jobs on every core: each asset is independent of the others.
void runAll(std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) jobs[i].bytes = jobs[i].make();
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
}

bool writeFile(const fs::path& path, const std::string_view data) {
    std::error_code error;
    // A bare file name has no folder to make.
    if (path.has_parent_path() && !fs::create_directories(path.parent_path(), error) && error) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(data.data(), long(data.size()));
    return bool(out);
}

int generate(const fs::path& buildDir, const fs::path& generatedDir, const std::string& unifont) {
    const auto start = std::chrono::steady_clock::now();
    const Glyphs glyphs = Glyphs::load(unifont, U"ザルクモア戦記THE CHRONICLE OF ZARUKMOA");
    const fs::path scenario = buildDir / "Scenario" / "Master";
    std::vector<Job> jobs;
    for (const PictureSpec& spec : resourcePictures())
        addPicture(
            jobs, generatedDir / "resources" / (spec.name + ".bmp"), spec,
            [spec, &glyphs] { return drawResource(spec, glyphs); }, spec.name == "Title", spec.name);
    for (const PictureSpec& spec : backgroundPictures())
        addPicture(
            jobs, scenario / "Back" / spec.name, spec, [spec] { return drawBackground(spec); }, true);
    for (const FaceSpec& face : faceFiles())
        addPicture(
            jobs, scenario / "Face" / face.file,
            {face.file, kFaceSize, kFaceSize, {{0, 0, kFaceSize, kFaceSize, "face"}}},
            [face] { return drawFace(face); }, true);
    const std::vector<std::string> flags = flagFiles();
    for (size_t i = 0; i < flags.size(); ++i)
        addPicture(
            jobs, scenario / "Flag" / flags[i],
            {flags[i], kFlagWidth, kFlagHeight, {{0, 0, kFlagWidth, kFlagHeight, "flag"}}},
            [i] { return drawFlag(int(i) + 1); }, false);
    for (const std::string& file : musicFiles())
        jobs.push_back({scenario / "Midi" / file, [file] { return composeMusic(file); }, checkMusic, "", {}});
    for (const std::string& file : soundFiles())
        jobs.push_back({scenario / "Wave" / file, [file] { return synthesiseEffect(file); }, checkSound, "", {}});

    addDesktopIcons(jobs, buildDir / "icons" / "hicolor");
    addProgramIcon(jobs, buildDir / "icons" / "zarukmoa.ico");

    runAll(jobs);

    int failures = 0;
    std::vector<std::pair<std::string, Bytes>> embedded;
    for (const Job& job : jobs) {
        for (const std::string& problem : job.check(job.bytes)) {
            std::fprintf(stderr, "artgen: %s %s\n", job.path.filename().c_str(), problem.c_str());
            ++failures;
        }
        if (!writeFile(job.path, {reinterpret_cast<const char*>(job.bytes.data()), job.bytes.size()})) {
            std::fprintf(stderr, "artgen: cannot write %s\n", job.path.c_str());
            ++failures;
        }
        if (!job.embedAs.empty()) embedded.emplace_back(job.embedAs, job.bytes);
    }
    if (!writeFile(generatedDir / "resources_data.cpp", embeddedTableSource(embedded))) ++failures;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu assets in %.1f s%s\n", jobs.size(), seconds, failures ? ", with problems" : "");
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: artgen <build dir> <generated dir> <unifont .hex>\n"
                     "(artpreview <file.png|file.bmp> composes battle figures for a look)\n");
        return 2;
    }
    return generate(argv[1], argv[2], argv[3]);
}
