// The frame of a battle, its end, and the write-back of the outcome into the tables.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_geometry.h"
#include "world/world.h"

namespace zk {

void Battle::runFrame() {
    runActs();
    finishFrame();
}

void Battle::runActs() {
    if (!fighting()) return;
    // Before the order menu and before the figures move: the frame in which the menu is
    // confirmed has no acts or arrows.
    runEffects();
    ++state_.walkFrame;
}

void Battle::finishFrame() {
    if (fighting()) {
        enemyCommand();
        for (int s = 0; s < kBattleSides; ++s) {
            for (int p = 0; p < kGeneralSlots; ++p) {
                if (side(s).orderPending[p]) applyPendingOrder(s, p);
            }
        }
        simulate();
        checkStalemate();
    }
    runEnd();

    if (state_.criticalSound) {
        sounds_.push_back(SoundEffect::Critical);  // a critical blow drowns the plain one
        state_.criticalSound = state_.attackSound = false;
    } else if (state_.attackSound) {
        sounds_.push_back(SoundEffect::Attack);
        state_.attackSound = false;
    }
    if (state_.deathSound) sounds_.push_back(SoundEffect::Death);
    if (state_.breakSound) sounds_.push_back(SoundEffect::Break);
    state_.deathSound = state_.breakSound = false;
}

// Only the death or withdrawal of a commander on the field ends a battle. One that can never
// end that way, or in which for a long stretch no blow falls and no figure can still close
// with an enemy, is given up: the player withdraws.
void Battle::checkStalemate() {
    const bool struck = state_.struckThisFrame;
    state_.struckThisFrame = false;  // the next frame's blows are counted afresh
    if (state_.victory || state_.defeat) return;
    if (!canEverEnd()) {
        state_.stalemateFrames = kStalemateFrames;
    } else if (struck || anyCanClose()) {
        state_.stalemateFrames = 0;
    } else {
        ++state_.stalemateFrames;
    }
    if (state_.stalemateFrames >= kStalemateFrames) {
        state_.defeat = true;
        state_.stalemate = true;
    }
}

// A commander can still fall or withdraw while he is alive on the field.
bool Battle::canEverEnd() const { return OnField(0, unit(0, 0)) || OnField(1, unit(1, 0)); }

// Whether some figure stands in the rows of an enemy ahead of it: figures only move along
// their row line, so nobody else can ever meet.
bool Battle::anyCanClose() const {
    for (const BattleUnit& a : side(0).units) {
        if (!OnField(0, a)) continue;
        const UnitBox ab = BoxOf(a);
        for (const BattleUnit& e : side(1).units) {
            if (!OnField(1, e)) continue;
            const UnitBox eb = BoxOf(e);
            if (eb.right <= ab.left && (RowContact(ab, eb) || RowContact(eb, ab))) return true;
        }
    }
    return false;
}

std::string_view Battle::endMessage() const {
    if (state_.endPhase != 0) return {};
    if (state_.victory) return "　　勝利！　　";
    if (state_.defeat) return "　　敗北…　　";
    return {};
}

// A commander who ended the battle alive left the field over his rear edge. When both
// commanders end it in one frame the message is the victory's, so the line explains that.
BattleEnd Battle::endReason() const {
    const bool ourFell = !unit(0, 0).alive();
    const bool enemyFell = !unit(1, 0).alive();
    if (state_.victory && state_.defeat && ourFell && enemyFell) return BattleEnd::kBothCommandersFell;
    if (state_.victory) return enemyFell ? BattleEnd::kEnemyCommanderFell : BattleEnd::kEnemyCommanderWithdrew;
    if (state_.stalemate) return BattleEnd::kStalemate;
    if (state_.defeat) return ourFell ? BattleEnd::kOurCommanderFell : BattleEnd::kWeWithdrew;
    return BattleEnd::kNone;
}

void Battle::acknowledgeEndMessage() {
    if (state_.endPhase == 0 && (state_.victory || state_.defeat)) state_.endPhase = 1;
}

std::vector<SoundEffect> Battle::takeSounds() {
    std::vector<SoundEffect> taken;
    taken.swap(sounds_);
    return taken;
}

std::optional<int> Battle::takeReturnToMap() {
    std::optional<int> taken = returnToMap_;
    returnToMap_.reset();
    return taken;
}

void Battle::runEnd() {
    switch (state_.endPhase) {
    case 0:
        if (state_.victory || state_.defeat) {
            for (int s = 0; s < kBattleSides; ++s) {
                for (int p = 0; p < kGeneralSlots; ++p) resetEffect(s, p, true, true);
                side(s).pictures.fill(EffectPicture{});
            }
            state_.menuOpen = false;
        }
        break;
    case 1:
        if (!showLevelUps_ || showLevelUps_(side(0).army)) state_.endPhase = 2;
        break;
    case 2:
        // The write-back follows in the same frame, so that no scene change in between
        // can lose it.
        settleOutcome();
        writeBack();
        state_.endPhase = 4;
        break;
    default: break;
    }
}

// Hands the outcome back to the strategy phase through the campaign values and the armies'
// ready flags; the menu layer is the one the world map resumes with.
void Battle::settleOutcome() {
    CampaignState& c = world_.campaign;
    int menuLayer = 1;
    if (state_.victory) {
        switch (state_.engagement) {
        case Engagement::kSortie:
            world_.armies.setReady(side(1).army, 0);
            menuLayer = 2;
            ++c.defeatedArmies;
            break;
        case Engagement::kInterception:
            world_.armies.setReady(side(1).army, 0);
            menuLayer = 0;
            c.interceptionWon = 1;
            break;
        case Engagement::kSuppression:
            menuLayer = 0;
            c.suppressionWon = 1;
            break;
        case Engagement::kNone: break;
        }
    }
    if (state_.defeat) {
        world_.armies.setReady(side(0).army, 0);
        if (state_.engagement == Engagement::kSortie) {
            menuLayer = 1;
            c.endEngagement();
            c.defeatedArmies = 0;
        } else {
            menuLayer = 2;
            c.defeatedArmies = -1;
        }
    }
    returnToMap_ = menuLayer;
}

void Battle::writeBack() {
    std::array<std::array<int, kBattleSlots>, kBattleSides> survivors{};
    for (int s = 0; s < kBattleSides; ++s) {
        for (int i = 0; i < kBattleSlots; ++i) survivors[s][i] = unit(s, i).hp;
    }
    for (int p = 0; p < kGeneralSlots; ++p) {
        for (int s = 0; s < kBattleSides; ++s) {
            const int g = side(s).leaders[p];
            General* general = world_.generals.find(g);
            if (g == 0 || general == nullptr) continue;
            const BattleUnit& fighter = unit(s, p);
            // A general never dies of a battle.
            general->hp = static_cast<uint8_t>(std::clamp(fighter.hp, 1, std::max<int>(general->maxHp, 1)));
            general->mp = static_cast<uint8_t>(std::clamp(fighter.mp, 0, static_cast<int>(general->maxMp)));

            // Survivors fill the empty places from the front, up to what he can lead.
            const int capacity = std::min(world_.capacity(g), kSoldierPlaces);
            int next = kFirstSoldierSlot;
            for (int place = 0; place < capacity; ++place) {
                if (world_.soldiers.hpAt(g, place) != 0) continue;
                while (next < kBattleSlots && (survivors[s][next] <= 0 || unit(s, next).leader != g)) ++next;
                if (next == kBattleSlots) break;
                world_.soldiers.setHp(g, place, survivors[s][next]);
                survivors[s][next] = 0;
            }
            world_.soldiers.compact(g);

            const bool won = s == 0 ? state_.victory : state_.defeat;
            if (won) {
                const int t = side(s).territory;
                const int r = world_.territories.level(
                    t, world_.campaign.defeatedArmies == 0 ? TerritoryLevel::kDefence : TerritoryLevel::kResearch);
                world_.generals.healHp(g, r / 5);
                world_.generals.healMp(g, r / 5);
                for (int place = 0; place < kSoldierPlaces; ++place) world_.soldiers.addHp(g, place, r / 5);
                if (s == 1) world_.campaign.defeatedArmies = 0;
            }
            world_.soldiers.refill(g, 0);
        }
    }
}

}  // namespace zk
