#pragma once
// A game in English, for the tests that look at how its screens show their texts: every frame
// they look at must show no Japanese the player did not type, and no text out of its place.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/test_game.h"
#include "support/text_layout.h"
#include "support/ui_driver.h"

namespace zk::testing {

// A game in a language ("ja" or the code of a catalogue of the build): Japanese is held to the
// layout rules alone, and every other language also to having no Japanese left.
class LanguageScreensTest : public ::testing::Test {
protected:
    explicit LanguageScreensTest(std::string language) : japanese_(language == "ja") {
        catalogueRead_ = japanese_ || t.game().readCatalogue("Scenario/Master/Lang/" + language + ".po");
        // Screenshots (ZK_SCREENSHOTS) look best over the generated artwork, when a folder of it is named.
        if (const char* scenario = std::getenv("ZK_SCENARIO"))
            std::filesystem::copy(scenario, t.programDir() + "/Scenario", std::filesystem::copy_options::recursive);
    }
    void SetUp() override { ASSERT_TRUE(catalogueRead_) << "the build's catalogue does not read"; }
    void TearDown() override {
        std::string report;
        for (const auto& [fault, where] : faults_) report += "  " + where + ": " + fault + "\n";
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " texts out of place or in Japanese:\n" << report;
    }

    // Notes what is wrong with the last frame's texts; where names the screen for the report.
    void look(const std::string& where) {
        for (const std::string& fault : TextLayoutFaults(t.game().uiRecord(), !japanese_))
            faults_.emplace(fault, where);
    }
    // Runs frames, looking at each.
    void run(int frames, const std::string& where) {
        for (int i = 0; i < frames; ++i) {
            t.runFrames();
            look(where);
        }
    }
    // Hovers every button that would take a click now, one a frame, so that each shows what it
    // shows for a hovering mouse (help lines, details), and looks at each frame. The mouse goes
    // back where it was.
    void hoverEveryButton(const std::string& where) {
        keepScreenshot(where);
        const int x = t.game().mouse().x(), y = t.game().mouse().y();
        std::set<std::tuple<int, int, int, int>> seen;
        const std::vector<RecordedButton> buttons = t.game().uiRecord().buttons;
        for (const RecordedButton& b : buttons) {
            if (!b.enabled || b.layer != static_cast<int>(t.game().menuLayer().value)) continue;
            if (!seen.insert({b.x, b.y, b.w, b.h}).second) continue;
            t.moveMouse(b.x + b.w / 2, b.y + b.h / 2);
            t.runFrames();
            look(where + ", hovering \"" + b.label + "\"");
        }
        t.moveMouse(x, y);
    }

    // With ZK_SCREENSHOTS naming a folder, keeps the frame there, named after the screen.
    void keepScreenshot(const std::string& where) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("-") +
                           std::to_string(++screenshots_) + "-" + where;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        KeepScreenshot(t, name);
    }

    TestGame t;

private:
    bool japanese_;
    int screenshots_ = 0;
    bool catalogueRead_ = false;
    std::map<std::string, std::string> faults_;  // each fault once, with the first screen it showed on
};

class EnglishScreensTest : public LanguageScreensTest {
protected:
    EnglishScreensTest() : LanguageScreensTest("en") {}
};

}  // namespace zk::testing
