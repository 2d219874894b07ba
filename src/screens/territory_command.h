#pragma once
// What the territory commands of the bar share: the army or platoon the player picks for the
// work, the panel where he sets the amount and sees its cost, the payment, the panel of what
// the work changed, the experience it earned, and the level-ups every command ends with.
#include <array>
#include <string_view>

#include "screens/organisation_screen.h"
#include "strategy/territory_commands.h"
#include "ui/toolkit.h"

namespace zk {

struct ScreenContext;

// Every command opens with the player picking its workers (a right click there cancels it),
// goes through steps of its own, and ends with the working army's level-ups.
class TerritoryCommand {
public:
    TerritoryCommand(ScreenContext& context, OrganisationScreen& organisation)
        : context_(context), organisation_(organisation) {}
    virtual ~TerritoryCommand() = default;
    TerritoryCommand(const TerritoryCommand&) = delete;
    TerritoryCommand& operator=(const TerritoryCommand&) = delete;

    // One frame of the open command; true once it is over, done or cancelled.
    bool frame();

protected:
    // The amount panel's "決定" (enabled when the amount can be paid for) and its right click,
    // which goes back to the picker to choose other workers.
    enum class AmountAnswer { Waiting, Confirmed, SteppedBack };

    // Opens the command at its picker, with this help line and the picker in this form.
    void startPicking(std::string_view help, PickForm form);
    // One frame of the command's own steps, between the pick and the level-ups.
    virtual void work() = 0;
    // The work is done and paid for: the level-ups follow.
    void finishWork() { phase_ = Phase::ShowLevelUps; }

    Workers workers() const;
    // The amount panel with its help line, what the amount is measured against and the cost;
    // then the spinner that sets the amount, under its label.
    void drawAmountPanel(std::string_view help, std::string_view label, int value, int cost);
    void amountSpinner(std::string_view label, int labelY, int min, int max);
    // Enabled when there is an amount, the money for it and whatever else the command needs.
    AmountAnswer answerAmountPanel(int cost, bool possible = true);
    // "決定" paid for: the work's sound, the money, and the panels that wait for a click next.
    void pay(int cost);
    // The amount confirmed and paid; SteppedBack is back at the picker.
    AmountAnswer confirmAndPay(int cost);
    // A panel of the first `count` working platoons' values before and after; true once
    // clicked.
    bool showChanges(std::string_view label, const std::array<ChangeRow, kPlatoonsPerArmy>& rows, int count);
    // The experience panel of the first `count` working platoons; true once clicked, when the
    // experience is to be paid.
    bool showExperience(int base, const Shares& shares, int count);

    ScreenContext& context_;
    OrganisationScreen& organisation_;
    int amount_ = 0;  // what the player sets: levels, soldiers, the level of a hire

private:
    enum class Phase { PickWorkers, Work, ShowLevelUps };

    Phase phase_ = Phase::PickWorkers;
    std::string_view pickHelp_;
    PickForm pickForm_ = PickForm::kIntellect;
};

}  // namespace zk
