// Any bytes as a save file: as the slot lists read it, as a load from a slot, and as an
// imported file. The game must never fail on one, must leave the running game exactly as it
// was when it refuses the file, and must be able to save and load again any game it accepts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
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
    void write(std::ostream& out) const override { out.write(bytes_.data(), std::streamsize(bytes_.size())); }
    bool read(std::istream& in) override {
        std::string bytes(zk::kSoundSettingsSize, '\0');
        if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return false;
        bytes_ = bytes;
        return true;
    }

private:
    std::string bytes_ = std::string("\1\0\0\0\1\0\0\0\1\0\0\0", zk::kSoundSettingsSize);
};

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save_file_fuzz: %s\n", what);
    std::abort();
}

// A running game, in a program folder of its own, whose slot 1 the input is put in.
struct RunningGame {
    RunningGame() : dir(MakeDir()), saves(dir) {
        world.startNewGame(0);
        world.funds.set(777);
        saves.attach(world, settings);
        std::filesystem::create_directories(dir + "/Save");
    }
    static std::string MakeDir() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/zk-save-fuzz.XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr, "no scratch folder");
        return pattern;
    }
    std::vector<uint8_t> image() const { return zk::WriteSavedGame(world, settings); }

    std::string dir;
    zk::World world;
    SwitchSettings settings;
    zk::SaveManager saves;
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
    const std::span<const uint8_t> bytes(data, size);
    const auto loaded = zk::ReadSavedGame(bytes);
    if (loaded) {
        Check(!zk::EnemyLevelWord(loaded->summary.enemyLevel).empty(), "an accepted file has no enemy level word");
        Check(!loaded->summary.isEmpty(), "an accepted file shows as an empty slot");
        CheckRoundTrip(*loaded);
    }

    const std::string slotFile = running.dir + "/" + zk::SaveManager::slotFile(0);
    {
        std::ofstream out(slotFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    running.saves.refreshSummaries();
    Check(running.saves.summary(0).isEmpty() == !loaded, "the slot list and the loader disagree");
    if (loaded) Check(running.saves.summary(0) == loaded->summary, "the slot list shows another game");

    const std::vector<uint8_t> before = running.image();
    const bool imported = running.saves.import(slotFile);
    Check(imported == (loaded && loaded->summary.autosave == 0), "an import took the wrong decision");
    if (!imported) Check(running.image() == before, "a refused import changed the running game");
    const bool fromSlot = running.saves.load(0);
    Check(fromSlot == (loaded != nullptr), "a slot load took the wrong decision");
    if (!fromSlot && !imported) Check(running.image() == before, "a refused load changed the running game");
    return 0;
}
