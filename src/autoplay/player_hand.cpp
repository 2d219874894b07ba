#include "autoplay/player_hand.h"

namespace zk {
namespace {

// Places with no button to read: a corner no button covers, for right clicks; the middle of
// the screen, which every message and story text covers; a spot of the battlefield.
struct ScreenPlace {
    int x;
    int y;
};
constexpr ScreenPlace kCorner{630, 470};
constexpr ScreenPlace kMiddle{320, 240};
constexpr ScreenPlace kBattlefield{320, 300};

}  // namespace

PlayerHand::PlayerHand(uint32_t seed) : random_(seed * 2654435761u + 1u) {}

void PlayerHand::click(const SeenButton& button) { press(InputKind::LeftDown, button.centreX(), button.centreY()); }

void PlayerHand::rightClick(const SeenButton& button) {
    press(InputKind::RightDown, button.centreX(), button.centreY());
}

void PlayerHand::hover(const SeenButton& button) {
    events_.push_back({InputKind::MouseMove, button.centreX(), button.centreY()});
}

void PlayerHand::back() { press(InputKind::RightDown, kCorner.x, kCorner.y); }

void PlayerHand::clickMessage() { press(InputKind::LeftDown, kMiddle.x, kMiddle.y); }

void PlayerHand::clickBattlefield() { press(InputKind::LeftDown, kBattlefield.x, kBattlefield.y); }

int PlayerHand::draw(int low, int high) {
    random_ = random_ * 1103515245u + 12345u;
    return low + static_cast<int>((random_ >> 8) % static_cast<uint32_t>(high - low + 1));
}

std::vector<InputEvent> PlayerHand::take() {
    std::vector<InputEvent> out;
    out.swap(events_);
    return out;
}

void PlayerHand::press(InputKind button, int x, int y) {
    events_.push_back({InputKind::MouseMove, x, y});
    events_.push_back({button, x, y});
}

}  // namespace zk
