#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zk {

class ModalPanel;
class TextCatalogue;
struct AppFlags;

// Where a name the player may change lives: a table of generals or of armies.
struct NameOwner {
    std::function<std::string(int index)> name;
    std::function<void(int index, std::string_view sjis)> setName;
};

// Any table that reads names with name(index) and writes them with setName(index, text).
template <typename Table>
NameOwner NamesOf(Table& table) {
    return {[&table](int index) { return std::string(table.name(index)); },
            [&table](int index, std::string_view sjis) { table.setName(index, sjis); }};
}

// Renaming a general or an army. A screen asks for it by storing the index in
// renamingGeneral or renamingArmy; at the end of that frame the frame loop opens the name
// entry, which holds the game still until the player confirms a name.
class RenameDialog {
public:
    // texts: the language of the names an emptied entry falls back to; none, Japanese.
    RenameDialog(ModalPanel& panel, AppFlags& flags, const TextCatalogue* texts = nullptr)
        : panel_(panel), flags_(flags), texts_(texts) {}

    void setOwners(NameOwner generals, NameOwner armies);
    // Opens the entry a screen asked for this frame, if any, and clears the request.
    void openPending();

private:
    void rename(const NameOwner& owner, int index, const char* japanese);

    ModalPanel& panel_;
    AppFlags& flags_;
    const TextCatalogue* texts_;
    NameOwner generals_;
    NameOwner armies_;
};

// The name kept from what the player confirmed: at most 14 bytes, cut without splitting a
// double-byte character, or the fallback when nothing was typed.
std::string FitName(std::string_view typed, std::string_view fallback);

}  // namespace zk
