/*
 * Loads a scenario's face and flag pictures into vectors that run parallel to fixed name tables,
 * then finds a general's picture by comparing his stored name with those tables. Until
 * loadPictures has run, every lookup gives nullptr.
 */
#include "ui/picture_book.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/image_file.h"
#include "ui/picture_search.h"

namespace zk {

namespace {

std::string_view fieldText(const std::array<char, 15>& field) {
    return {field.data(), strnlen(field.data(), field.size())};
}

// Reads every found file at the given size, and lists its name.
std::vector<Canvas> loadFolder(const std::string& folder, int w, int h, PictureBook::Names& names) {
    names = {};
    std::vector<Canvas> pictures;
    for (const FoundPicture& file : FindPictureFiles(folder, names.size())) {
        // The next free index is read before emplace_back grows the vector. At most 14 bytes are
        // copied into the zeroed entry, so its last byte stays zero.
        std::copy_n(file.name.begin(), std::min(file.name.size(), names[0].size() - 1), names[pictures.size()].begin());
        Canvas original(0, 0);
        Canvas& picture = pictures.emplace_back(0, 0);
        // An unreadable file keeps its 0 x 0 entry, so later pictures still line up with their
        // names.
        if (!LoadPictureFile(file.path, original)) continue;
        picture = Canvas(w, h);
        picture.copyScaled(original, 0, 0, w, h);
    }
    return pictures;
}

}  // namespace

// Replaces both vectors, so canvas pointers handed out earlier must not be kept across a call.
void PictureBook::loadPictures(const std::string& scenarioDir) {
    faces_ = loadFolder(scenarioDir + "/Face", kFaceSize, kFaceSize, faceFiles_);
    flags_ = loadFolder(scenarioDir + "/Flag", kFlagWidth, kFlagHeight, flagFiles_);
}

const Canvas* PictureBook::pictureAt(const std::vector<Canvas>& pictures, int p) {
    if (p < 0 || p >= int(pictures.size()) || pictures[p].width() == 0) return nullptr;
    return &pictures[p];
}

const Canvas* PictureBook::match(const std::vector<Canvas>& pictures, const Names& names,
                                 const std::array<char, 15>& wanted, int g) const {
    const std::string_view name = fieldText(wanted);
    if (!generals_.exists(g) || name.empty()) return nullptr;
    // Searching from the end lets the later duplicate win; if that one was unreadable, an earlier
    // one is not tried.
    for (int p = int(pictures.size()) - 1; p >= 0; --p)
        if (fieldText(names[p]) == name) return pictureAt(pictures, p);
    return nullptr;
}

const Canvas* PictureBook::faceOf(int g) const { return match(faces_, faceFiles_, generals_.at(g).face, g); }

const Canvas* PictureBook::flagOf(int g) const { return match(flags_, flagFiles_, generals_.at(g).flag, g); }

}  // namespace zk
