#pragma once
#include "core/canvas.h"
#include "screens/file_chooser.h"
#include "screens/screen.h"
#include "screens/settings_panel.h"

namespace zk {

struct ScreenContext;

// The title scene: the title picture and the version, and the buttons that start a new game
// in a save slot, continue a saved game (a slot or an exported file) or end the program; F2
// opens the settings over it.
class TitleScreen : public Screen {
public:
    // Loads the built-in title picture once; without it the title shows black.
    explicit TitleScreen(ScreenContext& context);
    void enter() override;
    void frame() override;
    void openSettings() override;

private:
    void drawTitle();
    void newGameList();
    void continueList();
    void startNewGame(int slot);
    void noteLoad(bool succeeded, bool& loaded);
    void leaveList();

    ScreenContext& context_;
    Canvas picture_;
    bool newGameListShown_ = false;
    bool continueListShown_ = false;
    bool loadFailed_ = false;  // "ロードに失敗しました。" waits for a click
    FileChooser chooser_;
    SettingsPanel settings_;
};

}  // namespace zk
