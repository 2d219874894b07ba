#include "autoplay/auto_player.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zk {
namespace {

// A screen the player does not know: right clicks (back, close), then any live button.
constexpr int kRightClicksOnUnknown = 3;

// The races a general may be of, as the creation screen offers them.
bool IsRace(std::string_view name) {
    constexpr std::string_view kRaces[] = {"人間", "エルフ", "ドワーフ", "三眼族", "龍族", "魔族", "神族"};
    return std::find(std::begin(kRaces), std::end(kRaces), name) != std::end(kRaces);
}

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed, AutoplayGoal goal)
    : seed_(seed), goal_(goal), hand_(seed), map_(hand_), errands_(hand_, map_, tallies_), battle_(hand_) {}

PlayerMove AutoPlayer::look(const SeenScreen& screen) {
    const std::string signature = screen.signature();
    if (signature == lastSignature_) {
        ++stuckFrames_;
    } else {
        stuckFrames_ = 0;
        lastSignature_ = signature;
    }
    noteEvents(screen);
    reachedGoal_ = tallies_.reached(goal_);
    if (reachedGoal_ || tallies_.gameOver() || screen.fading) return {};
    if (++idleFrames_ < PlayerHand::kPace) return {};

    const bool known = playQuestion(screen) || playEnding(screen) || playTitle(screen) || playCreation(screen) ||
                       playIntermission(screen) || battle_.playBattle(screen) ||
                       battle_.playEngagement(screen, tallies_.funds()) || errands_.playDefence(screen) ||
                       errands_.playEquip(screen) || errands_.playAmount(screen) || errands_.playPicker(screen) ||
                       errands_.playTarget(screen) || errands_.playStop(screen);
    if (!known) {
        playUnknown(screen);
    } else {
        unknownTries_ = 0;
    }
    if (hand_.moved()) idleFrames_ = 0;
    return {hand_.take()};
}

void AutoPlayer::noteEvents(const SeenScreen& screen) {
    const NewMarks marks = tallies_.countMarks(screen);
    if (marks.taken) {
        map_.noteOwn(errands_.marchTarget(), tallies_.turn());
        tallies_.countHandover(map_.nameOf(errands_.marchTarget()));
    }
    if (marks.lost) {
        for (const std::string& name : map_.forgetInvaded(screen)) tallies_.countHandover(name);
    }
    // A march into its own territory that holds seven armies already is refused.
    if (marks.full) errands_.noteTargetFull();
    if (tallies_.readStageAndTurn(screen)) map_.forgetStage();
}

bool AutoPlayer::playEnding(const SeenScreen& screen) {
    if (!screen.showsPart(kEndingBanner)) return false;
    if (screen.shows("ボーナス選択")) {
        // The potions raise every general; otherwise the first item offered.
        const SeenButton* choice = nullptr;
        for (const SeenButton& b : screen.buttons) {
            if (!b.live || b.reads("↑") || b.reads("↓")) continue;
            if (b.label.find("秘薬") != std::string::npos) {
                choice = &b;
                break;
            }
            if (choice == nullptr) choice = &b;
        }
        if (choice != nullptr) {
            tallies_.note("bonus taken");
            hand_.click(*choice);
        }
        return true;
    }
    // The next cycle's enemy strength comes from the seed, so that many seeds play every one.
    std::vector<const SeenButton*> strengths;
    for (const char* strength : {"弱敵", "中敵", "強敵", "極敵"})
        if (const SeenButton* b = screen.live(strength)) strengths.push_back(b);
    if (!strengths.empty()) {
        const SeenButton* choice = strengths[seed_ % strengths.size()];
        tallies_.note("strength chosen: " + choice->label);
        hand_.click(*choice);
    }
    return true;
}

bool AutoPlayer::playTitle(const SeenScreen& screen) {
    if (const SeenButton* start = screen.live("初めから")) {
        choosingSlot_ = true;
        hand_.click(*start);
        return true;
    }
    // The list of save slots the new game may take: the first will do.
    if (!choosingSlot_ || !screen.showsPart("セーブ領域")) return false;
    for (const SeenButton& b : screen.buttons) {
        if (!b.live || !b.label.empty()) continue;
        choosingSlot_ = false;
        hand_.click(b);
        return true;
    }
    return false;
}

bool AutoPlayer::playCreation(const SeenScreen& screen) {
    // A hire given up steps back through the creation screen's steps and out of it.
    if (errands_.abandoned() && screen.shows("名前") && screen.shows("種族")) {
        hand_.back();
        return true;
    }
    // The commander is made by the 決定 under the panel that names him beside "名前".
    const SeenText* nameLabel = screen.text("名前");
    if (const SeenButton* done = nameLabel != nullptr ? screen.live("決定") : nullptr) {
        // The commander's own army carries his name; it stays at home to guard him.
        if (const SeenText* name = screen.textRightOf(*nameLabel)) errands_.noteCommander(name->text);
        hand_.click(*done);
        return true;
    }
    // A hired general fills the picked army's platoons first, else leads a new army.
    for (const char* posting : {"部隊に配属", "領地に配属"}) {
        if (const SeenButton* b = screen.live(posting)) {
            hand_.click(*b);
            return true;
        }
    }
    if (screen.button("部隊に配属") != nullptr) {
        // No room in the army or the territory: the hire is given up.
        errands_.abandon();
        hand_.back();
        return true;
    }
    std::vector<const SeenButton*> races;
    for (const SeenButton& b : screen.buttons)
        if (b.live && IsRace(b.label)) races.push_back(&b);
    if (!races.empty()) {
        // Dragons are the strongest fighters; without them, any race.
        const SeenButton* choice = races[static_cast<size_t>(hand_.draw(0, static_cast<int>(races.size()) - 1))];
        for (const SeenButton* b : races)
            if (b->label == "龍族") choice = b;
        hand_.click(*choice);
        return true;
    }
    const SeenButton* name = screen.live(hand_.draw(0, 3) == 0 ? "ランダム女性" : "ランダム男性");
    if (name == nullptr) return false;
    hand_.click(*name);
    return true;
}

bool AutoPlayer::playIntermission(const SeenScreen& screen) {
    if (!screen.shows("編制画面")) return false;
    if (const SeenButton* done = screen.live("編制終了")) {
        // The formation is looked at once before the stage begins.
        const SeenButton* formation = screen.live("部隊編制");
        if (formationSeen_ || formation == nullptr) {
            formationSeen_ = false;
            hand_.click(*done);
        } else {
            formationSeen_ = true;
            hand_.click(*formation);
        }
    } else if (formationSeen_) {
        dismissStandby(screen);
    } else if (screen.buttons.empty() || !screen.live("現在状況")) {
        hand_.clickMessage();  // the briefing scrolls
    }
    return true;
}

void AutoPlayer::dismissStandby(const SeenScreen& screen) {
    // The armies beyond the seven that the new stage gathers at home wait on the standby list,
    // where they cannot be fielded until the next formation and hold the places hires need: they
    // are dismissed, one by one, and then the panel is closed.
    for (const char* answer : {"はい", "解雇"}) {
        if (const SeenButton* b = screen.live(answer)) {
            hand_.click(*b);
            return;
        }
    }
    const SeenText* standby = screen.text("待機");
    for (const SeenButton& b : screen.buttons) {
        if (standby != nullptr && b.live && b.label.empty() && b.y >= standby->y) {
            hand_.click(b);
            return;
        }
    }
    hand_.back();
}

void AutoPlayer::playUnknown(const SeenScreen& screen) {
    std::vector<const SeenButton*> live;
    for (const SeenButton& b : screen.buttons)
        if (b.live) live.push_back(&b);
    if (live.empty()) {
        // A message or a story text waits for a click.
        hand_.clickMessage();
        return;
    }
    if (unknownTries_++ < kRightClicksOnUnknown) {
        hand_.back();
        return;
    }
    unknownTries_ = 0;
    hand_.click(*live[static_cast<size_t>(hand_.draw(0, static_cast<int>(live.size()) - 1))]);
}

}  // namespace zk
