/*
 * Turns a rename request left in the flags into a name entry on the modal panel, and passes the
 * confirmed text through FitName to the setter of the owning table.
 */
#include "app/rename_dialog.h"

#include "core/sjis.h"
#include "core/text_catalogue.h"
#include "ui/app_flags.h"
#include "ui/modal_panel.h"

namespace zk {

std::string FitName(std::string_view typed, std::string_view fallback) {
    if (typed.empty()) return std::string(fallback);
    return std::string(typed.substr(0, SjisFitLength(typed, ModalPanel::kMaxNameBytes)));
}

void RenameDialog::setOwners(NameOwner generals, NameOwner armies) {
    generals_ = std::move(generals);
    armies_ = std::move(armies);
}

void RenameDialog::openPending() {
    if (flags_.renamingGeneral) {
        rename(generals_, flags_.renamingGeneral, "武将");
        // Zero means no request, so this keeps the entry from opening again next frame.
        flags_.renamingGeneral = 0;
    }
    if (flags_.renamingArmy) {
        rename(armies_, flags_.renamingArmy, "部隊");
        flags_.renamingArmy = 0;
    }
}

void RenameDialog::rename(const NameOwner& owner, int index, const char* japanese) {
    const std::string current = owner.name ? owner.name(index) : std::string();
    // The name the game gives is one of the language the game shows.
    const std::string fallback(texts_ != nullptr ? texts_->lookup(japanese, "name") : japanese);
    // The callback can run after this function has returned, so it holds copies of the setter,
    // index and fallback; a table the setter refers to must still exist then.
    panel_.enterName(current, [setName = owner.setName, index, fallback](const std::string& typed) {
        if (setName) setName(index, FitName(typed, fallback));
    });
}

}  // namespace zk
