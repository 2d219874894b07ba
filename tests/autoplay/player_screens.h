#pragma once
// Screens made by hand for the automatic player's tests, as the game draws them, and the
// player's answers to them.
#include <utility>
#include <vector>

#include "autoplay/auto_player.h"

namespace zk {

inline SeenButton Live(const char* label, int x, int y, int w, int h = 20) { return {label, x, y, w, h, true, true}; }

// Where the player's move clicked with the left button; (-1, -1) if it did not.
inline std::pair<int, int> LeftClickOf(const PlayerMove& move) {
    for (const InputEvent& e : move.events)
        if (e.kind == InputKind::LeftDown) return {e.x, e.y};
    return {-1, -1};
}

// Shows the screen until the player acts (it paces itself), and returns what it did.
inline PlayerMove ActOn(AutoPlayer& player, const SeenScreen& screen) {
    for (int frame = 0; frame < 10; ++frame) {
        PlayerMove move = player.look(screen);
        if (!move.events.empty()) return move;
    }
    return {};
}

// One army row of the army picker: its name, the summed column, and its platoon leaders.
struct PickerRow {
    const char* name;
    const char* total;
    int platoons;
    int worked = 0;  // platoons whose generals have worked this turn: then only the others can be picked
};

inline SeenScreen ArmyPicker(const char* help, const std::vector<PickerRow>& rows) {
    SeenScreen picker;
    picker.texts = {{145, 10, help},
                    {25, 90, "　　部　隊　　"},
                    {145, 90, "計"},
                    {175, 90, "　 第１小隊 　"},
                    {325, 90, "　 第２小隊 　"},
                    {475, 90, "　 第３小隊 　"}};
    static const char* const kLeaders[] = {"アル", "ベル", "シド"};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = 110 + 20 * static_cast<int>(i);
        picker.texts.push_back({25, y, rows[i].name});
        picker.texts.push_back({147, y, rows[i].total});
        for (int p = 0; p < rows[i].platoons; ++p) {
            picker.texts.push_back({175 + 150 * p, y, kLeaders[p]});
            if (rows[i].worked > 0 && p >= rows[i].worked) picker.buttons.push_back(Live("", 175 + 150 * p, y, 140));
        }
        if (rows[i].worked == 0) picker.buttons.push_back(Live("", 25, y, 590));
    }
    return picker;
}

}  // namespace zk
