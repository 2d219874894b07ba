#pragma once
// What the automatic player remembers of the world map in the stage being played: the castles
// by name, learnt by hovering them; how many armies each held when hovered this turn; which
// castles are its own; the stop the pass is at, and the stops that border the commander's
// castle.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/player_hand.h"
#include "autoplay/seen_screen.h"

namespace zk {

// A castle's top left corner on the map.
using MapPlace = std::pair<int, int>;

// Whether the button is one of the map's castles.
bool IsCastle(const SeenButton& b);
// The corner of the castle the "Target" mark names.
MapPlace TargetCastle(const SeenText& mark);

class MapMemory {
public:
    explicit MapMemory(PlayerHand& hand) : hand_(hand) {}

    // Reads the stop's name and hovers the map's castles one by one to learn their names and,
    // each turn, how many armies they hold; true while it does.
    bool survey(const SeenScreen& screen, int turn);
    // The territory the pass is at, empty off the map.
    const std::string& stopName() const { return stopName_; }
    // The castle of the stop's own territory on the map, or null when not known.
    const SeenButton* ownCastle(const SeenScreen& screen) const;
    // Where a castle stands on the map, when its name is known.
    std::optional<MapPlace> castleOf(const std::string& name) const;
    std::string nameOf(MapPlace castle) const;
    int armiesAt(MapPlace castle) const;

    // The castles it holds, with the turn it last knew: stops its armies made, land taken.
    void noteOwn(MapPlace castle, int turn);
    bool isOwn(MapPlace castle, int turn) const;
    // Forgets the castles an invader took, as the map labels them; returns their names.
    std::vector<std::string> forgetInvaded(const SeenScreen& screen);

    // The stop borders the commander's castle: invaders of his castle come through it.
    void noteGateToHome();
    bool atGateToHome() const;

    // A new stage brings a new map.
    void forgetStage();

private:
    bool known(MapPlace castle) const;
    bool counted(MapPlace castle) const;

    PlayerHand& hand_;
    std::string stopName_;
    std::vector<std::pair<std::string, MapPlace>> names_;
    std::optional<MapPlace> hovered_;
    std::vector<std::pair<MapPlace, int>> armies_;
    int armiesTurn_ = -1;
    std::vector<std::pair<MapPlace, int>> own_;
    std::vector<std::string> gates_;
};

}  // namespace zk
