#pragma once

namespace zk {

struct ScreenContext;

// The equipment panel under a platoon of the army panel: puts items from the player's store
// on a general, or uses goods on him.
class EquipmentPanel {
public:
    explicit EquipmentPanel(ScreenContext& context) : context_(context) {}

    // One frame of the panel for general g; the army panel calls it while it shows him.
    void frame(int g);
    // Shows store list 0..4 from its first row, as the panel does when a tab is clicked or
    // the general panel takes an item off.
    void showList(int list);
    int shownList() const { return list_; }
    // Back to the hand items, as on a new game or a load.
    void reset() { showList(0); }

private:
    void drawTabs();
    void drawEntries(int g);
    void takeItem(int g, int item);
    void drawHandChoice(int g);
    void drawPaging();

    ScreenContext& context_;
    int list_ = 0;
    int pageTop_ = 0;  // first row shown, 0 or 5
    int pendingHandItem_ = 0;
};

}  // namespace zk
