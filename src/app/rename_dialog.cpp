#include "app/rename_dialog.h"

#include "core/sjis.h"
#include "core/text_catalogue.h"
#include "platform/platform.h"
#include "ui/app_flags.h"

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
    if (flags_.renamingGeneral) {
        rename(generals_, flags_.renamingGeneral, text("武将", "name"));
        flags_.renamingGeneral = 0;
    }
    if (flags_.renamingArmy) {
        rename(armies_, flags_.renamingArmy, text("部隊", "name"));
        flags_.renamingArmy = 0;
    }
}

std::string_view RenameDialog::text(std::string_view japanese, std::string_view context) const {
    return texts_ != nullptr ? texts_->lookup(japanese, context) : japanese;
}

void RenameDialog::rename(const NameOwner& owner, int index, std::string_view fallback) {
    const std::string current = owner.name ? owner.name(index) : std::string();
    const std::string typed = platform_.askName(std::string(text("名前入力")), current);
    if (owner.setName) owner.setName(index, FitName(typed, fallback));
}

}  // namespace zk
