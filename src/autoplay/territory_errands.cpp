#include "autoplay/territory_errands.h"

#include <algorithm>
#include <iterator>

namespace zk {
namespace {

// The most armies a territory holds.
constexpr int kArmySlots = 7;

}  // namespace

bool TerritoryErrands::playStop(const SeenScreen& screen) {
    const SeenButton* next = screen.live("次領へ");
    if (next == nullptr) return false;
    // A new stop: the territory named at the top left, in this turn.
    if (map_.survey(screen, tallies_.turn())) return true;
    // A stop left is named on the map for at most this many frames more.
    constexpr int kStaleStopFrames = 4;
    // One errand is run again at the same stop at most this often: seven armies, one each.
    constexpr int kErrandsPerStep = 7;
    if (const SeenButton* own = map_.ownCastle(screen)) map_.noteOwn({own->x, own->y}, tallies_.turn());
    const std::string key = std::to_string(tallies_.turn()) + map_.stopName();
    // The map names the next territory a frame after the pass reaches it, so a stop just left
    // can still be named over the next stop's live commands: those wait for the right name.
    if (key == leftStopKey_ && ++leftStopWaits_ <= kStaleStopFrames) return true;
    if (key != stopKey_) {
        stopKey_ = key;
        stopStep_ = 0;
        stepRepeats_ = 0;
        fullTargets_.clear();
        stopTarget_.reset();
        outfitter_.newStop();
    } else if (run_.errand != Errand::None) {
        // Back from an errand: the same again while it finds an army and the funds for it.
        if (run_.abandoned || ++stepRepeats_ >= kErrandsPerStep) {
            ++stopStep_;
            stepRepeats_ = 0;
        }
    }
    run_.errand = Errand::None;
    run_.abandoned = false;
    run_.steps = 0;
    amount_ = {};
    // The stop's plan: gear, the march, then soldiers, hires and the territory's levels.
    struct Plan {
        const char* label;
        Errand errand;
        int share;  // percent of the funds the errand may spend
        int leastFunds;
    };
    // Work tires the generals for the turn, so the armies that are ready march first. Raising
    // a territory's levels is also how generals gain experience away from the battlefield.
    constexpr Plan kPlan[] = {
        {"", Errand::Equip, 25, 3000},      {"出陣", Errand::Sortie, 0, 0},      {"防衛", Errand::Guard, 40, 50},
        {"雇用", Errand::Hire, 40, 300},    {"開発", Errand::Develop, 40, 50},   {"徴兵", Errand::Conscript, 50, 50},
        {"研究", Errand::Develop, 30, 500}, {"防衛", Errand::Develop, 30, 1000},
    };
    constexpr int kPlanSize = static_cast<int>(std::size(kPlan));
    const int funds = tallies_.funds();
    for (; stopStep_ < kPlanSize; ++stopStep_, stepRepeats_ = 0) {
        const Plan& plan = kPlan[stopStep_];
        // The soldiers' gear is changed in the army panel, opened on the stop's own castle.
        const SeenButton* b = plan.errand == Errand::Equip ? map_.ownCastle(screen) : screen.live(plan.label);
        if (b == nullptr || funds < plan.leastFunds ||
            (plan.errand == Errand::Guard && map_.stopName() != commanderStop_))
            continue;
        run_.errand = plan.errand;
        run_.budget = funds * plan.share / 100;
        hand_.click(*b);
        return true;
    }
    leftStopKey_ = key;
    leftStopWaits_ = 0;
    hand_.click(*next);
    return true;
}

bool TerritoryErrands::playPicker(const SeenScreen& screen) {
    if (run_.errand == Errand::None ||
        (!screen.showsPart("部隊か小隊を決定して下さい") && !screen.showsPart("出陣する部隊を決定")))
        return false;
    if (run_.abandoned || ++run_.steps > ErrandRun::kStepLimit) {
        hand_.back();
        return true;
    }
    const std::vector<ArmyRow> rows = ArmyRows(screen);
    for (const ArmyRow& row : rows)
        if (isCommanders(row)) commanderStop_ = map_.stopName();
    if (run_.errand == Errand::Sortie) notePeaks(rows);
    const ArmyRow* choice = chooseArmy(rows);
    if (choice == nullptr) {
        run_.abandoned = true;
        hand_.back();
    } else {
        hand_.click(*pickOf(*choice));
    }
    return true;
}

bool TerritoryErrands::playDefence(const SeenScreen& screen) {
    // An invasion or a rebellion: the army with the most soldiers meets it.
    if (!screen.showsPart("する部隊を決定してください")) return false;
    const ArmyRow* choice = nullptr;
    const std::vector<ArmyRow> rows = ArmyRows(screen);
    for (const ArmyRow& row : rows)
        if (row.button != nullptr && (choice == nullptr || row.total > choice->total)) choice = &row;
    if (choice == nullptr)
        hand_.back();
    else
        hand_.click(*choice->button);
    return true;
}

void TerritoryErrands::notePeaks(const std::vector<ArmyRow>& rows) {
    for (const ArmyRow& row : rows) {
        auto seen =
            std::find_if(armyPeaks_.begin(), armyPeaks_.end(), [&](const auto& p) { return p.first == row.name; });
        if (seen == armyPeaks_.end())
            armyPeaks_.emplace_back(row.name, row.total);
        else
            seen->second = std::max(seen->second, row.total);
    }
}

int TerritoryErrands::peakOf(const ArmyRow& row) const {
    for (const auto& [name, peak] : armyPeaks_)
        if (name == row.name) return peak;
    return row.total;
}

bool TerritoryErrands::isCommanders(const ArmyRow& row) const {
    // An army is named after its first general, with "隊" when the name leaves room for it.
    return !commanderName_.empty() && (row.name == commanderName_ + "隊" || row.name == commanderName_);
}

const SeenButton* TerritoryErrands::pickOf(const ArmyRow& row) const {
    const Errand errand = run_.errand;
    if (row.button != nullptr || (errand != Errand::Hire && errand != Errand::Develop && errand != Errand::Guard))
        return row.button;
    return row.platoon;
}

const ArmyRow* TerritoryErrands::chooseArmy(const std::vector<ArmyRow>& rows) const {
    // An army marches only with two platoons or more, each with this many soldiers on average,
    // and refilled after its last assault to this share of the most soldiers it has had.
    constexpr int kMarchPlatoons = 2;
    constexpr int kMarchSoldiersPerPlatoon = 10;
    constexpr int kRefilledPercent = 80;
    constexpr int kFullArmy = 3;
    // Away from the commander's castle, hires leave places for armies marching through.
    constexpr size_t kArmiesRaisedHere = 4;
    const ArmyRow* best = nullptr;
    const ArmyRow* commanders = nullptr;
    const bool atGate = map_.atGateToHome();
    for (const ArmyRow& row : rows)
        if (pickOf(row) != nullptr && isCommanders(row)) commanders = &row;
    auto keepLargest = [&](const ArmyRow& row) {
        if (best == nullptr || row.total > best->total) best = &row;
    };
    for (const ArmyRow& row : rows) {
        if (pickOf(row) == nullptr) continue;
        switch (run_.errand) {
        case Errand::Sortie:
            // The commander's army never leaves: losing the land he stands on loses the war. Nor
            // does the last army of a gate to his castle, which an invader would walk through. The
            // others march rested and refilled.
            if (!isCommanders(row) && !(atGate && rows.size() == 1) && row.platoons >= kMarchPlatoons &&
                row.total >= kMarchSoldiersPerPlatoon * row.platoons &&
                row.total * 100 >= peakOf(row) * kRefilledPercent)
                keepLargest(row);
            break;
        case Errand::Hire:
            // The commander's guard is filled first, then the marching armies one by one.
            if (commanders != nullptr && commanders->platoons < kFullArmy) return commanders;
            if (row.platoons < kFullArmy && (best == nullptr || row.platoons > best->platoons)) best = &row;
            break;
        case Errand::Develop:
        case Errand::Guard:
            // The guard has the time for the work the marching armies have not.
            if (commanders != nullptr) return commanders;
            keepLargest(row);
            break;
        default:
            if (row.total > 0) keepLargest(row);
            break;
        }
    }
    const size_t armiesRaised = map_.stopName() == commanderStop_ ? static_cast<size_t>(kArmySlots) : kArmiesRaisedHere;
    if (run_.errand == Errand::Hire && best == nullptr && rows.size() < armiesRaised) {
        // Every army is full: the hire leads a new army of this territory, while it leaves
        // room for armies marching through; the commander's castle, where the armies lost
        // are made good, fills every place.
        for (const ArmyRow& row : rows)
            if (pickOf(row) != nullptr) return &row;
    }
    return best;
}

bool TerritoryErrands::playAmount(const SeenScreen& screen) {
    if (run_.errand == Errand::None || !screen.shows("費用")) return false;
    const SeenButton* confirm = screen.button("決定");
    if (confirm == nullptr) return false;
    // The spinner's digits are the panel's only unlabelled buttons, the ones last.
    std::vector<const SeenButton*> digits;
    for (const SeenButton& b : screen.buttons)
        if (b.live && b.label.empty()) digits.push_back(&b);
    if (digits.size() < 2) return false;
    const SeenButton& tens = *digits[digits.size() - 2];
    const SeenButton& ones = *digits.back();
    if (run_.abandoned || ++run_.steps > ErrandRun::kStepLimit) {
        run_.abandoned = true;
        hand_.back();
        return true;
    }
    const int amount = screen.digitsOn(ones.y, digits.front()->x, ones.x + ones.w);
    // The panel's rows: the level the errand raises, its cost, then the amount.
    const SeenText* costLabel = screen.text("費用");
    const SeenText* levelLabel = screen.textAbove(*costLabel);
    const int cost = screen.numberRightOf(*costLabel, 0);
    // The home castle's defence is raised to a level that keeps most invaders away, no further;
    // further each stage as the enemy's armies grow. It also hardens the defenders' armour.
    constexpr int kHomeDefence = 40;
    constexpr int kHomeDefencePerStage = 15;
    const int level = levelLabel != nullptr ? screen.numberRightOf(*levelLabel, 0) : 0;
    const int homeDefence = kHomeDefence + kHomeDefencePerStage * (std::max(tallies_.tally().stage, 1) - 1);
    const bool enough = run_.errand == Errand::Guard && level + amount >= homeDefence;
    const bool tooDear = amount > 0 && (cost > run_.budget || !confirm->enabled);
    if (tooDear && amount_.lastStep != 0) {
        // One step back; after a step of ten, on in ones.
        hand_.rightClick(amount_.lastStep == 10 ? tens : ones);
        amount_.onlyOnes = amount_.onlyOnes || amount_.lastStep == 10;
        amount_.steppedBack = true;
        amount_.lastStep = 0;
        amount_.amountBefore = -1;
        return true;
    }
    const bool settled = amount_.amountBefore == amount;
    if (amount > 0 && confirm->live && !tooDear && (settled || amount_.steppedBack || enough || amount >= 99) &&
        !amount_.confirmed) {
        amount_.confirmed = true;
        hand_.click(*confirm);
        return true;
    }
    if (tooDear || settled || amount_.confirmed || enough) {
        // Nothing affordable, or nothing to raise: back out of the amount and the picker.
        run_.abandoned = true;
        hand_.back();
        return true;
    }
    amount_.amountBefore = amount;
    amount_.steppedBack = false;
    const bool inOnes =
        amount_.onlyOnes || run_.errand == Errand::Develop || run_.errand == Errand::Guard || cost * 3 > run_.budget;
    amount_.lastStep = inOnes ? 1 : 10;
    hand_.click(inOnes ? ones : tens);
    return true;
}

bool TerritoryErrands::playTarget(const SeenScreen& screen) {
    if (!screen.showsPart("自領を選択すると移動")) return false;
    std::vector<const SeenButton*> castles;
    const std::optional<MapPlace> home = map_.castleOf(commanderStop_);
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !IsCastle(b)) continue;
        // The map offers the stop's neighbours only.
        if (home == MapPlace(b.x, b.y)) map_.noteGateToHome();
        if (std::find(fullTargets_.begin(), fullTargets_.end(), MapPlace(b.x, b.y)) == fullTargets_.end())
            castles.push_back(&b);
    }
    if (castles.empty()) {
        run_.abandoned = true;
        hand_.back();
        return true;
    }
    // The armies of one stop march together, the later ones after the first.
    for (const SeenButton* castle : castles) {
        if (stopTarget_ == MapPlace(castle->x, castle->y)) {
            hand_.click(*castle);
            return true;
        }
    }
    // Onwards into land that is not its own, or, when none borders the stop, through its own
    // land to a territory nearer the stage's target, so that armies gather at the front. Mostly
    // the way nearest the target, now and then another way into land not its own. The map's
    // distances are not the roads': an army that stepped back through its own land because home
    // looked nearer the target would only march out again the next turn.
    const SeenText* mark = nullptr;
    for (const SeenText& t : screen.texts)
        if (t.text == "Target") mark = &t;
    const MapPlace target = mark != nullptr ? TargetCastle(*mark) : MapPlace();
    auto distance = [&](MapPlace castle) {
        const int dx = castle.first - target.first;
        const int dy = castle.second - target.second;
        return dx * dx + dy * dy;
    };
    const std::optional<MapPlace> here = map_.castleOf(map_.stopName());
    std::vector<const SeenButton*> open;
    std::vector<const SeenButton*> ways;
    for (const SeenButton* castle : castles) {
        const MapPlace place(castle->x, castle->y);
        if (!map_.isOwn(place, tallies_.turn()))
            open.push_back(castle);
        else if (mark != nullptr && here && distance(place) < distance(*here))
            ways.push_back(castle);
    }
    const bool intoEnemy = !open.empty();
    if (intoEnemy) ways = open;
    // In a corner of the map every way leads away from the target at first.
    if (ways.empty()) ways = castles;
    const SeenButton* choice = ways[static_cast<size_t>(hand_.draw(0, static_cast<int>(ways.size()) - 1))];
    // One march in this many takes another way than the one nearest the target.
    constexpr int kStrayOneIn = 8;
    if (mark != nullptr && hand_.draw(0, kStrayOneIn - 1) != 0) {
        // The way nearest the target, through its own land or into the enemy's most thinly
        // held territory on the way.
        int fewest = kArmySlots;
        if (intoEnemy)
            for (const SeenButton* castle : ways) fewest = std::min(fewest, map_.armiesAt({castle->x, castle->y}));
        choice = nullptr;
        for (const SeenButton* castle : ways) {
            if (intoEnemy && map_.armiesAt({castle->x, castle->y}) > fewest) continue;
            if (choice == nullptr || distance({castle->x, castle->y}) < distance({choice->x, choice->y}))
                choice = castle;
        }
    }
    target_ = {choice->x, choice->y};
    stopTarget_ = target_;
    hand_.click(*choice);
    return true;
}

}  // namespace zk
