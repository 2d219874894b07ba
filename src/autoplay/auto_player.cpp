#include "autoplay/auto_player.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace zk {
namespace {

// A stop left is named on the map for at most this many frames more.
constexpr int kStaleStopFrames = 4;
// The player acts every other frame, so that each click's effect is on screen before the
// next decision, as it is for a person.
constexpr int kPace = 2;
// The order menu's skill buttons stand right of a platoon's three standing orders.
constexpr int kSkillX = 270;
constexpr int kSkillRows = 60;
// Clicks on the battlefield pause the fighting for the order menu; a careful commander looks
// in every ten seconds or so.
constexpr int kOrderInterval = 250;
// A single errand that takes this many steps has lost its way; the player backs out of it.
constexpr int kErrandStepLimit = 80;
// One errand is run again at the same stop at most this often: seven armies, one each.
constexpr int kErrandsPerStep = 7;
// An army marches only with two platoons or more, each with this many soldiers on average,
// and refilled after its last assault.
constexpr int kMarchPlatoons = 2;
constexpr int kMarchSoldiersPerPlatoon = 10;
constexpr int kRefilledPercent = 80;  // of the most soldiers the army has had
constexpr int kFullArmy = 3;
// The home castle's defence, raised further each stage as the enemy's armies grow: it also
// hardens the defenders' armour in battle.
constexpr int kHomeDefence = 40;
constexpr int kHomeDefencePerStage = 15;
constexpr size_t kArmiesRaisedHere = 4;
constexpr int kPlunderBelowFunds = 2000;
// A screen the player does not know: right clicks (back, close), then any live button.
constexpr int kRightClicksOnUnknown = 3;

// Marks on screen the player keeps count of.
constexpr const char* kStageClear = "ステージクリア！";
constexpr const char* kVictory = "勝利！";
constexpr const char* kDefeat = "敗北…";
constexpr const char* kTaken = "防衛部隊殲滅！";
constexpr const char* kLost = "占領された…";
constexpr const char* kGameOver = "GameOver";
constexpr const char* kEndingBanner = "周目クリア";
constexpr const char* kFull = "すでに７部隊が駐留しています。";

bool IsUnlabelled(const SeenButton& b) { return b.label.empty(); }

bool NameHas(std::string_view name, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces)
        if (name.find(piece) != std::string_view::npos) return true;
    return false;
}

// The hand items a player tells apart by name: shields, and the staves that only casters use.
bool IsShield(std::string_view name) { return NameHas(name, {"シールド", "盾", "バックラー"}); }
bool IsStaff(std::string_view name) {
    return NameHas(name, {"杖", "ワンド", "ヴァジュラ", "ガンバンテイン", "カドゥケウス"});
}

// Whether the soldiers' gear slot (0 right hand, 1 left hand, 2 body) takes this item.
bool SuitsSlot(int slot, std::string_view name) {
    if (slot == 0) return !IsShield(name) && !IsStaff(name);
    if (slot == 1) return IsShield(name);
    return true;
}

// Right clicks (back, close) go to a corner no button covers, so that none takes them.
constexpr int kBackX = 630;
constexpr int kBackY = 470;
// The amount spinner's tens and ones.
constexpr int kTensX = 342;
constexpr int kOnesX = 357;
// The army picker's table: one row an army, the platoon leaders' names in three columns.
constexpr int kArmyNameX = 25;
constexpr int kFirstArmyRowY = 110;
constexpr int kArmyRowHeight = 20;
constexpr size_t kArmyRows = 7;
constexpr int kPlatoonNameX[] = {175, 325, 475};
// The standby list below it: one place a general.
constexpr int kStandbyPlaceWidth = 60;
constexpr int kStandbyListY = 265;
// The hover panel names a castle below it, or above it (and its "Target" label) in the lower
// half of the map.
constexpr int kNameBelowTile = 40;
constexpr int kNameAboveTile = -36;
constexpr int kLowerMapY = 260;
// It tells how many armies the castle holds, on this row.
constexpr int kArmiesBelowTile = 120;
constexpr int kArmiesAboveTile = -76;
constexpr int kArmiesWidth = 9;
constexpr int kArmySlots = 7;
// The map names the territory the pass is at in its top left corner.
constexpr int kStopNameX = 18;
constexpr int kStopNameY = 10;
// The army panel's soldier panel: the gear the player changes (right hand, left hand, body),
// the soldiers' number, and the shop's columns.
constexpr int kGearX = 470;
constexpr int kGearRows[] = {130, 150, 170};
constexpr int kSoldierCountY = 240;
constexpr int kShopItemX = 240;
constexpr int kShopPriceRight = 510;
constexpr int kShopChangeRight = 610;
constexpr int kShopSaleY = 435;
// Equipping every platoon of seven armies takes this many steps at most.
constexpr int kEquipStepLimit = 400;
// The "Target" mark stands this far above and left of its castle's centre.
constexpr int kTargetToTileX = 23;
constexpr int kTargetToTileY = 30;
constexpr int kTileSize = 40;
// One march in this many takes another way than the one nearest the target.
constexpr int kStrayOneIn = 8;
// The creation screen names the new general here.
constexpr int kCreatedNameX = 440;
constexpr int kCreatedNameY = 120;

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed, AutoplayGoal goal) : seed_(seed), random_(seed * 2654435761u + 1u), goal_(goal) {}

int AutoPlayer::draw(int low, int high) {
    random_ = random_ * 1103515245u + 12345u;
    return low + static_cast<int>((random_ >> 8) % static_cast<uint32_t>(high - low + 1));
}

void AutoPlayer::click(const SeenButton& button) { clickAt(button.centreX(), button.centreY()); }

void AutoPlayer::clickAt(int x, int y) {
    move_.events.push_back({InputKind::MouseMove, x, y});
    move_.events.push_back({InputKind::LeftDown, x, y});
}

void AutoPlayer::back() { rightClickAt(kBackX, kBackY); }

void AutoPlayer::rightClickAt(int x, int y) {
    move_.events.push_back({InputKind::MouseMove, x, y});
    move_.events.push_back({InputKind::RightDown, x, y});
}

std::vector<std::string> AutoPlayer::takeNotes() {
    std::vector<std::string> out;
    out.swap(notes_);
    return out;
}

PlayerMove AutoPlayer::look(const SeenScreen& screen) {
    move_ = {};
    const std::string signature = screen.signature();
    if (signature == lastSignature_) {
        ++stuckFrames_;
    } else {
        stuckFrames_ = 0;
        lastSignature_ = signature;
    }
    noteEvents(screen);
    checkGoal();
    if (reachedGoal_ || gameOver_ || screen.fading) return {};
    if (++idleFrames_ < kPace) return {};

    const bool known = playQuestion(screen) || playEnding(screen) || playTitle(screen) || playCreation(screen) ||
                       playIntermission(screen) || playBattle(screen) || playEngagement(screen) ||
                       playDefence(screen) || playEquip(screen) || playAmount(screen) || playPicker(screen) ||
                       playTarget(screen) || playStop(screen);
    if (!known) {
        playUnknown(screen);
    } else {
        unknownTries_ = 0;
    }
    if (!move_.events.empty()) idleFrames_ = 0;
    return move_;
}

void AutoPlayer::noteEvents(const SeenScreen& screen) {
    std::vector<std::string> marks;
    for (const char* mark : {kStageClear, kVictory, kDefeat, kTaken, kLost, kGameOver, kEndingBanner, kFull}) {
        if (screen.showsPart(mark)) marks.emplace_back(mark);
    }
    auto appeared = [&](const char* mark) {
        return std::find(marks.begin(), marks.end(), mark) != marks.end() &&
               std::find(previousMarks_.begin(), previousMarks_.end(), mark) == previousMarks_.end();
    };
    const std::string where = "cycle " + std::to_string(tally_.cycle) + " stage " + std::to_string(tally_.stage);
    if (appeared(kVictory)) {
        ++tally_.battlesWon;
        note("battle won (" + where + ")");
    }
    if (appeared(kDefeat)) {
        ++tally_.battlesLost;
        note("battle lost (" + where + ")");
    }
    if (appeared(kTaken)) {
        noteOwnTile(target_);
        noteHandover(tileName(target_));
        note("territory taken (" + where + ")");
    }
    if (appeared(kLost)) {
        // The map labels the invaded territory below its castle, beside the invader's, which is
        // the territory the pass is at.
        const SeenText* invader = screen.textAt(kStopNameX, kStopNameY);
        for (const SeenButton& b : screen.buttons) {
            const SeenText* name = b.w == 40 && b.h == 40 ? screen.textAt(b.x, b.y + kNameBelowTile) : nullptr;
            if (name == nullptr || (invader != nullptr && name->text == invader->text)) continue;
            noteHandover(name->text);
            forgetOwnTile({b.x, b.y});
        }
        note("territory lost (" + where + ")");
    }
    // A march into its own territory that holds seven armies already is refused.
    if (appeared(kFull)) fullTiles_.push_back(target_);
    if (appeared(kStageClear)) {
        ++tally_.stagesCleared;
        note("stage cleared (" + where + ", turn " + std::to_string(lastTurn_) + ")");
    }
    if (appeared(kGameOver)) {
        gameOver_ = true;
        note("game over (" + where + ", turn " + std::to_string(lastTurn_) + ")");
    }
    if (appeared(kEndingBanner)) {
        endingSeen_ = true;
        note("ending reached after cycle " + std::to_string(tally_.cycle));
    }
    previousMarks_ = std::move(marks);

    // A stage is set up when the formation screen between stages names it, or when the map
    // first opens after the prologue.
    int stage = 0;
    if (screen.shows("編制画面") && screen.shows("Stage")) stage = screen.numberOn(60, 440, 480, 0);
    if (stage == 0 && tally_.stage == 0 && screen.shows("TURN")) stage = 1;
    if (stage != 0 && stage != tally_.stage) {
        if (stage < tally_.stage) ++tally_.cycle;
        tally_.stage = stage;
        lastTurn_ = -1;
        tally_.turnsInStage = 0;
        ownTiles_.clear();
        tileNames_.clear();
        gates_.clear();
        handovers_.clear();
        note("stage " + std::to_string(stage) + " set up (cycle " + std::to_string(tally_.cycle) + ")");
    }
    if (screen.shows("TURN")) {
        const int turn = screen.numberOn(60, 440, 480, lastTurn_);
        if (turn != lastTurn_) {
            ++tally_.turns;
            ++tally_.turnsInStage;
            lastTurn_ = turn;
            tally_.turn = turn;
        }
        funds_ = screen.numberOn(60, 540, 640, funds_);
    }
}

std::string AutoPlayer::tileName(std::pair<int, int> tile) const {
    for (const auto& [name, seen] : tileNames_)
        if (seen == tile) return name;
    return "the castle at " + std::to_string(tile.first) + "," + std::to_string(tile.second);
}

void AutoPlayer::noteHandover(const std::string& name) {
    for (auto& [seen, count] : handovers_) {
        if (seen == name) {
            ++count;
            return;
        }
    }
    handovers_.emplace_back(name, 1);
}

std::string AutoPlayer::busiestTerritories() const {
    std::vector<std::pair<std::string, int>> busiest = handovers_;
    std::stable_sort(busiest.begin(), busiest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    constexpr size_t kNamed = 3;
    std::string out;
    for (size_t i = 0; i < busiest.size() && i < kNamed; ++i)
        out += (i == 0 ? "" : ", ") + busiest[i].first + " " + std::to_string(busiest[i].second);
    return out.empty() ? "none" : out;
}

void AutoPlayer::checkGoal() {
    switch (goal_.kind) {
    case AutoplayGoal::Kind::Stage: reachedGoal_ = tally_.cycle == 1 && tally_.stage >= goal_.value; break;
    case AutoplayGoal::Kind::Ending: reachedGoal_ = endingSeen_; break;
    case AutoplayGoal::Kind::Cycle: reachedGoal_ = tally_.cycle >= goal_.value && tally_.stage >= 1; break;
    case AutoplayGoal::Kind::Turns: reachedGoal_ = tally_.turns >= goal_.value; break;
    }
}

bool AutoPlayer::playEnding(const SeenScreen& screen) {
    if (!screen.showsPart(kEndingBanner)) return false;
    if (screen.shows("ボーナス選択")) {
        // The potions raise every general; otherwise the first item offered.
        const SeenButton* choice = nullptr;
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || b.x != 245 || b.w != 150) continue;
            if (b.label.find("秘薬") != std::string::npos) {
                choice = &b;
                break;
            }
            if (choice == nullptr) choice = &b;
        }
        if (choice != nullptr) {
            note("bonus taken");
            click(*choice);
        }
        return true;
    }
    // The next cycle's enemy strength comes from the seed, so that many seeds play every one.
    std::vector<const SeenButton*> strengths;
    for (const char* strength : {"弱敵", "中敵", "強敵", "極敵"})
        if (const SeenButton* b = screen.live(strength)) strengths.push_back(b);
    if (!strengths.empty()) {
        const SeenButton* choice = strengths[seed_ % strengths.size()];
        note("strength chosen: " + choice->label);
        click(*choice);
    }
    return true;
}

bool AutoPlayer::playTitle(const SeenScreen& screen) {
    if (const SeenButton* start = screen.live("初めから")) {
        choosingSlot_ = true;
        click(*start);
        return true;
    }
    // The list of save slots the new game may take: the first will do.
    if (!choosingSlot_ || !screen.showsPart("セーブ領域")) return false;
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !IsUnlabelled(b) || b.w < 100 || b.h != 20) continue;
        choosingSlot_ = false;
        click(b);
        return true;
    }
    return false;
}

bool AutoPlayer::playCreation(const SeenScreen& screen) {
    // A hire given up steps back through the creation screen's steps and out of it.
    if (abandoned_ && screen.shows("名前") && screen.shows("種族")) {
        back();
        return true;
    }
    for (const SeenButton& b : screen.buttons) {
        if (b.live && b.w == 65 && b.label.find("決定") != std::string::npos) {
            // The commander's own army carries his name; it stays at home to guard him.
            if (const SeenText* name = screen.textAt(kCreatedNameX, kCreatedNameY)) commanderName_ = name->text;
            click(b);
            return true;
        }
    }
    // A hired general fills the picked army's platoons first, else leads a new army.
    for (const char* posting : {"部隊に配属", "領地に配属"}) {
        if (const SeenButton* b = screen.live(posting)) {
            click(*b);
            return true;
        }
    }
    if (screen.button("部隊に配属") != nullptr) {
        // No room in the army or the territory: the hire is given up.
        abandoned_ = true;
        back();
        return true;
    }
    std::vector<const SeenButton*> races;
    for (const SeenButton& b : screen.buttons)
        if (b.live && b.x == 25 && b.w == 70 && !b.label.empty()) races.push_back(&b);
    if (!races.empty()) {
        // Dragons are the strongest fighters; without them, any race.
        const SeenButton* choice = races[static_cast<size_t>(draw(0, static_cast<int>(races.size()) - 1))];
        for (const SeenButton* b : races)
            if (b->label == "龍族") choice = b;
        click(*choice);
        return true;
    }
    const SeenButton* name = screen.live(draw(0, 3) == 0 ? "ランダム女性" : "ランダム男性");
    if (name == nullptr) return false;
    click(*name);
    return true;
}

bool AutoPlayer::playIntermission(const SeenScreen& screen) {
    if (!screen.shows("編制画面")) return false;
    if (const SeenButton* done = screen.live("編制終了")) {
        // The formation is looked at once before the stage begins.
        const SeenButton* formation = screen.live("部隊編制");
        if (formationSeen_ || formation == nullptr) {
            formationSeen_ = false;
            click(*done);
        } else {
            formationSeen_ = true;
            click(*formation);
        }
    } else if (formationSeen_) {
        dismissStandby(screen);
    } else if (screen.buttons.empty() || !screen.live("現在状況")) {
        clickAt(320, 240);  // the briefing scrolls
    }
    return true;
}

void AutoPlayer::dismissStandby(const SeenScreen& screen) {
    // The armies beyond the seven that the new stage gathers at home wait on the standby list,
    // where they cannot be fielded until the next formation and hold the places hires need: they
    // are dismissed, one by one, and then the panel is closed.
    for (const char* answer : {"はい", "解雇"}) {
        if (const SeenButton* b = screen.live(answer)) {
            click(*b);
            return;
        }
    }
    for (const SeenButton& b : screen.buttons) {
        if (b.live && IsUnlabelled(b) && b.w == kStandbyPlaceWidth && b.y >= kStandbyListY) {
            click(b);
            return;
        }
    }
    back();
}

bool AutoPlayer::playBattle(const SeenScreen& screen) {
    // The formation: the platoons in one column, soldiers along, then the confirmation. Wings
    // spread wider than the enemy's line march past it, break through at the far edge and
    // leave the fight to the centre alone.
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || b.label.find("決定（") == std::string::npos) continue;
        inBattle_ = true;
        battleFrames_ = 0;
        if (!formationSet_) {
            formationSet_ = true;
            if (const SeenButton* column = screen.live("縦列")) {
                click(*column);
                return true;
            }
        }
        formationSet_ = false;
        click(b);
        return true;
    }
    if (!inBattle_) return false;
    if (screen.showsPart(kVictory) || screen.showsPart(kDefeat)) {
        inBattle_ = false;
        clickAt(320, 240);
        return true;
    }
    // The order menu: each platoon in turn presses on, or now and then uses a skill it has
    // the MP for; then the menu is confirmed.
    if (const SeenButton* confirm = screen.live("決　定")) {
        for (const SeenButton& advance : screen.buttons) {
            if (!advance.live || advance.label != "前進" ||
                std::find(orderedPlatoons_.begin(), orderedPlatoons_.end(), advance.y) != orderedPlatoons_.end())
                continue;
            orderedPlatoons_.push_back(advance.y);
            const SeenButton* order = &advance;
            for (const SeenButton& skill : screen.buttons) {
                if (skill.live && skill.x == kSkillX && skill.y >= advance.y && skill.y < advance.y + kSkillRows &&
                    draw(0, 2) == 0)
                    order = &skill;
            }
            click(*order);
            return true;
        }
        orderedPlatoons_.clear();
        click(*confirm);
        return true;
    }
    if (++battleFrames_ % (kOrderInterval / kPace) == 0) clickAt(320, 300);
    return true;
}

bool AutoPlayer::playEngagement(const SeenScreen& screen) {
    // After a won battle the next defender steps forward: fight on, for a withdrawal leaves
    // the defenders time to recover.
    if (const SeenButton* fight = screen.live("戦闘！！")) {
        click(*fight);
        return true;
    }
    // Plunder raises the chance of rebellion: only when the war chest is low.
    if (screen.shows("略奪しますか？(増加資金　　)")) {
        if (const SeenButton* answer = screen.live(funds_ < kPlunderBelowFunds ? "はい" : "いいえ")) click(*answer);
        return true;
    }
    return false;
}

bool AutoPlayer::playStop(const SeenScreen& screen) {
    const SeenButton* next = screen.live("次領へ");
    if (next == nullptr) return false;
    // A new stop: the territory named at the top left, in this turn.
    if (surveyMap(screen)) return true;
    if (const SeenButton* own = ownTile(screen)) noteOwnTile({own->x, own->y});
    const std::string key = std::to_string(lastTurn_) + stopName_;
    // The map names the next territory a frame after the pass reaches it, so a stop just left
    // can still be named over the next stop's live commands: those wait for the right name.
    if (key == leftStopKey_ && ++leftStopWaits_ <= kStaleStopFrames) return true;
    if (key != stopKey_) {
        stopKey_ = key;
        stopStep_ = 0;
        stepRepeats_ = 0;
        fullTiles_.clear();
        stopTarget_.reset();
        equipVisited_.clear();
    } else if (errand_ != Errand::None) {
        // Back from an errand: the same again while it finds an army and the funds for it.
        if (abandoned_ || ++stepRepeats_ >= kErrandsPerStep) {
            ++stopStep_;
            stepRepeats_ = 0;
        }
    }
    errand_ = Errand::None;
    abandoned_ = false;
    onlyOnes_ = false;
    steppedBack_ = false;
    confirmed_ = false;
    errandSteps_ = 0;
    lastDigitX_ = 0;
    amountBefore_ = -1;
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
    for (; stopStep_ < kPlanSize; ++stopStep_, stepRepeats_ = 0) {
        const Plan& plan = kPlan[stopStep_];
        // The soldiers' gear is changed in the army panel, opened on the stop's own castle.
        const SeenButton* b = plan.errand == Errand::Equip ? ownTile(screen) : screen.live(plan.label);
        if (b == nullptr || funds_ < plan.leastFunds || (plan.errand == Errand::Guard && stopName_ != commanderStop_))
            continue;
        errand_ = plan.errand;
        errandBudget_ = funds_ * plan.share / 100;
        click(*b);
        return true;
    }
    leftStopKey_ = key;
    leftStopWaits_ = 0;
    click(*next);
    return true;
}

bool AutoPlayer::playPicker(const SeenScreen& screen) {
    if (errand_ == Errand::None ||
        (!screen.showsPart("部隊か小隊を決定して下さい") && !screen.showsPart("出陣する部隊を決定")))
        return false;
    if (abandoned_ || ++errandSteps_ > kErrandStepLimit) {
        back();
        return true;
    }
    const std::vector<ArmyRow> rows = armyRows(screen);
    for (const ArmyRow& row : rows)
        if (isCommanders(row)) commanderStop_ = stopName_;
    if (errand_ == Errand::Sortie) notePeaks(rows);
    const ArmyRow* choice = chooseArmy(rows);
    if (choice == nullptr) {
        abandoned_ = true;
        back();
    } else {
        click(*pickOf(*choice));
    }
    return true;
}

std::vector<AutoPlayer::ArmyRow> AutoPlayer::armyRows(const SeenScreen& screen) {
    std::vector<ArmyRow> rows;
    for (size_t slot = 0; slot < kArmyRows; ++slot) {
        const int y = kFirstArmyRowY + kArmyRowHeight * static_cast<int>(slot);
        const SeenText* name = screen.textAt(kArmyNameX, y);
        if (name == nullptr) continue;
        ArmyRow row;
        row.name = name->text;
        row.total = screen.numberOn(y, kArmyNameX + 1, kPlatoonNameX[0] - 1, 0);
        for (int x : kPlatoonNameX)
            if (screen.textAt(x, y) != nullptr) ++row.platoons;
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || b.y != y) continue;
            if (b.x == kArmyNameX)
                row.button = &b;
            else if (row.platoon == nullptr &&
                     std::find(std::begin(kPlatoonNameX), std::end(kPlatoonNameX), b.x) != std::end(kPlatoonNameX))
                row.platoon = &b;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void AutoPlayer::notePeaks(const std::vector<ArmyRow>& rows) {
    for (const ArmyRow& row : rows) {
        auto seen =
            std::find_if(armyPeaks_.begin(), armyPeaks_.end(), [&](const auto& p) { return p.first == row.name; });
        if (seen == armyPeaks_.end())
            armyPeaks_.emplace_back(row.name, row.total);
        else
            seen->second = std::max(seen->second, row.total);
    }
}

int AutoPlayer::peakOf(const ArmyRow& row) const {
    for (const auto& [name, peak] : armyPeaks_)
        if (name == row.name) return peak;
    return row.total;
}

bool AutoPlayer::isCommanders(const ArmyRow& row) const {
    // An army is named after its first general, with "隊" when the name leaves room for it.
    return !commanderName_.empty() && (row.name == commanderName_ + "隊" || row.name == commanderName_);
}

const SeenButton* AutoPlayer::pickOf(const ArmyRow& row) const {
    if (row.button != nullptr || (errand_ != Errand::Hire && errand_ != Errand::Develop && errand_ != Errand::Guard))
        return row.button;
    return row.platoon;
}

const AutoPlayer::ArmyRow* AutoPlayer::chooseArmy(const std::vector<ArmyRow>& rows) const {
    const ArmyRow* best = nullptr;
    const ArmyRow* commanders = nullptr;
    const bool atGate = atGateToHome();
    for (const ArmyRow& row : rows)
        if (pickOf(row) != nullptr && isCommanders(row)) commanders = &row;
    auto keepLargest = [&](const ArmyRow& row) {
        if (best == nullptr || row.total > best->total) best = &row;
    };
    for (const ArmyRow& row : rows) {
        if (pickOf(row) == nullptr) continue;
        switch (errand_) {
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
    const size_t armiesRaised = stopName_ == commanderStop_ ? static_cast<size_t>(kArmySlots) : kArmiesRaisedHere;
    if (errand_ == Errand::Hire && best == nullptr && rows.size() < armiesRaised) {
        // Every army is full: the hire leads a new army of this territory, while it leaves
        // room for armies marching through; the commander's castle, where the armies lost
        // are made good, fills every place.
        for (const ArmyRow& row : rows)
            if (pickOf(row) != nullptr) return &row;
    }
    return best;
}

bool AutoPlayer::playAmount(const SeenScreen& screen) {
    if (errand_ == Errand::None || !screen.shows("費用")) return false;
    const SeenButton* confirm = screen.button("決定");
    if (confirm == nullptr) return false;
    if (abandoned_ || ++errandSteps_ > kErrandStepLimit) {
        abandoned_ = true;
        back();
        return true;
    }
    const int amount = screen.digitsOn(240, 320, 370);
    const int cost = screen.numberOn(210, 300, 370, 0);
    // The home castle's defence is raised to a level that keeps most invaders away, no further.
    const int level = screen.numberOn(190, 300, 370, 0);
    const int homeDefence = kHomeDefence + kHomeDefencePerStage * (std::max(tally_.stage, 1) - 1);
    const bool enough = errand_ == Errand::Guard && level + amount >= homeDefence;
    const bool tooDear = amount > 0 && (cost > errandBudget_ || !confirm->enabled);
    if (tooDear && lastDigitX_ != 0) {
        // One step back; after a step of ten, on in ones.
        rightClickAt(lastDigitX_, 250);
        onlyOnes_ = onlyOnes_ || lastDigitX_ == kTensX;
        steppedBack_ = true;
        lastDigitX_ = 0;
        amountBefore_ = -1;
        return true;
    }
    const bool settled = amountBefore_ == amount;
    if (amount > 0 && confirm->live && !tooDear && (settled || steppedBack_ || enough || amount >= 99) && !confirmed_) {
        confirmed_ = true;
        click(*confirm);
        return true;
    }
    if (tooDear || settled || confirmed_ || enough) {
        // Nothing affordable, or nothing to raise: back out of the amount and the picker.
        abandoned_ = true;
        back();
        return true;
    }
    amountBefore_ = amount;
    steppedBack_ = false;
    lastDigitX_ = onlyOnes_ || errand_ == Errand::Develop || errand_ == Errand::Guard || cost * 3 > errandBudget_
                      ? kOnesX
                      : kTensX;
    clickAt(lastDigitX_, 250);
    return true;
}

bool AutoPlayer::playTarget(const SeenScreen& screen) {
    if (!screen.showsPart("自領を選択すると移動")) return false;
    std::vector<const SeenButton*> tiles;
    const std::optional<std::pair<int, int>> home = tileOf(commanderStop_);
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !IsUnlabelled(b) || b.w != 40 || b.h != 40) continue;
        // The map offers the stop's neighbours only.
        if (home == std::make_pair(b.x, b.y) && !atGateToHome()) gates_.push_back(stopName_);
        if (std::find(fullTiles_.begin(), fullTiles_.end(), std::make_pair(b.x, b.y)) == fullTiles_.end())
            tiles.push_back(&b);
    }
    if (tiles.empty()) {
        abandoned_ = true;
        back();
        return true;
    }
    // The armies of one stop march together, the later ones after the first.
    for (const SeenButton* tile : tiles) {
        if (stopTarget_ == std::make_pair(tile->x, tile->y)) {
            click(*tile);
            return true;
        }
    }
    // Onwards into land that is not its own, or, when none borders the stop, through its own
    // land to a territory nearer the stage's target, so that armies gather at the front. Mostly
    // the way nearest the target, now and then another way into land not its own. The map's
    // distances are not the roads': an army that stepped back through its own land because home
    // looked nearer the target would only march out again the next turn.
    const SeenText* target = nullptr;
    for (const SeenText& t : screen.texts)
        if (t.text == "Target") target = &t;
    auto distance = [&](int x, int y) {
        const int dx = x + kTileSize / 2 - (target->x + kTargetToTileX);
        const int dy = y + kTileSize / 2 - (target->y + kTargetToTileY);
        return dx * dx + dy * dy;
    };
    const std::optional<std::pair<int, int>> here = tileOf(stopName_);
    std::vector<const SeenButton*> open;
    std::vector<const SeenButton*> ways;
    for (const SeenButton* tile : tiles) {
        if (!isOwnTile({tile->x, tile->y}))
            open.push_back(tile);
        else if (target != nullptr && here && distance(tile->x, tile->y) < distance(here->first, here->second))
            ways.push_back(tile);
    }
    const bool intoEnemy = !open.empty();
    if (intoEnemy) ways = open;
    // In a corner of the map every way leads away from the target at first.
    if (ways.empty()) ways = tiles;
    const SeenButton* choice = ways[static_cast<size_t>(draw(0, static_cast<int>(ways.size()) - 1))];
    if (target != nullptr && draw(0, kStrayOneIn - 1) != 0) {
        // The way nearest the target, through its own land or into the enemy's most thinly
        // held territory on the way.
        int fewest = kArmySlots;
        if (intoEnemy)
            for (const SeenButton* tile : ways) fewest = std::min(fewest, armiesAt({tile->x, tile->y}));
        choice = nullptr;
        for (const SeenButton* tile : ways) {
            if (intoEnemy && armiesAt({tile->x, tile->y}) > fewest) continue;
            if (choice == nullptr || distance(tile->x, tile->y) < distance(choice->x, choice->y)) choice = tile;
        }
    }
    target_ = {choice->x, choice->y};
    stopTarget_ = target_;
    click(*choice);
    return true;
}

bool AutoPlayer::surveyMap(const SeenScreen& screen) {
    stopName_.clear();
    if (const SeenText* name = screen.textAt(kStopNameX, kStopNameY)) stopName_ = name->text;
    auto known = [&](std::pair<int, int> tile) {
        for (const auto& entry : tileNames_)
            if (entry.second == tile) return true;
        return false;
    };
    if (armiesTurn_ != lastTurn_) {
        armiesTurn_ = lastTurn_;
        tileArmies_.clear();
    }
    auto counted = [&](std::pair<int, int> tile) {
        return std::any_of(tileArmies_.begin(), tileArmies_.end(),
                           [&](const auto& entry) { return entry.first == tile; });
    };
    if (hoveredTile_) {
        const auto [x, y] = *hoveredTile_;
        const bool above = y > kLowerMapY;
        const SeenText* name = screen.textAt(x, y + (above ? kNameAboveTile : kNameBelowTile));
        if (name != nullptr && !known(*hoveredTile_)) tileNames_.emplace_back(name->text, *hoveredTile_);
        const int armies = screen.numberOn(y + (above ? kArmiesAboveTile : kArmiesBelowTile), x, x + kArmiesWidth, -1);
        if (!counted(*hoveredTile_)) tileArmies_.emplace_back(*hoveredTile_, std::max(armies, 0));
        hoveredTile_.reset();
    }
    if (stopName_.empty()) return false;
    // Every castle once a turn: the names at first, and how many armies each holds.
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !IsUnlabelled(b) || b.w != 40 || b.h != 40 || (known({b.x, b.y}) && counted({b.x, b.y})))
            continue;
        hoveredTile_ = std::make_pair(b.x, b.y);
        move_.events.push_back({InputKind::MouseMove, b.centreX(), b.centreY()});
        return true;
    }
    return false;
}

int AutoPlayer::armiesAt(std::pair<int, int> tile) const {
    for (const auto& [seen, armies] : tileArmies_)
        if (seen == tile) return armies;
    return 0;
}

void AutoPlayer::noteOwnTile(std::pair<int, int> tile) {
    for (auto& [seen, turn] : ownTiles_) {
        if (seen == tile) {
            turn = lastTurn_;
            return;
        }
    }
    ownTiles_.emplace_back(tile, lastTurn_);
}

void AutoPlayer::forgetOwnTile(std::pair<int, int> tile) {
    ownTiles_.erase(
        std::remove_if(ownTiles_.begin(), ownTiles_.end(), [&](const auto& own) { return own.first == tile; }),
        ownTiles_.end());
}

bool AutoPlayer::isOwnTile(std::pair<int, int> tile) const {
    // Land held at the last turn's stops may have been lost since; older news is not trusted.
    for (const auto& [seen, turn] : ownTiles_)
        if (seen == tile && turn >= lastTurn_ - 1) return true;
    return false;
}

bool AutoPlayer::atGateToHome() const { return std::find(gates_.begin(), gates_.end(), stopName_) != gates_.end(); }

std::optional<std::pair<int, int>> AutoPlayer::tileOf(const std::string& name) const {
    for (const auto& [seen, tile] : tileNames_)
        if (seen == name) return tile;
    return std::nullopt;
}

const SeenButton* AutoPlayer::ownTile(const SeenScreen& screen) const {
    const std::optional<std::pair<int, int>> tile = tileOf(stopName_);
    if (!tile) return nullptr;
    for (const SeenButton& b : screen.buttons)
        if (b.live && b.x == tile->first && b.y == tile->second && b.w == 40) return &b;
    return nullptr;
}

bool AutoPlayer::playEquip(const SeenScreen& screen) {
    const SeenText* soldiersLabel = screen.textAt(430, kSoldierCountY);
    if (soldiersLabel != nullptr && soldiersLabel->text == "兵数" && screen.button("解雇") == nullptr) {
        // Another territory's platoon, shown read-only: nothing to do there.
        abandoned_ = true;
        back();
        return true;
    }
    if (errand_ != Errand::Equip) return false;
    const bool inShop = screen.textAt(480, 95) != nullptr && screen.shows("単価");
    const bool inDetail = screen.button("解雇") != nullptr;
    if (!inShop && !inDetail && !screen.shows("　　部　隊　　")) return false;
    if (abandoned_ || ++errandSteps_ > kEquipStepLimit) {
        abandoned_ = true;
        back();
        return true;
    }
    if (inShop) {
        chooseSoldierItem(screen);
    } else if (inDetail) {
        equipPlatoon(screen);
    } else {
        // The army list: the next platoon not yet looked at.
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || !IsUnlabelled(b) || b.w != 140 || b.x == kArmyNameX) continue;
            if (std::find(equipVisited_.begin(), equipVisited_.end(), std::make_pair(b.x, b.y)) != equipVisited_.end())
                continue;
            equipVisited_.emplace_back(b.x, b.y);
            equipSlot_ = 0;
            click(b);
            return true;
        }
        // Every platoon seen: the panel is closed and the stop goes on.
        abandoned_ = true;
        back();
    }
    return true;
}

void AutoPlayer::equipPlatoon(const SeenScreen& screen) {
    // A platoon's detail: its soldiers' weapon, shield and armour in turn, then back to the list.
    while (equipSlot_ < static_cast<int>(std::size(kGearRows))) {
        const int row = kGearRows[equipSlot_++];
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || b.x != kGearX || b.y != row) continue;
            carriedItem_ = b.label;
            carriedSoldiers_ = screen.numberOn(kSoldierCountY, kGearX, kGearX + 40, 0);
            shopAtBottom_ = false;
            click(b);
            return;
        }
    }
    back();
}

void AutoPlayer::chooseSoldierItem(const SeenScreen& screen) {
    // The dearest gear is at the end of the list: look there first, then page back up.
    if (!shopAtBottom_) {
        if (const SeenButton* down = screen.live("↓")) {
            click(*down);
            return;
        }
        shopAtBottom_ = true;
    }
    // What the soldiers carry now is worth twice its sale value a soldier, in the list's units.
    const int sale = screen.numberOn(kShopSaleY, kShopChangeRight - 60, kShopChangeRight, 0);
    const int carriedPrice = carriedSoldiers_ > 0 ? sale * 2 / carriedSoldiers_ : 0;
    const SeenButton* best = nullptr;
    int bestPrice = carriedPrice + 1;
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || b.x != kShopItemX || b.label.empty() || b.label == carriedItem_ ||
            !SuitsSlot(equipSlot_ - 1, b.label))
            continue;
        const int price = screen.numberOn(b.y, kShopPriceRight - 60, kShopPriceRight, 0);
        const int cost = -screen.numberOn(b.y, kShopChangeRight - 80, kShopChangeRight, 0);
        if (price > bestPrice && cost <= errandBudget_) {
            best = &b;
            bestPrice = price;
        }
    }
    if (best != nullptr) {
        click(*best);
    } else if (const SeenButton* up = screen.live("↑")) {
        click(*up);
    } else {
        back();
    }
}

bool AutoPlayer::playDefence(const SeenScreen& screen) {
    // An invasion or a rebellion: the army with the most soldiers meets it.
    if (!screen.showsPart("する部隊を決定してください")) return false;
    const ArmyRow* choice = nullptr;
    const std::vector<ArmyRow> rows = armyRows(screen);
    for (const ArmyRow& row : rows)
        if (row.button != nullptr && (choice == nullptr || row.total > choice->total)) choice = &row;
    if (choice == nullptr)
        back();
    else
        click(*choice->button);
    return true;
}

void AutoPlayer::playUnknown(const SeenScreen& screen) {
    std::vector<const SeenButton*> live;
    for (const SeenButton& b : screen.buttons)
        if (b.live) live.push_back(&b);
    if (live.empty()) {
        // A message or a story text waits for a click.
        clickAt(320, 240);
        return;
    }
    if (unknownTries_++ < kRightClicksOnUnknown) {
        back();
        return;
    }
    unknownTries_ = 0;
    click(*live[static_cast<size_t>(draw(0, static_cast<int>(live.size()) - 1))]);
}

}  // namespace zk
