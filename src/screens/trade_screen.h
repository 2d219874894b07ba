#pragma once

namespace zk {

struct ScreenContext;

// The 取引 screen of the world map: buys items from the current territory's shop into the
// player's store and sells stored items back at half price.
class TradeScreen {
public:
    explicit TradeScreen(ScreenContext& context) : context_(context) {}

    // Opens on the buying page of the hand items; the panel layer takes the clicks.
    void open();
    // One frame while open; false once a right click has closed it.
    bool frame();
    bool isOpen() const { return open_; }

private:
    static constexpr int kRows = 15;

    void drawModeButtons();
    void drawTabs();
    void drawBuyingList();
    void drawSellingList();
    void drawPaging(bool moreBelow, int lastTop);

    ScreenContext& context_;
    bool open_ = false;
    bool buying_ = true;
    int tab_ = 0;      // the store list shown, 0..4
    int pageTop_ = 0;  // 0, 15 or 30
};

}  // namespace zk
