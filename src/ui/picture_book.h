#pragma once
// The generals' face and flag pictures: files players put in the scenario's Face and Flag
// folders, matched to generals by file name.
#include <array>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "world/general_table.h"

namespace zk {

class PictureBook {
public:
    static constexpr int kPictureFileEntries = 100;
    using Names = std::array<std::array<char, 15>, kPictureFileEntries>;

    static constexpr int kFaceSize = 48;
    static constexpr int kFlagWidth = 20;
    static constexpr int kFlagHeight = 15;

    explicit PictureBook(GeneralTable& generals) : generals_(generals) {}
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // Finds the first 100 pictures of each folder, lists their names in faceFiles and
    // flagFiles and keeps the pictures scaled to face and flag size.
    void loadPictures(const std::string& scenarioDir);

    // The names of the pictures found, in the order the choosers offer them; empty entries
    // after the last.
    const Names& faceFiles() const { return faceFiles_; }
    const Names& flagFiles() const { return flagFiles_; }

    // The picture at position p of faceFiles or flagFiles; nullptr when there is none or the
    // file could not be read.
    const Canvas* faceAt(int p) const { return pictureAt(faces_, p); }
    const Canvas* flagAt(int p) const { return pictureAt(flags_, p); }

    // The pictures of general g: those whose file name equals his face or flag name exactly
    // (the later file when two share a name); nullptr for none or for a free slot. A name is
    // only ever looked up among the files found, never opened.
    const Canvas* faceOf(int g) const;
    const Canvas* flagOf(int g) const;

private:
    static const Canvas* pictureAt(const std::vector<Canvas>& pictures, int p);
    const Canvas* match(const std::vector<Canvas>& pictures, const Names& names, const std::array<char, 15>& wanted,
                        int g) const;

    GeneralTable& generals_;
    Names faceFiles_{};
    Names flagFiles_{};
    std::vector<Canvas> faces_;  // by position in faceFiles; an unreadable file is 0 x 0
    std::vector<Canvas> flags_;
};

}  // namespace zk
