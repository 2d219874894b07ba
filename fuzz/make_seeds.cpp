// Writes the fuzz targets' starting corpus into the folder given: one sub-folder per target.
// Save files of a new game and of a game some turns on, that game as every older version
// wrote it, and with autosave on; pictures in each form the game reads; a picture folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/clock.h"
#include "core/file_bytes.h"
#include "core/image_file.h"
#include "core/random.h"
#include "core/sjis.h"
#include "flow/save_file.h"
#include "strategy/general_creation.h"
#include "strategy/stage_setup.h"
#include "strategy/turn_flow.h"
#include "world/save_block.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

class FixedClock : public zk::Clock {
public:
    uint32_t ticks() override { return 0; }
    int localMillisecond() override { return 321; }
};

class Switches : public zk::SoundSettingsBlock {
public:
    zk::SoundSettings settings() const override { return {1, 0, 1}; }
    void takeSettings(const zk::SoundSettings&) override {}
};

bool Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

void StartNewGame(zk::World& world, zk::RandomSource& random) {
    world.startNewGame(0);
    zk::GeneralDraft draft;
    draft.name = "ゼルギウス";
    draft.male = true;
    draft.race = 2;
    zk::CreateGeneral(world, random, draft, zk::Posting::kCommander, 1, 1);
    zk::SetupStage(world, random, 1);
}

// The acting enemy army spends its turn standing.
void StandArmy(zk::World& world, int slot) {
    const int a = world.territories.armyAt(world.campaign.currentTerritory, slot);
    for (int p = 0; p < zk::kPlatoonsPerArmy; ++p) world.generals.setReady(world.armies.leaderAt(a, p), 0);
}

// Rebels that rose go home without a fight.
void SendRebelsHome(zk::World& world) {
    zk::CampaignState& c = world.campaign;
    world.armies.deleteArmy(c.intruderArmy);
    c.intruderArmy = 0;
    c.endEngagement();
}

// A few turns of the pass in which the enemy stands and rebels go home, with money, items
// and discoveries gathered on the way.
void PlayTurns(zk::World& world, zk::RandomSource& random, int turns) {
    const int endTurn = world.campaign.turn + turns;
    for (int step = 0; step < 5000 && world.campaign.turn < endTurn; ++step) {
        switch (zk::AdvanceTerritory(world, random)) {
        case zk::TurnStep::kEnemyArmyActs: StandArmy(world, world.campaign.engagedArmySlot); break;
        case zk::TurnStep::kPlayerCommands: zk::EndTerritoryOrders(world); break;
        case zk::TurnStep::kRebellion: SendRebelsHome(world); break;
        default: break;
        }
    }
    world.items.adjust(21, 3);
    world.items.adjust(1, 12);
    world.discoveries.markSkill(9);
    world.discoveries.markItem(40);
    world.funds.set(23456);
}

// The file as an older version wrote it: no sound settings before 255, and up to 251 the
// armies without their formation settings.
std::vector<uint8_t> OlderFile(const zk::World& world, std::vector<uint8_t> bytes, int32_t version) {
    zk::BlockWriter versionBytes;
    versionBytes(version);
    std::copy(versionBytes.bytes().begin(), versionBytes.bytes().end(), bytes.begin());
    const size_t armiesAt = zk::kSaveHeaderSize + zk::TerritoryTable::kBlockSize;
    const size_t soundAt = bytes.size() - zk::kSoundSettingsSize - sizeof(int32_t);
    const auto at = [&](size_t offset) { return bytes.begin() + std::ptrdiff_t(offset); };
    if (version < zk::kFirstVersionWithSoundSettings) bytes.erase(at(soundAt), at(soundAt + zk::kSoundSettingsSize));
    if (version <= zk::kLastOldArmyFormat) {
        zk::BlockWriter old;
        for (int a = 0; a < zk::kArmyCount; ++a) {
            const zk::Army& r = world.armies.at(a);
            old(r.name), old(r.leaders), old(r.originalLeaders), old(r.ready);
        }
        bytes.erase(at(armiesAt), at(armiesAt + zk::ArmyTable::kBlockSize));
        bytes.insert(at(armiesAt), old.bytes().begin(), old.bytes().end());
    }
    return bytes;
}

bool WriteSaves(const fs::path& folder) {
    FixedClock clock;
    zk::RandomSource random(clock);
    zk::World world;
    Switches switches;
    StartNewGame(world, random);
    bool ok = Write(folder / "new_game.dat", zk::WriteSavedGame(world, switches));
    PlayTurns(world, random, 3);
    const std::vector<uint8_t> midGame = zk::WriteSavedGame(world, switches);
    ok = ok && Write(folder / "mid_game.dat", midGame);
    for (int32_t version = zk::kOldestSaveVersion; version < zk::kSaveVersion; ++version)
        ok = ok && Write(folder / ("version_" + std::to_string(version) + ".dat"), OlderFile(world, midGame, version));
    world.campaign.autosave = 1;
    return ok && Write(folder / "autosave.dat", zk::WriteSavedGame(world, switches));
}

// A small picture with a colour in every pixel and no line break among its bytes, so that
// the folder corpus can carry it on one line.
zk::Canvas SamplePicture() {
    zk::Canvas picture(3, 2);
    for (int i = 0; i < 6; ++i) picture.pixels()[i] = zk::Rgb(uint8_t(40 * i + 20), uint8_t(200 - 30 * i), 0x77);
    return picture;
}

std::vector<uint8_t> PictureBytes(const fs::path& scratch, const std::string& name) {
    const fs::path path = scratch / name;
    std::vector<unsigned char> bytes;
    if (!zk::SavePictureFile(SamplePicture(), path.string()) || !zk::ReadFileBytes(path.string(), 1 << 20, bytes))
        return {};
    fs::remove(path);
    return bytes;
}

// A 2 x 2 picture of four palette colours, eight bits a pixel, as older paint programs write.
std::vector<uint8_t> PaletteBmp() {
    zk::BlockWriter w;
    const uint32_t pixelsAt = 14 + 40 + 4 * 4;
    w(uint16_t{0x4D42}), w(uint32_t{pixelsAt + 8}), w(uint32_t{0}), w(pixelsAt);
    w(uint32_t{40}), w(int32_t{2}), w(int32_t{2}), w(uint16_t{1}), w(uint16_t{8}), w(uint32_t{0});
    w(uint32_t{8}), w(int32_t{2835}), w(int32_t{2835}), w(uint32_t{4}), w(uint32_t{4});
    for (uint32_t colour : {0x00000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu}) w(colour);
    for (uint8_t index : {0, 1, 0, 0, 2, 3, 0, 0}) w(index);
    return w.take();
}

bool WritePictures(const fs::path& folder, const fs::path& folderCorpus) {
    const std::vector<uint8_t> bmp = PictureBytes(folder, "scratch.bmp");
    const std::vector<uint8_t> png = PictureBytes(folder, "scratch.png");
    bool ok = !bmp.empty() && !png.empty();
    ok = ok && Write(folder / "face.bmp", bmp) && Write(folder / "face.png", png) &&
         Write(folder / "palette.bmp", PaletteBmp());

    // Names the search takes, names it passes over, a sub-folder and a picture it cannot read.
    std::string listing;
    const std::string picture(bmp.begin(), bmp.end());
    for (const char* path :
         {"顔01.bmp", "Flag1.BMP", "sub/深い/兵士.bmp", "toolongname.bmp", "x.bmpx", "y.png", "ｶﾅ.bmp", "broken.bmp"}) {
        // File names on disk are UTF-8; the literals here are the game's Shift-JIS.
        listing += zk::SjisToUtf8(path) + "\t" + (std::string(path) == "broken.bmp" ? "BM" : picture) + "\n";
    }
    return ok && Write(folderCorpus / "folder.txt", std::vector<uint8_t>(listing.begin(), listing.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    const fs::path root = argv[1];
    for (const char* target : {"save_file_fuzz", "picture_fuzz", "picture_folder_fuzz"})
        fs::create_directories(root / target);
    if (!WriteSaves(root / "save_file_fuzz") || !WritePictures(root / "picture_fuzz", root / "picture_folder_fuzz")) {
        std::fputs("fuzz_seeds: could not write the corpus\n", stderr);
        return 1;
    }
    return 0;
}
