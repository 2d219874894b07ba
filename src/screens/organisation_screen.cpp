/*
 * Paints a territory's armies and the standby list, and turns clicks on them into a pick or a
 * move. showForces, chooseDestination and pickArmy are run frame by frame; each paints through
 * drawTable and then lays buttons without labels over the text, so both must use the same position
 * helpers. showForces and pickArmy store their result in pick_, which chooseDestination needs and
 * clears once the general has moved.
 */
#include "screens/organisation_screen.h"

#include <string>

#include "core/sjis.h"
#include "screens/panel_parts.h"
#include "screens/platoon_panels.h"
#include "screens/screen_context.h"
#include "screens/shown_names.h"
#include "ui/app_flags.h"
#include "ui/mouse_state.h"
#include "ui/scene_control.h"
#include "ui/toolkit.h"
#include "world/combat_figures.h"
#include "world/world.h"

namespace zk {

namespace {

constexpr Layer kListLayer = Layer::Panel;
constexpr int kNameX = 25;
constexpr int kTotalRight = 163;
constexpr int kFirstRowY = 110;
constexpr int kRowHeight = 20;
constexpr int kCellX = 175;
constexpr int kCellPitch = 150;
constexpr int kCellWidth = 140;
constexpr int kFigureRight = 313;
constexpr int kStandbyColumns = 10;
constexpr int kStandbyRows = 10;
constexpr int kStandbyPitch = 60;
constexpr int kStandbyY = 265;
constexpr int kStandbyNameBytes = 6;
constexpr int kStandbyCutBytes = 4;
constexpr Colour kPickedFrame = Rgb(255, 255, 0);
// Where the panels of a general under the cursor stand: over the standby list for a platoon,
// over the table for a standby general.
constexpr int kPlatoonPanelsY = 260;
constexpr int kStandbyPanelsY = 45;

constexpr int RowY(int slot) { return kFirstRowY + kRowHeight * slot; }
constexpr int CellX(int platoon) { return kCellX + kCellPitch * platoon; }
constexpr int StandbyX(int column) { return kStandbyPitch * column + 20; }
// Place 23 is column 3, row 2, and so stands at x 60 * 3 + 20 = 200 and y 20 * 2 + 265 = 305.
constexpr int StandbyY(int row) { return kRowHeight * row + kStandbyY; }

// The general standing at standby place `place` (0..99), 0 if none.
int StandbyGeneralAt(const World& world, int place) {
    // standbyOrder is one higher than the place, so an order of 0 matches no place. The callers
    // walk the places from 1, because the heading 待機 is painted where place 0 would be.
    for (int g = 1; g <= kLastPlayerGeneral; ++g)
        if (world.generals.exists(g) && world.generals.at(g).standbyOrder == place + 1) return g;
    return 0;
}

// A long name is cut to fit its place in the standby grid.
std::string StandbyName(std::string_view name) {
    // Up to 6 bytes are kept whole. A longer name is cut to the length SjisFitLength gives for 4
    // and ends in "…" to show that something is left out.
    if (static_cast<int>(name.size()) <= kStandbyNameBytes) return std::string(name);
    return std::string(name.substr(0, SjisFitLength(name, kStandbyCutBytes))) + "…";
}

// The far edges lie at x + w - 1 and y + h - 1, inside the cell: a cell 140 wide at x 175 gets its
// right edge at 314, clear of the next cell at 325.
void DrawFrame(Canvas& canvas, int x, int y, int w, int h) {
    canvas.hLine(x, x + w - 1, y, kPickedFrame);
    canvas.hLine(x, x + w - 1, y + h - 1, kPickedFrame);
    canvas.vLine(x, y, y + h - 1, kPickedFrame);
    canvas.vLine(x + w - 1, y, y + h - 1, kPickedFrame);
}

}  // namespace

void OrganisationScreen::reset() {
    pick_ = PickedGeneral{};
    wholeArmy_ = false;
}

void OrganisationScreen::describePlatoon(int g) { panels_.show(g, kPlatoonPanelsY, false); }

void OrganisationScreen::describeStandby(int g) { panels_.show(g, kStandbyPanelsY, false); }

// Looks the general up from the pick on each call, since a picked platoon is stored as slot and
// platoon number and not as a general.
int OrganisationScreen::pickedGeneral(int t) const { return PickedGeneralOf(context_.world, t, pick_); }

int OrganisationScreen::figureOf(int g, Column column) const {
    const World& world = context_.world;
    switch (column) {
    case Column::kIntellect: return EffStat(world.generals.at(g), kIntellect);
    // What the platoon can still take in: a capacity of 100 with 80 soldiers gives 20.
    case Column::kRoom: return world.capacity(g) - world.soldiers.count(g);
    case Column::kCharm: return EffStat(world.generals.at(g), kCharm);
    case Column::kSoldiers: break;
    }
    return world.soldiers.count(g);
}

void OrganisationScreen::drawTable(int t, Column column) {
    Toolkit& toolkit = context_.toolkit;
    Canvas& canvas = toolkit.canvas();
    const World& world = context_.world;
    toolkit.drawPanel(15, 85, 610, 170);
    toolkit.drawPanel(15, 260, 610, 210);
    static constexpr const char* kLabels[] = {"兵", "知", "空", "魅"};
    // Indexed by Column, so the labels must stay in the order of that enum.
    const char* label = kLabels[static_cast<int>(column)];
    canvas.setTextColour(colours::kText);
    toolkit.drawShadowText(25, 90, "　　部　隊　　");
    toolkit.drawShadowText(145, 90, "計");
    toolkit.drawShadowText(175, 90, "　 第１小隊 　");
    toolkit.drawShadowText(325, 90, "　 第２小隊 　");
    toolkit.drawShadowText(475, 90, "　 第３小隊 　");
    for (int j = 0; j < kPlatoonsPerArmy; ++j) toolkit.drawShadowText(295 + kCellPitch * j, 90, label);

    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        if (!world.armies.exists(a)) continue;
        const int y = RowY(slot);
        int total = 0;
        for (int j = 0; j < kPlatoonsPerArmy; ++j) {
            const int g = world.armies.leaderAt(a, j);
            if (g == 0) continue;
            const int figure = figureOf(g, column);
            // The total adds up whatever column is shown, so in the picker it can be a sum of 知力
            // or of free room instead of soldiers.
            total += figure;
            canvas.setTextColour(world.generals.at(g).ready != 0 ? colours::kText : colours::kDisabled);
            toolkit.drawShadowText(CellX(j), y, GeneralName(toolkit.texts(), world, g));
            toolkit.drawNumber(0, kFigureRight + kCellPitch * j, y, figure);
        }
        // The army has a ready flag of its own, so its name can be grey while its leaders' names
        // are not, and the other way round.
        canvas.setTextColour(world.armies.at(a).ready != 0 ? colours::kText : colours::kDisabled);
        toolkit.drawShadowText(kNameX, y, ArmyName(toolkit.texts(), world, a));
        toolkit.drawNumber(0, kTotalRight, y, total);
    }
    // The text colour stays set on the canvas; without this the standby list would take the colour
    // of the last army drawn.
    canvas.setTextColour(colours::kText);
    drawStandby();
}

void OrganisationScreen::drawStandby() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawShadowText(20, kStandbyY, "　待機　");
    for (int place = 1; place < kStandbyColumns * kStandbyRows; ++place) {
        const int g = StandbyGeneralAt(context_.world, place);
        if (g == 0) continue;
        const int column = place % kStandbyColumns;
        const int row = place / kStandbyColumns;
        if (column >= 1) toolkit.drawShadowText(StandbyX(column) - 2, StandbyY(row), "|");
        toolkit.drawShadowText(StandbyX(column) + 5, StandbyY(row),
                               Typed(StandbyName(context_.world.generals.name(g))));
    }
}

void OrganisationScreen::offerAllToStandby() {
    Toolkit& toolkit = context_.toolkit;
    toolkit.drawPanel(15, 60, 120, 20);
    const ButtonResult result = toolkit.button(15, 60, 120, 20, "　　全員待機　　", kListLayer, true);
    if (result == ButtonResult::Hovered) DrawMapHelpLine(toolkit, "王の小隊以外の全小隊を待機欄へ移動させます。");
    if (result == ButtonResult::Clicked) AllPlatoonsToStandby(context_.world);
}

bool OrganisationScreen::showForces(int t) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    // A stage's formation may start over from the commander alone.
    if (context_.scenes.currentScene() == Scene::Intermission) offerAllToStandby();
    // Painted after the 全員待機 button has been handled, so the table shows the forces as that click
    // left them.
    drawTable(t, Column::kSoldiers);
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        if (!world.armies.exists(a)) continue;
        const int y = RowY(slot);
        // A click on the army's name does not end the listing. It only leaves the army's number in
        // the shared flags for the renaming, and the function goes on to the cells.
        if (toolkit.button(kNameX, y, kCellWidth, kRowHeight, "", kListLayer, true) == ButtonResult::Clicked)
            context_.flags.renamingArmy = a;
        for (int j = 0; j < kPlatoonsPerArmy; ++j) {
            const int g = world.armies.leaderAt(a, j);
            if (g == 0) continue;
            const ButtonResult cell = toolkit.button(CellX(j), y, kCellWidth, kRowHeight, "", kListLayer, true);
            if (cell == ButtonResult::None) continue;
            // Reached for a hovered and for a clicked cell alike, so the panels are also shown in
            // the frame of the pick.
            describePlatoon(g);
            if (cell == ButtonResult::Clicked) {
                pick_ = PickedGeneral{false, slot, j, 0};
                return true;
            }
        }
    }
    for (int place = 1; place < kStandbyColumns * kStandbyRows; ++place) {
        const int g = StandbyGeneralAt(world, place);
        if (g == 0) continue;
        const ButtonResult result = toolkit.button(StandbyX(place % kStandbyColumns), StandbyY(place / kStandbyColumns),
                                                   kStandbyPitch, kRowHeight, "", kListLayer, true);
        if (result == ButtonResult::Hovered) describeStandby(g);
        if (result == ButtonResult::Clicked) {
            // A standby general has no slot or platoon, so the pick carries his number instead;
            // the zeros are fillers.
            pick_ = PickedGeneral{true, 0, 0, g};
            return true;
        }
    }
    return false;
}

bool OrganisationScreen::chooseDestination(int t) {
    Toolkit& toolkit = context_.toolkit;
    World& world = context_.world;
    drawTable(t, Column::kSoldiers);
    const int g = pickedGeneral(t);
    if (pick_.standby) {
        // The reverse of the search in StandbyGeneralAt: a standbyOrder of 24 is place 23.
        const int place = world.generals.at(g).standbyOrder - 1;
        DrawFrame(toolkit.canvas(), StandbyX(place % kStandbyColumns), StandbyY(place / kStandbyColumns), kStandbyPitch,
                  kRowHeight);
    } else {
        DrawFrame(toolkit.canvas(), CellX(pick_.platoon), RowY(pick_.slot), kCellWidth, kRowHeight);
    }
    // Moving uses up the general's turn on the world map; the stage formation is no turn.
    const bool onWorldMap = context_.scenes.currentScene() == Scene::WorldMap;
    // Stops all the loops below once a move is made, because pick_ then no longer tells where the
    // general stands. A move that is refused leaves it false, and the player can choose again.
    bool moved = false;
    for (int slot = 0; slot < kArmySlots && !moved; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        for (int j = 0; j < kPlatoonsPerArmy && !moved; ++j) {
            // Only cells without a leader are offered. Unlike in showForces, the army is not
            // tested for existence, and MoveToArmy is given the slot instead of an army number.
            if (world.armies.leaderAt(a, j) != 0) continue;
            if (toolkit.button(CellX(j), RowY(slot), kCellWidth, kRowHeight, "", kListLayer, true) ==
                ButtonResult::Clicked)
                moved = MoveToArmy(world, t, pick_, slot, onWorldMap);
        }
    }
    for (int place = 1; place < kStandbyColumns * kStandbyRows && !moved; ++place) {
        if (StandbyGeneralAt(world, place) != 0) continue;
        // Only free places are offered. The place is passed on as a standbyOrder, hence one
        // higher.
        if (toolkit.button(StandbyX(place % kStandbyColumns), StandbyY(place / kStandbyColumns), kStandbyPitch,
                           kRowHeight, "", kListLayer, true) == ButtonResult::Clicked)
            moved = MoveToStandby(world, t, pick_, place + 1, onWorldMap);
    }
    // The pick is kept until the move succeeds, then dropped so that it cannot be applied to the
    // changed forces.
    if (moved) reset();
    return moved;
}

bool OrganisationScreen::pickArmy(int t, PickForm form) {
    Toolkit& toolkit = context_.toolkit;
    const World& world = context_.world;
    const Column column = form == PickForm::kIntellect ? Column::kIntellect
                          : form == PickForm::kRoom    ? Column::kRoom
                          : form == PickForm::kCharm   ? Column::kCharm
                                                       : Column::kSoldiers;
    drawTable(t, column);
    // A sortie and a defence take whole armies; the other forms let the player choose between an
    // army and one of its platoons.
    const bool byPlatoon = form != PickForm::kSortie && form != PickForm::kDefence;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const int a = world.territories.armyAt(t, slot);
        if (!world.armies.exists(a)) continue;
        const int y = RowY(slot);
        if (!byPlatoon) {
            // A defending army needs only its own ready flag, while a sortie also needs all its
            // leaders to be ready.
            const bool enabled =
                world.armies.at(a).ready != 0 && (form == PickForm::kDefence || world.armies.allLeadersReady(a));
            const ButtonResult row = toolkit.button(kNameX, y, 590, kRowHeight, "", kListLayer, enabled);
            if (row == ButtonResult::Clicked) {
                pick_ = PickedGeneral{false, slot, 0, 0};
                wholeArmy_ = true;
                return true;
            }
            // The whole row answers, but the platoon under the cursor is still described.
            const MouseState& mouse = context_.mouse;
            for (int j = 0; j < kPlatoonsPerArmy && row == ButtonResult::Hovered; ++j) {
                const int g = world.armies.leaderAt(a, j);
                // Only x is compared, as the hovered row already settles y. In the gaps of 10
                // pixels between the cells nobody is described.
                if (g != 0 && mouse.x() >= CellX(j) && mouse.x() < CellX(j) + kCellWidth) describePlatoon(g);
            }
            continue;
        }
        int room = 0;
        for (int j = 0; j < kPlatoonsPerArmy; ++j)
            if (world.armies.leaderAt(a, j) != 0) room += figureOf(world.armies.leaderAt(a, j), Column::kRoom);
        // For conscription an army is offered when the free room of its platoons adds up to more
        // than 0, so one full platoon does not rule it out.
        const bool armyEnabled = world.armies.allLeadersReady(a) && (form != PickForm::kRoom || room > 0);
        const ButtonResult row = toolkit.button(kNameX, y, kCellWidth, kRowHeight, "", kListLayer, armyEnabled);
        // Under the cursor a second button is laid over the full row, as a click on the name picks
        // all the platoons. Its result is dropped; only the name cell decides.
        if (row == ButtonResult::Hovered && armyEnabled)
            toolkit.button(kNameX, y, 590, kRowHeight, "", kListLayer, true);
        if (row == ButtonResult::Clicked) {
            pick_ = PickedGeneral{false, slot, 0, 0};
            wholeArmy_ = true;
            return true;
        }
        for (int j = 0; j < kPlatoonsPerArmy; ++j) {
            const int g = world.armies.leaderAt(a, j);
            if (g == 0) continue;
            // Each platoon is judged by its own leader, so it can be picked even when another
            // leader who is not ready keeps the whole army from being offered.
            const bool enabled =
                world.generals.at(g).ready != 0 && (form != PickForm::kRoom || figureOf(g, Column::kRoom) > 0);
            const ButtonResult cell = toolkit.button(CellX(j), y, kCellWidth, kRowHeight, "", kListLayer, enabled);
            if (cell == ButtonResult::Hovered) describePlatoon(g);
            if (cell == ButtonResult::Clicked) {
                pick_ = PickedGeneral{false, slot, j, 0};
                // Set explicitly, since an earlier pick of a whole army may have left it true.
                wholeArmy_ = false;
                return true;
            }
        }
    }
    return false;
}

}  // namespace zk
