#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zk {

class Platform;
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

// The modal name entry. A screen asks for it by storing the index in renamingGeneral or
// renamingArmy; at the end of that frame the frame loop opens it, and no frame runs until
// the player confirms a name with OK.
class RenameDialog {
public:
    // Name fields hold 14 bytes of Shift-JIS and the terminating zero.
    static constexpr size_t kMaxNameBytes = 14;

    // texts: the language of the entry's caption and of the names it gives; none, Japanese.
    RenameDialog(Platform& platform, AppFlags& flags, const TextCatalogue* texts = nullptr)
        : platform_(platform), flags_(flags), texts_(texts) {}

    void setOwners(NameOwner generals, NameOwner armies);
    // Runs the entry a screen asked for this frame, if any, and clears the request.
    void openPending();

private:
    void rename(const NameOwner& owner, int index, std::string_view fallback);

    // A name the game gives is looked up as a "name".
    std::string_view text(std::string_view japanese, std::string_view context = {}) const;

    Platform& platform_;
    AppFlags& flags_;
    const TextCatalogue* texts_;
    NameOwner generals_;
    NameOwner armies_;
};

// The name kept from what the player typed: cut to 14 bytes without splitting a
// double-byte character, or the fallback when nothing was typed.
std::string FitName(std::string_view typed, std::string_view fallback);

}  // namespace zk
