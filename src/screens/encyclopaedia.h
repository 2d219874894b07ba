#pragma once
#include <cstdint>

namespace zk {

struct ScreenContext;
class Toolkit;
enum class ButtonResult;
enum class Layer : int32_t;

// The encyclopaedia of races, items and skills, opened from the status panel. Entries the
// player has not come across yet are hidden.
class Encyclopaedia {
public:
    enum class Page { kMenu, kRaces, kWeapons, kArmour, kOtherItems, kTactics, kMagic, kAbilities };

    explicit Encyclopaedia(ScreenContext& context) : context_(context) {}

    // Opens on the page last viewed.
    void open() { open_ = true; }
    // One frame; a right click on a list page goes back to the menu, one on the menu closes
    // the encyclopaedia and gives false.
    bool frame();
    Page page() const { return page_; }

private:
    void drawMenu();
    void drawRaces();
    void drawItemColumns(int firstOfColumn0, int firstOfColumn1, int firstOfColumn2);
    void drawOtherItems();
    void drawTactics();
    void drawMagic();
    void drawAbilities();
    void itemEntry(int x, int y, int item);
    void skillEntry(int x, int y, int skill);
    using NamedButton = ButtonResult (*)(Toolkit&, int x, int y, int w, int id, Layer, bool enabled);
    void entry(int x, int y, bool known, NamedButton button, int id);

    ScreenContext& context_;
    bool open_ = false;
    Page page_ = Page::kMenu;
};

}  // namespace zk
