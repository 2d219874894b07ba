// The language catalogues against the game: every entry is a text the sources still hold,
// every text the player can meet has an entry, and the entries keep what the game needs of
// them (placeholders, the room of names and descriptions).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/file_bytes.h"
#include "core/sjis.h"
#include "core/text_catalogue.h"
#include "strategy/random_names.h"
#include "support/text_layout.h"
#include "world/item_catalogue.h"
#include "world/race_catalogue.h"
#include "world/skill_catalogue.h"
#include "world/stage_template.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// The texts of src/ as sjislit lists them, in Shift-JIS, each with the file that holds it.
std::multimap<std::string, std::string> SourceTexts() {
    std::string command = SJISLIT_PROGRAM " --list";
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZK_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".cpp" || ext == ".h") command += " " + entry.path().string();
    }
    std::multimap<std::string, std::string> texts;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return texts;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        // A long text spans several reads.
        line += buffer;
        if (line.back() != '\n') continue;
        const size_t quote = line.find(": \"");
        const size_t colon = line.rfind(':', quote - 1);
        std::string text;
        for (size_t i = quote + 3; i + 1 < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\') {
                const char c = line[++i];
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                text += line[i];
            }
        }
        texts.emplace(Utf8ToSjis(text), fs::relative(line.substr(0, colon), ZK_SOURCE_DIR).string());
        line.clear();
    }
    pclose(pipe);
    return texts;
}

// The catalogues the build installs with the data.
std::map<std::string, TextCatalogue> Catalogues() {
    std::map<std::string, TextCatalogue> catalogues;
    for (const auto& entry : fs::directory_iterator("Scenario/Master/Lang")) {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(ReadFileBytes(entry.path().string(), size_t{1} << 24, bytes)) << entry.path();
        std::string error;
        TextCatalogue& catalogue = catalogues[entry.path().filename().string()];
        EXPECT_TRUE(catalogue.read(std::string(bytes.begin(), bytes.end()), error)) << entry.path() << ": " << error;
    }
    return catalogues;
}

// Texts that the sources hold but the player never meets as they stand.
bool NeverShown(const std::string& file, const std::string& text) {
    // The automatic player reads the keys, and the name keyboard's keys are what a name is typed with.
    if (file.starts_with("src/autoplay/") || file == "src/screens/name_keyboard.cpp") return true;
    // A script's answer finds the game's button by its Japanese.
    if (file.starts_with("src/platform/headless/")) return true;
    // The command line's help has a text of its own in each language.
    if (file == "src/program_help.cpp" || file.ends_with("/system_help.cpp")) return true;
    // A record's army name takes it; screens show that name through "%s隊".
    return file == "src/world/army_table.cpp" && text == "隊";
}

int Placeholders(std::string_view text) {
    int count = 0;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1))
        count += text.substr(at + 1, 1) == "s" || text.substr(at + 2, 2) == "$s";
    return count;
}

class CatalogueTest : public ::testing::Test {
protected:
    std::multimap<std::string, std::string> sources = SourceTexts();
    std::map<std::string, TextCatalogue> catalogues = Catalogues();
};

TEST_F(CatalogueTest, EveryEntryIsATextTheGameStillHas) {
    ASSERT_GT(sources.size(), 1000u);
    ASSERT_FALSE(catalogues.empty());
    for (const auto& entry : catalogues) {
        const auto& file = entry.first;
        entry.second.forEachKey([&](std::string_view context, std::string_view key) {
            EXPECT_TRUE(sources.count(std::string(key)))
                << file << ": the game no longer has \"" << SjisToUtf8(key) << "\""
                << (context.empty() ? "" : " (" + std::string(context) + ")");
        });
    }
}

TEST_F(CatalogueTest, EveryTextThePlayerMeetsHasAnEntry) {
    for (const auto& [file, catalogue] : catalogues) {
        std::set<std::string> keys;
        catalogue.forEachKey([&](std::string_view, std::string_view key) { keys.emplace(key); });
        for (const auto& [text, source] : sources) {
            if (testing::HoldsJapanese(text) && !NeverShown(source, text)) {
                EXPECT_TRUE(keys.count(text)) << file << " has no \"" << SjisToUtf8(text) << "\" of " << source;
            }
        }
    }
}

TEST_F(CatalogueTest, ATranslationFillsInWhatItsTextFillsIn) {
    for (const auto& entry : catalogues) {
        const auto& file = entry.first;
        const auto& catalogue = entry.second;
        catalogue.forEachKey([&](std::string_view context, std::string_view key) {
            const std::string_view shown = catalogue.lookup(key, context);
            EXPECT_EQ(Placeholders(shown), Placeholders(key)) << file << ": \"" << SjisToUtf8(shown) << "\"";
        });
    }
}

// Names and descriptions in the room their records and lines give them; the random names are
// each a name the language's keyboard can type.
TEST_F(CatalogueTest, NamesAndDescriptionsFitTheirRoom) {
    constexpr std::string_view kLatinKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-'.";
    for (const auto& entry : catalogues) {
        SCOPED_TRACE(entry.first);
        const auto& catalogue = entry.second;
        auto shown = [&](std::string_view text, std::string_view context = {}) {
            return std::string(catalogue.lookup(text, context));
        };
        for (int id = 0; id < 256; ++id) {
            const ItemRecord& item = ItemCatalogue::lookup(id);
            EXPECT_LE(shown(item.name).size(), 18u) << SjisToUtf8(shown(item.name));
            // Goods stand at the line's start, the rest after their kind.
            const size_t room = item.kind <= ItemKind::kGoods ? 51 : 47;
            EXPECT_LE(shown(item.description).size(), room) << SjisToUtf8(shown(item.description));
        }
        for (int id = -3; id < 256; ++id) {
            const SkillRecord skill = SkillCatalogue::lookup(id);
            EXPECT_LE(shown(skill.name).size(), 17u) << SjisToUtf8(shown(skill.name));
            EXPECT_LE(shown(skill.description).size(), 47u) << SjisToUtf8(shown(skill.description));
        }
        for (int race = 0; race < kRaceCount; ++race) {
            EXPECT_LE(shown(RaceCatalogue::raceTemplate(race, 1, false, 0).name).size(), 8u);
            for (std::string_view line : RaceCatalogue::description(race))
                EXPECT_LE(TrimBlanks(shown(line)).size(), 21u) << SjisToUtf8(shown(line));
        }
        for (const StageTemplate& stage : kStageTemplates)
            for (const StageTerritory& territory : stage) EXPECT_LE(shown(territory.name).size(), 14u);
        for (const auto* names : {&kMaleNames, &kFemaleNames}) {
            for (std::string_view name : *names) {
                const std::string english = shown(name, "name");
                EXPECT_NE(english, name) << "no name in place of " << SjisToUtf8(name);
                EXPECT_LE(english.size(), 14u) << english;
                EXPECT_EQ(english.find_first_not_of(kLatinKeys), std::string::npos) << english;
            }
        }
    }
}

}  // namespace
}  // namespace zk
