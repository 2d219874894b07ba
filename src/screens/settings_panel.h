#pragma once
#include "ui/menu_layer.h"

namespace zk {

class ModalPanel;
struct ScreenContext;

// A change of the settings holds for the run, but the store could not keep it.
void SaySettingsNotKept(ModalPanel& questions);

// The settings that outlast the session, in the system menu's look: the window's size, how
// full screen and a larger window fit the picture, the battle's speed and the enemy's quick
// turn, the language, and the key list. Each change takes effect at once and is kept.
class SettingsPanel {
public:
    explicit SettingsPanel(ScreenContext& context) : context_(context) {}

    // Opens over what is shown; its buttons answer on layer, which becomes the menu layer.
    void open(Layer layer);
    bool isOpen() const { return open_; }
    // One frame while open: false once a right click closed it, the layer before it restored.
    bool frame();
    void close();

private:
    void drawWindowButtons(const char*& help);
    void drawPlayButtons(const char*& help);
    void drawLanguageButton(const char*& help);
    void drawKeyListButton(const char*& help);
    void keep(bool kept);

    ScreenContext& context_;
    bool open_ = false;
    Layer layer_ = Layer::Panel;
    Layer layerBefore_ = Layer::Screen;
    bool keepFailedSaid_ = false;
};

}  // namespace zk
