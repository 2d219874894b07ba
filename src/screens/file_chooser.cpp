#include "screens/file_chooser.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "core/file_name.h"
#include "core/sjis.h"
#include "core/utf8_path.h"
#include "flow/save_manager.h"
#include "platform/platform.h"
#include "screens/screen_context.h"
#include "sound/sound_player.h"
#include "ui/mouse_state.h"
#include "ui/toolkit.h"
#include "ui/typed_text.h"

namespace fs = std::filesystem;

namespace zk {
namespace {

constexpr int kRowX = 50;
constexpr int kRowWidth = 540;
constexpr int kFirstRowY = 84;
constexpr size_t kShownBytes = 66;  // what fits across the panel at 8 pixels a byte

// The name keyboard: what a file name on any system may safely hold.
constexpr std::array<std::string_view, 5> kKeyRows = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm",
                                                      "nopqrstuvwxyz", "0123456789-_."};
constexpr int kKeyX = 50;
constexpr int kKeyY = 290;
constexpr int kKeyStep = 22;

// An exported game keeps a name whose extension begins with ".dat" ("game.data"), so every
// such name is offered, in any letter case.
bool HasDatExtension(std::string_view name) { return ExtensionStartsWith(name, ".dat"); }

// A name as the screen can show it: Shift-JIS, with '?' for what has no Shift-JIS spelling,
// cut to what fits.
std::string Shown(std::string_view name, size_t bytes = kShownBytes) {
    std::string sjis = Utf8ToSjis(name);
    sjis.resize(SjisFitLength(sjis, bytes));
    return sjis;
}

// A folder's path, keeping its end when it is too long: the end says where one is.
std::string ShownFolder(const std::string& path) {
    std::string_view rest = path;
    std::string sjis = Utf8ToSjis(rest);
    // Drops one whole character at a time from the front and converts again, since the Shift-JIS
    // length cannot be told from the UTF-8 one. The dots count towards the limit of 63: a 70-byte
    // ASCII path loses its first 10 bytes and shows 3 + 60.
    while (sjis.size() > kShownBytes - 3 && !rest.empty()) {
        rest.remove_prefix(1);
        while (!rest.empty() && (static_cast<unsigned char>(rest.front()) & 0xC0) == 0x80) rest.remove_prefix(1);
        sjis = "..." + Utf8ToSjis(rest);
    }
    return sjis;
}

// Drops the last character of a UTF-8 name.
void DropLastCharacter(std::string& name) {
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    // The loop above removed the continuation bytes; this removes the lead byte, or the single
    // byte of an ASCII character. A three-byte kana therefore goes in one press.
    if (!name.empty()) name.pop_back();
}

}  // namespace

// The name is joined to the current folder, so a slash would lead into another one, and "." and
// ".." are folders themselves. The latter two can be typed on the name keyboard, which has a dot.
bool IsSavableName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void FileChooser::open(Purpose purpose) {
    purpose_ = purpose;
    open_ = true;
    asking_ = false;
    answered_ = false;
    systemDialog_ = false;
    waiting_ = false;
    chosen_.clear();
    name_.clear();
    layerBefore_ = context_.menuLayer.value;
    context_.menuLayer.value = Layer::Choice;

    std::string answer;
    if (context_.platform.takeFileAnswer(answer)) {
        showFolder(folder_.empty() ? savesFolder() : folder_);
        const fs::path file = PathFromUtf8(answer);
        take(file.is_absolute() ? file : PathFromUtf8(context_.saveDir) / file);
        return;
    }
    // Where the system has file dialogs of its own, its players know them: they type names,
    // reach every drive and keep their favourite folders. They start in the slots' folder.
    const bool saving = purpose_ == Purpose::Save;
    const SystemFileChoice shown =
        context_.platform.chooseFileInSystemDialog(saving, Utf8FromPath(savesFolder()), answer);
    waiting_ = shown == SystemFileChoice::Pending;
    if (shown != SystemFileChoice::NoDialog) {
        systemDialog_ = true;
        if (shown == SystemFileChoice::Chosen) take(PathFromUtf8(answer));
        return;
    }
    showFolder(folder_.empty() ? savesFolder() : folder_);
}

fs::path FileChooser::savesFolder() const {
    // The slots' folder is the natural home of exported games too; a save would make it.
    std::error_code error;
    const fs::path saves = PathFromUtf8(context_.saveDir) / "Save";
    fs::create_directories(saves, error);
    fs::path folder =
        fs::absolute(fs::is_directory(saves, error) ? saves : PathFromUtf8(context_.saveDir), error).lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

void FileChooser::showFolder(const fs::path& folder) {
    folder_ = folder;
    page_ = 0;
    entries_.clear();
    if (folder_.has_relative_path()) entries_.push_back({"..", true, true});
    std::vector<Entry> found;
    std::error_code error;
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = Utf8FromPath(it->path().filename());
        // Hidden names are the system's and the desktop's, not the player's games.
        if (name.empty() || name[0] == '.') continue;
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            found.push_back({name, true, false});
        } else if (HasDatExtension(name) && it->is_regular_file(kindError)) {
            found.push_back({name, false, false});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.folder != b.folder ? a.folder : a.name < b.name; });
    entries_.insert(entries_.end(), found.begin(), found.end());
}

int FileChooser::pageCount() const { return std::max(1, (static_cast<int>(entries_.size()) + rows() - 1) / rows()); }

void FileChooser::take(const fs::path& file) {
    chosen_ = Utf8FromPath(file);
    const std::string written = SaveManager::exportFileName(chosen_);
    // The system's save dialog has asked about the name it gave, but the export may add ".dat".
    const bool asked = systemDialog_ && written == chosen_;
    std::error_code error;
    if (purpose_ == Purpose::Save && !asked && fs::exists(PathFromUtf8(written), error)) {
        asking_ = true;
        return;
    }
    answered_ = true;
}

FileChooser::Outcome FileChooser::close(Outcome outcome) {
    if (waiting_) context_.platform.cancelFileChoice();
    open_ = false;
    asking_ = false;
    answered_ = false;
    waiting_ = false;
    context_.menuLayer.value = layerBefore_;
    if (outcome == Outcome::Cancelled) chosen_.clear();
    return outcome;
}

FileChooser::Outcome FileChooser::frame() {
    if (!open_) return Outcome::Cancelled;
    if (answered_) return close(Outcome::Chosen);
    if (waiting_) return waitForSystem();
    // After the system's dialog only the question of an overwrite can remain.
    if (systemDialog_ && !asking_) return close(Outcome::Cancelled);
    const bool live = !asking_;
    if (!systemDialog_) {
        context_.toolkit.drawPanel(40, 30, 560, 420);
        drawHeader(live);
        drawList(live);
        if (purpose_ == Purpose::Save) drawNameField(live);
        if (context_.toolkit.button(510, 420, 80, 20, "キャンセル", Layer::Choice, live) == ButtonResult::Clicked)
            return close(Outcome::Cancelled);
    }
    if (asking_) drawOverwriteQuestion();
    if (answered_) return close(Outcome::Chosen);
    if (context_.mouse.takeRightClick()) {
        if (!asking_ || systemDialog_) return close(Outcome::Cancelled);
        asking_ = false;
    }
    return Outcome::Choosing;
}

// The system's own chooser is up (a browser's file picker): a panel says so until its answer
// comes, and a cancel here leaves it.
FileChooser::Outcome FileChooser::waitForSystem() {
    std::string answer;
    if (context_.platform.takeFileAnswer(answer)) {
        waiting_ = false;
        if (answer.empty()) return close(Outcome::Cancelled);
        take(PathFromUtf8(answer));
        return answered_ ? close(Outcome::Chosen) : Outcome::Choosing;
    }
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(170, 190, 300, 80);
    ui.drawCentredText(210, "ファイルを選んでください。");
    if (ui.button(280, 240, 80, 20, "キャンセル", Layer::Choice, true) == ButtonResult::Clicked ||
        context_.mouse.takeRightClick())
        return close(Outcome::Cancelled);
    return Outcome::Choosing;
}

void FileChooser::drawHeader(bool live) {
    Toolkit& ui = context_.toolkit;
    ui.drawShadowText(50, 38, purpose_ == Purpose::Open ? "ロードするファイル" : "セーブするファイル");
    ui.drawShadowText(50, 60, ShownFolder(Utf8FromPath(folder_)));
    if (pageCount() < 2) return;
    ui.drawShadowText(380, 38, std::to_string(page_ + 1) + "/" + std::to_string(pageCount()));
    if (ui.button(470, 36, 50, 20, "　←　", Layer::Choice, live && page_ > 0) == ButtonResult::Clicked) --page_;
    if (ui.button(530, 36, 50, 20, "　→　", Layer::Choice, live && page_ + 1 < pageCount()) == ButtonResult::Clicked)
        ++page_;
}

void FileChooser::drawList(bool live) {
    Toolkit& ui = context_.toolkit;
    const int first = page_ * rows();
    const int last = std::min(static_cast<int>(entries_.size()), first + rows());
    for (int i = first; i < last; ++i) {
        // Copied: a click below may list another folder.
        const Entry entry = entries_[static_cast<size_t>(i)];
        const int y = kFirstRowY + 20 * (i - first);
        // One byte less than the row holds, to leave room for a folder's slash.
        const std::string label = entry.up ? ".." : Shown(entry.name, kShownBytes - 1) + (entry.folder ? "/" : "");
        if (ui.button(kRowX, y, kRowWidth, 20, label, Layer::Choice, live) != ButtonResult::Clicked) continue;
        if (entry.up) {
            showFolder(folder_.parent_path());
        } else if (entry.folder) {
            showFolder(folder_ / PathFromUtf8(entry.name));
        } else if (purpose_ == Purpose::Open) {
            take(folder_ / PathFromUtf8(entry.name));
        } else {
            // On a save, clicking a file only copies its name into the field, where it can be
            // edited before it is confirmed.
            name_ = entry.name;
        }
        return;
    }
    // The ".." entry does not count as content. The message goes in the row after it, or in the
    // first row at a root.
    if (entries_.size() == (folder_.has_relative_path() ? 1u : 0u))
        ui.drawShadowText(kRowX, kFirstRowY + 20 * last, "ファイルがありません。");
}

void FileChooser::drawNameField(bool live) {
    Toolkit& ui = context_.toolkit;
    ui.drawShadowText(50, 260, "ファイル名");
    ui.drawPanel(140, 258, 400, 20);
    if (live) takeTyping();
    ui.drawShadowText(144, 260, Shown(name_, 48));
    const bool room = name_.size() < kMaxNameBytes;
    for (size_t row = 0; row < kKeyRows.size(); ++row) {
        const std::string_view keys = kKeyRows[row];
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string_view key = keys.substr(k, 1);
            const int x = kKeyX + kKeyStep * static_cast<int>(k);
            const int y = kKeyY + 20 * static_cast<int>(row);
            if (ui.button(x, y, 20, 20, key, Layer::Choice, live && room) == ButtonResult::Clicked) name_ += key;
        }
    }
    if (ui.button(350, 370, 40, 20, "戻る", Layer::Choice, live && !name_.empty()) == ButtonResult::Clicked)
        DropLastCharacter(name_);
    if (ui.button(430, 420, 60, 20, " 決定 ", Layer::Choice, live && IsSavableName(name_)) == ButtonResult::Clicked)
        take(folder_ / PathFromUtf8(name_));
}

// The keyboard types what the keys on the screen have; the rest is refused as typed.
void FileChooser::takeTyping() {
    TypedText& typing = context_.typing;
    typing.takeTextAt(140, 258, 400, 20);
    bool refused = false;
    for (const TypedText::Typed& typed : typing.take()) {
        if (typed.backspace()) {
            DropLastCharacter(name_);
            continue;
        }
        const std::string key = AsPlainLetter(typed.character);
        const bool onKeys = key.size() == 1 && std::any_of(kKeyRows.begin(), kKeyRows.end(), [&key](auto row) {
                                return row.find(key[0]) != std::string_view::npos;
                            });
        if (onKeys && name_.size() < kMaxNameBytes)
            name_ += key;
        else
            refused = true;
    }
    if (refused) context_.sound.playSound(SoundEffect::Rclick);
}

void FileChooser::drawOverwriteQuestion() {
    Toolkit& ui = context_.toolkit;
    ui.drawPanel(170, 190, 300, 80);
    const std::string name = Shown(Utf8FromPath(PathFromUtf8(SaveManager::exportFileName(chosen_)).filename()), 36);
    ui.drawCentredText(200, name);
    ui.drawCentredText(220, "上書きしますか？");
    if (ui.button(250, 245, 50, 20, " はい ", Layer::Choice, true) == ButtonResult::Clicked) {
        asking_ = false;
        answered_ = true;
    }
    // Saying no leaves name_ as it was, so the player can alter it and confirm again; the next
    // take() replaces chosen_.
    if (ui.button(340, 245, 50, 20, "いいえ", Layer::Choice, true) == ButtonResult::Clicked) asking_ = false;
}

}  // namespace zk
