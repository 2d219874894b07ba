#pragma once
// A careful player for long automatic games. Each frame it looks at what the last frame
// showed (buttons, texts) and answers with mouse moves and clicks, as a person at the
// screen would; it knows nothing of the game's tables. The same seed plays the same game.
//
// How it plays. It starts a new game with a random commander and keeps the commander's army
// at home as a guard: losing the land he stands on loses the war. At each stop of the pass
// over the map it first hovers every castle once a turn, to learn their names and count their
// armies, then runs the stop's plan (territory_errands.h): it gives its soldiers better gear,
// marches every army strong enough and refilled since its last assault to one neighbour, raises
// the defence of the commander's castle (to 40 in the first stage, 15 more each stage), hires (a
// hire brings a full platoon) before it conscripts, and raises its territories' development
// before it conscripts. An army marches into the enemy's most thinly held territory on the way
// to the stage's target whenever its stop borders land not its own; else through its own land
// to a territory nearer the target, so that armies gather at the front, or out of a corner of
// the map. The last army of a territory beside the commander's castle stays there, for
// invaders of his castle come through it. At a stage's formation it dismisses the generals
// left on the standby list, who cannot be fielded and hold the places hires need. It meets
// invasions and rebellions with its largest army, and fights on after a won battle. In battle
// it deploys its platoons in one column (wings spread wider than the enemy's line would march
// past it and leave the fight) and orders them forward, now and then with a skill. At the
// ending it takes the potions if offered, and the next cycle's enemy strength by its seed
// (seed mod 4: 弱敵, 中敵, 強敵, 極敵), so that many seeds play a cycle at each strength.
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/autoplay_goal.h"
#include "autoplay/battle_orders.h"
#include "autoplay/map_memory.h"
#include "autoplay/player_hand.h"
#include "autoplay/seen_screen.h"
#include "autoplay/tallies.h"
#include "autoplay/territory_errands.h"
#include "platform/platform.h"

namespace zk {

// What the player does after one frame: input for the next frame.
struct PlayerMove {
    std::vector<InputEvent> events;
};

class AutoPlayer {
public:
    // Nothing on screen changing for this long (about a minute of game time) is a stuck run.
    static constexpr int kStuckFrames = 1500;
    // A careful player clears a stage well within this many turns; more is a game going round
    // in circles.
    static constexpr int kLoopTurns = 200;

    AutoPlayer(uint32_t seed, AutoplayGoal goal);
    // Its parts hold on to its hand and its memory.
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Called once after every frame with what that frame showed.
    PlayerMove look(const SeenScreen& screen);

    bool reachedGoal() const { return reachedGoal_; }
    bool gameOver() const { return tallies_.gameOver(); }
    bool stuck() const { return stuckFrames_ >= kStuckFrames; }
    bool looped() const { return tallies_.tally().turnsInStage > kLoopTurns; }
    // The territories taken or lost most often in this stage, most first: "name 12, name 9".
    std::string busiestTerritories() const { return tallies_.busiestTerritories(); }
    const PlayTally& tally() const { return tallies_.tally(); }
    // The notable events since the last call, one line each.
    std::vector<std::string> takeNotes() { return tallies_.takeNotes(); }

private:
    void noteEvents(const SeenScreen& screen);

    // One situation each; true when it recognised the screen and chose what to do.
    bool playQuestion(const SeenScreen& screen);
    bool playEnding(const SeenScreen& screen);
    bool playTitle(const SeenScreen& screen);
    bool playCreation(const SeenScreen& screen);
    bool playIntermission(const SeenScreen& screen);
    void dismissStandby(const SeenScreen& screen);
    void playUnknown(const SeenScreen& screen);

    uint32_t seed_;
    AutoplayGoal goal_;
    PlayerHand hand_;
    Tallies tallies_;
    MapMemory map_;
    TerritoryErrands errands_;
    BattleOrders battle_;
    bool reachedGoal_ = false;

    std::string lastSignature_;
    int stuckFrames_ = 0;
    int idleFrames_ = 0;          // frames since the player last acted
    int unknownTries_ = 0;        // right clicks on a screen it did not know
    bool choosingSlot_ = false;   // a new game was asked for at the title
    bool formationSeen_ = false;  // the stage's formation panel has been opened
};

}  // namespace zk
