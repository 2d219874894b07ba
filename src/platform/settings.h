#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zk {

// How full screen and a resized window fill their room with the 640 x 480 picture.
enum class PictureFit {
    WholeSteps,  // the largest whole multiple that fits, centred on black
    Fill,        // as large as the room holds at 4:3: a whole multiple not smaller, smoothed down
};

// What the player chose that outlasts the session, apart from the saves: music, effects,
// mouse sound and full screen travel with the saved game, as they always have.
struct Settings {
    static constexpr int kMaxScale = 16;
    static constexpr int kSpeeds[] = {1, 2, 4};

    int scale = 1;  // the window is scale times 640 x 480
    PictureFit fit = PictureFit::WholeSteps;
    int speed = 1;               // game frames of a battle per frame shown: 1, 2 or 4
    bool quickEnemyTurn = true;  // the enemy's part of a turn shows few of its frames
    std::string language;        // the catalogue of the game's texts; empty: the system's
    bool keyPanelSeen = false;   // the key panel has been shown once

    bool operator==(const Settings&) const = default;
};

// The speed after this one: 1, 2, 4, then 1 again.
int NextSpeed(int speed);

// The settings file's text: comments, a [settings] section and one key=value a line.
std::string SettingsText(const Settings& settings);
// Reads such a text. A line that is none of these, a key given twice or a value out of its
// range damages the whole text: false, with what was wrong in why, and settings as before.
// Keys it does not know (a later version's) are passed over.
bool ParseSettings(std::string_view text, Settings& settings, std::string& why);

// Where the settings last between runs: a file, the browser's storage, or the run alone.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // What was kept; the defaults where nothing was, or where it was damaged.
    virtual Settings load() = 0;
    // False when they could not be kept.
    virtual bool save(const Settings& settings) = 0;
};

// Settings kept as SettingsText somewhere (a file, a browser's storage), read when first asked
// for. Nothing kept gives the defaults; a damaged text never stops the game: it is said in one
// line on complaints, and the defaults are written over it whole.
class KeptSettings : public SettingsStore {
public:
    explicit KeptSettings(std::FILE* complaints) : complaints_(complaints) {}
    Settings load() override;
    bool save(const Settings& settings) override;
    // What was kept, read afresh without a word or a write: the defaults where nothing was, or
    // where it was damaged (for a look before the game starts, as --help takes).
    Settings readQuietly();

protected:
    // The kept text, or none (false); what makes a kept text unreadable goes in why.
    virtual bool readText(std::string& text, std::string& why) = 0;
    virtual bool writeText(const std::string& text) = 0;
    // Where they are kept, for the complaints: "the settings file ...".
    virtual std::string where() const = 0;

private:
    std::FILE* complaints_;
    std::optional<Settings> read_;
};

// Settings that last the run alone: the headless game's, so that tests and tools never read
// or write the player's own.
class RunSettings : public SettingsStore {
public:
    explicit RunSettings(Settings start = {}) : kept_(std::move(start)) {}
    Settings load() override { return kept_; }
    bool save(const Settings& settings) override;
    int saves() const { return saves_; }
    void refuseSaves(bool refuse) { refuse_ = refuse; }

private:
    Settings kept_;
    int saves_ = 0;
    bool refuse_ = false;
};

// The settings in force: what the store kept, with what the command line chose for this run
// over it. A change the player makes is kept, and the run's own choices are not.
class PlayerSettings {
public:
    explicit PlayerSettings(SettingsStore& store) : store_(store), kept_(store.load()), now_(kept_) {}

    const Settings& now() const { return now_; }
    // For this run alone, as the command line asks.
    void chooseForRun(const std::function<void(Settings&)>& choose) { choose(now_); }
    // A change the player made: in force at once and kept; false if it could not be kept.
    bool change(const std::function<void(Settings&)>& change);

private:
    SettingsStore& store_;
    Settings kept_;
    Settings now_;
};

}  // namespace zk
