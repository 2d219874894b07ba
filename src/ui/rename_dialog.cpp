/*
 * Asks the player for a new general or army name and passes it to that kind's callbacks.
 * openPending shows one dialog per non-zero flag, whose value is the index to rename, then clears
 * it so the next call does not ask again.
 */
#include "ui/rename_dialog.h"

#include "app/game.h"
#include "core/sjis.h"

namespace zk {

std::string FitName(std::string_view typed, std::string_view fallback) {
    if (typed.empty()) return std::string(fallback);
    return std::string(typed.substr(0, SjisFitLength(typed, RenameDialog::kMaxNameBytes)));
}

void RenameDialog::setOwners(NameOwner generals, NameOwner armies) {
    generals_ = std::move(generals);
    armies_ = std::move(armies);
}

void RenameDialog::openPending() {
    AppFlags& flags = game_.flags();
    if (flags.renamingGeneral) {
        rename(generals_, flags.renamingGeneral, "武将");
        flags.renamingGeneral = 0;
    }
    if (flags.renamingArmy) {
        rename(armies_, flags.renamingArmy, "部隊");
        flags.renamingArmy = 0;
    }
}

void RenameDialog::rename(const NameOwner& owner, int index, std::string_view fallback) {
    const std::string current = owner.name ? owner.name(index) : std::string();
    const std::string typed = game_.platform().askName("名前入力", current);
    // An empty answer stores the fallback, not the current name.
    if (owner.setName) owner.setName(index, FitName(typed, fallback));
}

}  // namespace zk
