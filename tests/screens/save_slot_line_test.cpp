/*
 * Draws five slot lines in one frame from summaries made by hand, then checks the recorded texts
 * by place, wording and colour, and the flag returned for each slot. The summaries cover a game
 * with autosave on, an empty slot and a game with autosave off. No save is written or read, so
 * only the drawing is tested.
 */
#include "screens/save_slot_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/image_file.h"
#include "support/test_game.h"
#include "support/ui_driver.h"
#include "ui/toolkit.h"
#include "world/record_text.h"

namespace zk {
namespace {

using testing::TestGame;
using testing::TextAt;

TEST(SaveSlotLine, ShowsTheSummaryOrGreyDashes) {
    TestGame t;
    SaveSummary game;
    game.version = 256;
    game.autosave = 1;
    SetText(game.name, "アルス");
    game.level = 12;
    game.enemyLevel = 4;
    game.stage = 3;
    game.turn = 17;
    SaveSummary noAutosave = game;
    noAutosave.autosave = 0;
    noAutosave.enemyLevel = 1;
    // A default summary stands for an empty slot. Lines are 20 pixels apart, so the game at index
    // 2 is looked for 40 below the first, at 230 instead of 190.
    const SaveSummary summaries[] = {game, SaveSummary{}, noAutosave, SaveSummary{}, SaveSummary{}};
    bool hasData[5] = {};
    // The flags are filled while the frame is drawn and mean nothing before runFrames.
    t.showScreen([&] {
        Toolkit& toolkit = t.game().toolkit();
        toolkit.canvas().fill(colours::kBlack);
        toolkit.drawPanel(20, 180, 600, 120);
        for (int slot = 0; slot < 5; ++slot) hasData[slot] = DrawSlotLine(toolkit, slot, summaries[slot]);
    });
    t.runFrames();
    EXPECT_TRUE(hasData[0]);
    EXPECT_FALSE(hasData[1]);
    EXPECT_TRUE(hasData[2]);

    EXPECT_EQ(TextAt(t, 28, 191), "SaveFile1");
    EXPECT_EQ(TextAt(t, 110, 191), "Lv");
    EXPECT_EQ(TextAt(t, 150, 190), "アルス");
    EXPECT_EQ(TextAt(t, 290, 191), "Stage");
    EXPECT_EQ(TextAt(t, 380, 191), "Turn");
    EXPECT_EQ(TextAt(t, 430, 190), "強敵");
    EXPECT_EQ(TextAt(t, 480, 190), "オートセーブ/ON ");
    EXPECT_EQ(TextAt(t, 430, 230), "初敵");
    EXPECT_EQ(TextAt(t, 480, 230), "オートセーブ/OFF");

    EXPECT_EQ(TextAt(t, 28, 211), "SaveFile2");
    EXPECT_EQ(TextAt(t, 110, 211), "------------------------------------------");
    for (const RecordedText& text : t.game().uiRecord().texts) {
        if (text.y == 211 && text.x == 110) {
            EXPECT_EQ(text.colour, colours::kDisabled);
        }
        if (text.y == 191) {
            EXPECT_EQ(text.colour, colours::kText);
        }
    }
    // The picture is written only when the environment variable names a path.
    if (const char* out = std::getenv("ZK_SLOT_LINE_PNG")) SavePictureFile(t.game().backBuffer(), out);
}

}  // namespace
}  // namespace zk
