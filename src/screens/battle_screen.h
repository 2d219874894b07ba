#pragma once
#include <string_view>

#include "screens/battle_effects.h"
#include "screens/screen.h"

namespace zk {

class Battle;
struct ScreenContext;

// Starts the battle the campaign values describe (the territories and armies of a sortie, an
// interception or a suppression): sets it up, lets the battle's buttons answer and asks for the
// battle scene. The strategy side's one way into a battle.
void StartBattle(ScreenContext& context);

// The battle scene: the battlefield with its figures, the formation screen, the order menu,
// the gauges and the end message over the real-time fighting; at the end it hands the player
// back to the world map with the menu layer the outcome chose.
class BattleScreen : public Screen {
public:
    // The battle's end waits for the level-up panel shown after this screen's frames.
    BattleScreen(ScreenContext& context, Battle& battle);
    // Paints the figures of every platoon from its general's and soldiers' equipment.
    void enter() override;
    void frame() override;
    bool spaceGoesBack() const override;

private:
    void drawFigures();
    void drawSkillNames();
    void showEndMessage(std::string_view message);
    void playSounds();

    ScreenContext& context_;
    Battle& battle_;
    BattleEffectsView effects_;
    int endMessageFrames_ = 0;  // frames the end message has stood
    int ordersHintFrames_;      // the first fight of the run still shows how to give orders
};

}  // namespace zk
