#pragma once
// The game's own file chooser for exported games: the folders and ".dat" files of one folder
// at a time, drawn with the toolkit over the screen that opened it, so that it works in a
// window, in full screen and headless alike. Where the system has file dialogs of its own
// (Windows), it opens those instead.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu_layer.h"

namespace zk {

struct ScreenContext;

// Whether a name typed for saving stays inside the folder shown: not empty, no folder
// separator, not "." or "..".
bool IsSavableName(std::string_view name);

class FileChooser {
public:
    enum class Purpose { Open, Save };
    enum class Outcome { Choosing, Chosen, Cancelled };

    static constexpr int kOpenRows = 16;
    static constexpr int kSaveRows = 8;
    static constexpr size_t kMaxNameBytes = 40;

    explicit FileChooser(ScreenContext& context) : context_(context) {}

    // Opens over what is shown, on the choice layer; the layer in force comes back when it
    // closes. It shows the "Save" folder (made if missing) the first time and the folder last
    // shown after; the system's dialog starts in "Save" every time. A file that a script
    // named for this choice is taken at once. A system's chooser that answers later (a
    // browser's file picker) is waited for.
    void open(Purpose purpose);
    bool isOpen() const { return open_; }
    // One frame while open: Chosen or Cancelled in the frame it closes.
    Outcome frame();
    // Closes it as a right click would, when the screen under it goes away.
    void cancel() {
        if (open_) close(Outcome::Cancelled);
    }
    // The file chosen (a UTF-8 path); a save's name still lacks the ".dat" an export adds.
    const std::string& chosenPath() const { return chosen_; }

private:
    struct Entry {
        std::string name;  // as on disk
        bool folder = false;
        bool up = false;  // the ".." line
    };

    std::filesystem::path savesFolder() const;
    void showFolder(const std::filesystem::path& folder);
    void drawHeader(bool live);
    void drawList(bool live);
    void drawNameField(bool live);
    void takeTyping();
    void drawOverwriteQuestion();
    Outcome waitForSystem();
    void take(const std::filesystem::path& file);
    Outcome close(Outcome outcome);
    int rows() const { return purpose_ == Purpose::Open ? kOpenRows : kSaveRows; }
    int pageCount() const;

    ScreenContext& context_;
    bool open_ = false;
    Purpose purpose_ = Purpose::Open;
    Layer layerBefore_ = Layer::Screen;
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    int page_ = 0;
    std::string name_;           // the name field, as it will be on disk
    bool asking_ = false;        // the overwrite question is up
    bool answered_ = false;      // a script's answer waits for the next frame
    bool systemDialog_ = false;  // the system's dialog chose, or was cancelled
    bool waiting_ = false;       // for the answer of a system's chooser that is still up
    std::string chosen_;
};

}  // namespace zk
