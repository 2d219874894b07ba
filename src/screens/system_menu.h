#pragma once
#include <string>

#include "screens/file_chooser.h"
#include "screens/settings_panel.h"

namespace zk {

struct ScreenContext;

// The system menu of the world map: saving and loading, returning to the title, quitting,
// switching autosave off, the music, mouse sound, sound effect and full-screen switches, and the
// settings that outlast the session.
class SystemMenu {
public:
    explicit SystemMenu(ScreenContext& context) : context_(context), chooser_(context), settings_(context) {}

    // Opens the menu; the panel layer takes the clicks.
    void open();
    // One frame while open; false once the menu has closed.
    bool frame();
    // Back to the map's top level, where the game can end normally.
    void close();

private:
    enum class State {
        kClosed,
        kMenu,
        kChoosingSaveSlot,
        kSaveMessage,
        kSaveFailedMessage,
        kChoosingLoadSlot,
        kLoadingSlot,
        kImporting,
        kLoadFailedMessage,
        kDisplayFailedMessage,
        kSettings,
    };

    void drawMenu();
    void drawSwitches();
    void drawSlotList(bool loading);
    void runChooser(bool loading);
    // The map fades out; the game is read in the black frame of the change.
    void leaveToLoad(State loading);
    void loadInSwitchFrame();
    void drawMessage();
    void saveRunningGame();
    void setHelp(const char* text);

    ScreenContext& context_;
    State state_ = State::kClosed;
    const char* help_ = nullptr;  // the help line of the button under the cursor
    FileChooser chooser_;         // exports and imports
    SettingsPanel settings_;
    int loadSlot_ = 0;  // the slot or the file being loaded
    std::string importPath_;
};

}  // namespace zk
