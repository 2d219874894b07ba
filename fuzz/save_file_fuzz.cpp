// Any bytes as a save file: as the slot lists read it, as a load from a slot, and as an
// imported file. The game must never fail on one, must leave the running game exactly as it
// was when it refuses the file, and must be able to save and load again any game it accepts.
// It all happens on the bytes in memory; reading and writing the files has tests of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "flow/save_file.h"
#include "flow/save_manager.h"
#include "world/world.h"

namespace {

// The three sound switches as plain values, as the sound player would keep them.
class SwitchSettings : public zk::SoundSettingsBlock {
public:
    zk::SoundSettings settings() const override { return settings_; }
    void takeSettings(const zk::SoundSettings& settings) override { settings_ = settings; }

private:
    zk::SoundSettings settings_;
};

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save_file_fuzz: %s\n", what);
    std::abort();
}

// A running game that the input is loaded into, and the file it makes.
struct RunningGame {
    RunningGame() {
        world.startNewGame(0);
        world.funds.set(777);
        saves.attach(world, settings);
        saved = image();
    }
    std::vector<uint8_t> image() const { return zk::WriteSavedGame(world, settings); }

    zk::World world;
    SwitchSettings settings;
    zk::SaveManager saves{"no files"};
    std::vector<uint8_t> saved;
};

// A game the reader accepted saves, loads again, and then saves the very same bytes.
void CheckRoundTrip(const zk::LoadedGame& loaded) {
    zk::World world;
    SwitchSettings settings;
    zk::TakeOverLoadedGame(world, settings, loaded, 0);
    const std::vector<uint8_t> first = zk::WriteSavedGame(world, settings);
    Check(first.size() == zk::kSaveFileSize, "a saved game has the wrong length");
    const auto again = zk::ReadSavedGame(first);
    Check(again != nullptr, "a game the reader accepted does not load once saved");
    zk::World second;
    SwitchSettings secondSettings;
    zk::TakeOverLoadedGame(second, secondSettings, *again, 0);
    Check(zk::WriteSavedGame(second, secondSettings) == first, "a saved game changes when loaded and saved again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RunningGame running;
    // The slot lists, a load and an import all read the file through here; a file it refuses
    // goes no further, so the running game is never touched.
    const auto loaded = zk::ReadSavedGame(std::span<const uint8_t>(data, size));
    if (!loaded) return 0;
    Check(!zk::EnemyLevelWord(loaded->summary.enemyLevel).empty(), "an accepted file has no enemy level word");
    Check(!loaded->summary.isEmpty(), "an accepted file shows as an empty slot");
    CheckRoundTrip(*loaded);

    const bool imported = running.saves.takeOver(*loaded, -1);
    Check(imported == (loaded->summary.autosave == 0), "an import took the wrong decision");
    if (!imported) Check(running.image() == running.saved, "a refused import changed the running game");
    Check(running.saves.takeOver(*loaded, 0), "a slot load refused a file the reader accepted");
    running.saved = running.image();
    return 0;
}
