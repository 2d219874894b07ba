#include "autoplay/map_memory.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

// The map's castles are unlabelled buttons a map tile square.
constexpr int kCastleSize = 40;
// The "Target" mark is written this far left of and above its castle's top left corner.
constexpr int kTargetMarkLeft = 3;
constexpr int kTargetMarkAbove = 10;

// The name the map writes beside the castle, in its column: below it, or above it where a
// panel below would leave the map; null when there is none.
const SeenText* NameBeside(const SeenScreen& screen, MapPlace castle) {
    const auto [x, y] = castle;
    const SeenText* nearest = nullptr;
    int nearestGap = kCastleSize;
    for (const SeenText& t : screen.texts) {
        if (t.x != x || t.isNumber() || (t.y >= y && t.y < y + kCastleSize)) continue;
        const int gap = t.y >= y + kCastleSize ? t.y - (y + kCastleSize) : y - t.y;
        if (gap < nearestGap) {
            nearest = &t;
            nearestGap = gap;
        }
    }
    return nearest;
}

// The number the hovered castle's panel writes in the castle's column: how many armies it
// holds; fallback when none.
int ArmiesBeside(const SeenScreen& screen, MapPlace castle, int fallback) {
    const auto [x, y] = castle;
    const SeenText* nearest = nullptr;
    for (const SeenText& t : screen.texts)
        if (t.x == x && t.isNumber() && (nearest == nullptr || std::abs(t.y - y) < std::abs(nearest->y - y)))
            nearest = &t;
    return nearest != nullptr ? std::atoi(nearest->text.c_str()) : fallback;
}

}  // namespace

bool IsCastle(const SeenButton& b) { return b.label.empty() && b.w == kCastleSize && b.h == kCastleSize; }

MapPlace TargetCastle(const SeenText& mark) { return {mark.x + kTargetMarkLeft, mark.y + kTargetMarkAbove}; }

bool MapMemory::survey(const SeenScreen& screen, int turn) {
    stopName_.clear();
    // The map names the territory the pass is at in its top left corner.
    if (const SeenText* name = screen.topLeftText()) stopName_ = name->text;
    if (armiesTurn_ != turn) {
        armiesTurn_ = turn;
        armies_.clear();
    }
    if (hovered_) {
        const SeenText* name = NameBeside(screen, *hovered_);
        if (name != nullptr && !known(*hovered_)) names_.emplace_back(name->text, *hovered_);
        const int armies = ArmiesBeside(screen, *hovered_, -1);
        if (!counted(*hovered_)) armies_.emplace_back(*hovered_, std::max(armies, 0));
        hovered_.reset();
    }
    if (stopName_.empty()) return false;
    // Every castle once a turn: the names at first, and how many armies each holds.
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !IsCastle(b) || (known({b.x, b.y}) && counted({b.x, b.y}))) continue;
        hovered_ = MapPlace(b.x, b.y);
        hand_.hover(b);
        return true;
    }
    return false;
}

bool MapMemory::known(MapPlace castle) const {
    return std::any_of(names_.begin(), names_.end(), [&](const auto& entry) { return entry.second == castle; });
}

bool MapMemory::counted(MapPlace castle) const {
    return std::any_of(armies_.begin(), armies_.end(), [&](const auto& entry) { return entry.first == castle; });
}

const SeenButton* MapMemory::ownCastle(const SeenScreen& screen) const {
    const std::optional<MapPlace> castle = castleOf(stopName_);
    if (!castle) return nullptr;
    for (const SeenButton& b : screen.buttons)
        if (b.live && IsCastle(b) && MapPlace(b.x, b.y) == *castle) return &b;
    return nullptr;
}

std::optional<MapPlace> MapMemory::castleOf(const std::string& name) const {
    for (const auto& [seen, castle] : names_)
        if (seen == name) return castle;
    return std::nullopt;
}

std::string MapMemory::nameOf(MapPlace castle) const {
    for (const auto& [name, seen] : names_)
        if (seen == castle) return name;
    return "the castle at " + std::to_string(castle.first) + "," + std::to_string(castle.second);
}

int MapMemory::armiesAt(MapPlace castle) const {
    for (const auto& [seen, armies] : armies_)
        if (seen == castle) return armies;
    return 0;
}

void MapMemory::noteOwn(MapPlace castle, int turn) {
    for (auto& [seen, known] : own_) {
        if (seen == castle) {
            known = turn;
            return;
        }
    }
    own_.emplace_back(castle, turn);
}

bool MapMemory::isOwn(MapPlace castle, int turn) const {
    // Land held at the last turn's stops may have been lost since; older news is not trusted.
    for (const auto& [seen, known] : own_)
        if (seen == castle && known >= turn - 1) return true;
    return false;
}

std::vector<std::string> MapMemory::forgetInvaded(const SeenScreen& screen) {
    // The map labels the invaded territory beside its castle, and the invader's, which is the
    // territory the pass is at.
    std::vector<std::string> invaded;
    const SeenText* invader = screen.topLeftText();
    for (const SeenButton& b : screen.buttons) {
        const SeenText* name = IsCastle(b) ? NameBeside(screen, {b.x, b.y}) : nullptr;
        if (name == nullptr || (invader != nullptr && name->text == invader->text)) continue;
        invaded.push_back(name->text);
        const MapPlace castle(b.x, b.y);
        own_.erase(std::remove_if(own_.begin(), own_.end(), [&](const auto& own) { return own.first == castle; }),
                   own_.end());
    }
    return invaded;
}

void MapMemory::noteGateToHome() {
    if (!atGateToHome()) gates_.push_back(stopName_);
}

bool MapMemory::atGateToHome() const { return std::find(gates_.begin(), gates_.end(), stopName_) != gates_.end(); }

void MapMemory::forgetStage() {
    own_.clear();
    names_.clear();
    gates_.clear();
}

}  // namespace zk
