#pragma once

namespace zk {

class MouseState;
class SoundPlayer;
class Toolkit;
class World;

// What the level-up presentation shows this frame.
enum class LevelUpStep { kNone, kPanel, kAwakening };

// The level-up presentation of the world map and the battle, run once per frame after the
// scene's own frame: the panel of a general's new level and figures, closed by a click, and
// after it, at the levels that bring one, the offer of his awakening skill. One general is
// presented at a time; the commands and the battle's end wait for an army's three leaders.
class LevelUpPanel {
public:
    LevelUpPanel(Toolkit& toolkit, MouseState& mouse, SoundPlayer& sound, World& world)
        : toolkit_(toolkit), mouse_(mouse), sound_(sound), world_(world) {}

    // Opens the presentation for general g when he has a level-up to take and none is open;
    // true when none is open afterwards.
    bool announce(int g);
    // The leaders of army a's platoons in turn, each once the one before has closed; asked
    // every frame until it is true, and then ready for the next army.
    bool showArmy(int a);

    void frame();
    // What this frame shows. After a level that offers no awakening skill the presentation
    // closes as soon as it is asked.
    LevelUpStep step();
    // The player's answers to the awakening offer: the skill goes into slot 0..2, or 習得しない.
    void acceptAwakening(int slot);
    void declineAwakening();

    int general() const { return general_; }  // whose presentation is open, 0 = none
    bool isOpen() const { return general_ != 0; }

private:
    void showPanel();
    void showAwakeningOffer();

    Toolkit& toolkit_;
    MouseState& mouse_;
    SoundPlayer& sound_;
    World& world_;
    int general_ = 0;
    int platoon_ = 0;  // the platoon whose leader showArmy presents
};

}  // namespace zk
