// Any folder of files as the scenario's Face and Flag folders: names in any bytes, in
// sub-folders, with any contents. The input is one file a line, "path<TAB>contents"; a path
// may name sub-folders. The search must list only names a general's picture field can hold,
// and matching a general's name must find the picture of that name or none.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.h"
#include "ui/picture_book.h"
#include "ui/picture_search.h"
#include "world/general_table.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "picture_folder_fuzz: %s\n", what);
    std::abort();
}

// The path's folders and file name, without the parts that would leave the folder.
std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string part(path.substr(start, end - start));
        if (!part.empty() && part != "." && part != ".." && part.find('\0') == std::string::npos) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

void WriteFile(const fs::path& folder, std::string_view line) {
    const size_t tab = line.find('\t');
    const std::vector<std::string> parts = PathParts(line.substr(0, tab));
    if (parts.empty()) return;
    fs::path path = folder;
    for (const std::string& part : parts) path /= part;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (tab != std::string_view::npos) out.write(line.data() + tab + 1, std::streamsize(line.size() - tab - 1));
}

void CheckNames(const zk::PictureBook::Names& names) {
    bool ended = false;
    for (const auto& name : names) {
        const size_t length = strnlen(name.data(), name.size());
        Check(length < name.size(), "a listed name fills its field without an end");
        Check(!(ended && length != 0), "a name follows an empty entry");
        ended = ended || length == 0;
        // Every name the choosers offer can be written back as a file name.
        const std::string_view text(name.data(), length);
        Check(zk::Utf8ToSjis(zk::SjisToUtf8(text)) == text, "a listed name has no spelling of its own");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // In the working folder, so that every run, wherever it is started, sees the same paths.
    const fs::path scenario = "scenario";
    std::error_code error;
    fs::remove_all(scenario / "Face", error);
    fs::remove_all(scenario / "Flag", error);
    fs::create_directories(scenario / "Face", error);
    fs::create_directories(scenario / "Flag", error);

    std::vector<std::string_view> lines;
    for (size_t start = 0; start < input.size();) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) WriteFile(scenario / (i % 2 ? "Flag" : "Face"), lines[i]);

    for (const zk::FoundPicture& found : zk::FindPictureFiles((scenario / "Face").string(), 100)) {
        Check(!found.name.empty() && found.name.size() <= 14, "a found name does not fit a general's field");
        Check(fs::is_regular_file(found.path), "a found picture is not a file");
    }

    static zk::World world;
    zk::GeneralTable& generals = world.generals;
    zk::PictureBook book(generals);
    book.loadPictures(scenario.string());
    CheckNames(book.faceFiles());
    CheckNames(book.flagFiles());

    // General 1 wears the first face and the first flag; general 2 a name made of the input.
    for (int g : {1, 2}) {
        zk::General& general = *generals.find(g);
        general.maxHp = 10;
        general.face = book.faceFiles()[0];
        general.flag = book.flagFiles()[0];
    }
    zk::General& second = *generals.find(2);
    std::copy_n(input.begin(), std::min(input.size(), second.face.size() - 1), second.face.begin());
    for (int g : {1, 2}) {
        const zk::Canvas* face = book.faceOf(g);
        const zk::Canvas* flag = book.flagOf(g);
        Check(face == nullptr || (face->width() == 48 && face->height() == 48), "a face of the wrong size");
        Check(flag == nullptr || (flag->width() == 20 && flag->height() == 15), "a flag of the wrong size");
    }
    return 0;
}
