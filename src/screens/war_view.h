#pragma once
// The war as the world map shows it: the sortie from " 出陣 " to the battle or the move, the
// enemy armies' actions in the pass, and each step of an engagement drawn as the war rules
// ask for it: messages, questions, the plunder panel, the army picker, the labels of a clash
// and the stage-clear panel.
#include "strategy/war.h"

namespace zk {

class OrganisationScreen;
struct ScreenContext;

class WarView {
public:
    WarView(ScreenContext& context, OrganisationScreen& organisation);
    WarView(const WarView&) = delete;
    WarView& operator=(const WarView&) = delete;

    War& war() { return war_; }

    // " 出陣 " was clicked: the player picks the army, if the territory has one.
    void openSortie();
    bool sortieOpen() const { return sortie_ != Sortie::Closed; }
    // Every frame, after the sortie's button: the army pick, the target, the move's message.
    void runSortie();

    // The army the pass found ready in the current enemy territory acts.
    void enemyArmyActs();
    // Every frame while an engagement holds the pass and the game goes on.
    void runEngagement();

    // A new game, a loaded one or a new stage: nothing of an earlier engagement is kept.
    void forget();

private:
    enum class Sortie { Closed, PickArmy, PickTarget, Message };

    void show(const WarStep& step);
    // What the player's reply (or the step itself) leads to: the menu layer, a battle, the
    // next scene.
    void follow(const WarStep& step);
    void drawQuestion(const WarStep& step);
    void drawStageClear(const WarStep& step);
    void helpLine(int x, std::string_view text);

    ScreenContext& context_;
    OrganisationScreen& organisation_;
    War war_;
    Sortie sortie_ = Sortie::Closed;
    WarStep sortieMessage_;
};

}  // namespace zk
