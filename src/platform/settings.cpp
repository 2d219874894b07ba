/*
 * Turns settings into key=value text and back, and keeps them through a store. SettingsText writes
 * what ParseSettings reads, so a key added to one belongs in the other too. KeptSettings loads the
 * text once and then answers from memory, while PlayerSettings holds a kept copy and one in force,
 * of which only the kept copy is saved.
 */
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace zk {

namespace {

constexpr std::string_view kSection = "[settings]";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool ReadSwitch(std::string_view value, std::string_view on, std::string_view off, bool& out) {
    if (value != on && value != off) return false;
    out = value == on;
    return true;
}

// The whole value must be the number: from_chars stops at the x of "12x", which leaves end short
// of the value's end and fails it, as do an empty value and one too large for an int. On failure
// out keeps what it had.
bool ReadNumber(std::string_view value, int low, int high, int& out) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low || number > high) return false;
    out = number;
    return true;
}

// A catalogue's name, a few letters, digits, '-' or '_'; none for the system's language.
bool ReadLanguage(std::string_view value, std::string& out) {
    constexpr size_t kLongest = 16;
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    // An empty value passes both tests, which lets the "language=" line that SettingsText writes
    // for the system's language be read back.
    if (value.size() > kLongest || !plain) return false;
    out = std::string(value);
    return true;
}

// Takes one known key's value; false when the value is not one the key takes. Unknown keys
// are passed over.
bool ReadValue(std::string_view key, std::string_view value, Settings& s) {
    if (key == "scale") return ReadNumber(value, 1, Settings::kMaxScale, s.scale);
    if (key == "fit") {
        bool fill = false;
        if (!ReadSwitch(value, "fill", "whole", fill)) return false;
        s.fit = fill ? PictureFit::Fill : PictureFit::WholeSteps;
        return true;
    }
    if (key == "speed") {
        int speed = 0;
        // The range lets 3 through, but it is not among Settings::kSpeeds.
        if (!ReadNumber(value, 1, 4, speed) || speed == 3) return false;
        s.speed = speed;
        return true;
    }
    if (key == "quick_enemy_turn") return ReadSwitch(value, "on", "off", s.quickEnemyTurn);
    if (key == "language") return ReadLanguage(value, s.language);
    if (key == "key_panel_seen") return ReadSwitch(value, "yes", "no", s.keyPanelSeen);
    return true;
}

}  // namespace

// A speed not in the list, such as 3, starts over at 1 just as the last one does.
int NextSpeed(int speed) {
    const auto* at = std::find(std::begin(Settings::kSpeeds), std::end(Settings::kSpeeds), speed);
    if (at == std::end(Settings::kSpeeds) || at + 1 == std::end(Settings::kSpeeds)) return Settings::kSpeeds[0];
    return *(at + 1);
}

std::string SettingsText(const Settings& s) {
    std::string text =
        "# Zarukmoa Senki's settings, written by the game whenever they change.\n"
        "# A file it cannot read is put aside and written anew with the defaults.\n";
    text += std::string(kSection) + "\n";
    text += "scale=" + std::to_string(s.scale) + "\n";
    text += std::string("fit=") + (s.fit == PictureFit::Fill ? "fill" : "whole") + "\n";
    text += "speed=" + std::to_string(s.speed) + "\n";
    text += std::string("quick_enemy_turn=") + (s.quickEnemyTurn ? "on" : "off") + "\n";
    text += "language=" + s.language + "\n";
    text += std::string("key_panel_seen=") + (s.keyPanelSeen ? "yes" : "no") + "\n";
    return text;
}

bool ParseSettings(std::string_view text, Settings& settings, std::string& why) {
    // Values go into a copy that replaces settings only after the last line, so an error halfway
    // changes nothing. Keys the text leaves out keep the caller's values.
    Settings read = settings;
    std::set<std::string, std::less<>> given;
    bool inSection = false;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Trimmed takes off only spaces and tabs, so the carriage return of a Windows line end has
        // to go first.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Editors on Windows start a UTF-8 file with a byte order mark.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        line = Trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (line[0] == '[') {
            if (line.back() != ']') {
                why = where + "a section's name ends in ]";
                return false;
            }
            inSection = line == kSection;
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            why = where + "expected key=value";
            return false;
        }
        if (!inSection) continue;  // another section: a later version's
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        // Names are remembered across the whole text, unknown ones included, so a second
        // [settings] section cannot repeat a key of the first.
        if (!given.insert(std::string(key)).second) {
            why = where + std::string(key) + " is given twice";
            return false;
        }
        if (!ReadValue(key, value, read)) {
            why = where + std::string(key) + " does not take the value " + std::string(value.substr(0, 40));
            return false;
        }
    }
    settings = read;
    return true;
}

// The defaults are in place before anything is read, and a failed parse leaves them untouched. No
// text and no reason means nothing was kept, and nothing is written; a reason, from readText or
// from the parse, leads to the complaint and the rewrite.
Settings KeptSettings::load() {
    if (read_) return *read_;
    read_.emplace();
    std::string text, why;
    if (!readText(text, why) && why.empty()) return *read_;
    if (why.empty()) ParseSettings(text, *read_, why);
    if (why.empty()) return *read_;
    std::fprintf(complaints_, "zarukmoa: %s is damaged (%s); the game starts with the defaults\n", where().c_str(),
                 why.c_str());
    save(*read_);
    return *read_;
}

// Neither uses nor fills read_, so a later load() still reads the text itself and complains if it
// is damaged.
Settings KeptSettings::readQuietly() {
    Settings kept;
    std::string text, why;
    if (readText(text, why)) ParseSettings(text, kept, why);
    return kept;
}

bool KeptSettings::save(const Settings& settings) {
    // Remembered before the write, so load() gives the new settings for the rest of the run even
    // when writing fails.
    read_ = settings;
    const bool saved = writeText(SettingsText(settings));
    if (!saved) std::fprintf(complaints_, "zarukmoa: %s cannot be written\n", where().c_str());
    return saved;
}

bool RunSettings::save(const Settings& settings) {
    if (refuse_) return false;
    kept_ = settings;
    ++saves_;
    return true;
}

// Calls the function twice, once on each copy. With speed 1 kept and 4 chosen for the run, a
// change of language saves speed 1 with the new language, and the run goes on at 4.
bool PlayerSettings::change(const std::function<void(Settings&)>& change) {
    change(kept_);
    change(now_);
    return store_.save(kept_);
}

}  // namespace zk
