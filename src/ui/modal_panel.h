#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "platform/platform.h"
#include "ui/menu_layer.h"
#include "ui/name_field.h"
#include "ui/ui_record.h"
#include "ui/ui_text.h"

namespace zk {

class SoundPlayer;
class Toolkit;

// The game's own questions and name entry: a panel drawn over the last picture of the game,
// which stands still below it as it would under a system's message box, while the frames
// go on (nothing waits inside a frame). Its buttons are in the UI record like any panel's,
// on a layer of their own, so a script or the automatic player answers them by their labels.
// Keys answer as well: Enter is はい or confirms the name, Escape is いいえ. Ask only between
// scene changes: a fade holds every button still.
class ModalPanel {
public:
    // Name fields hold 14 bytes of Shift-JIS and the terminating zero.
    static constexpr size_t kMaxNameBytes = 14;

    ModalPanel(Toolkit& toolkit, Platform& platform, SoundPlayer& sound)
        : toolkit_(toolkit), platform_(platform), sound_(sound) {}

    // A question of one or more lines (Shift-JIS) with はい and いいえ; answered(true) for はい.
    void ask(const std::vector<std::string>& lines, std::function<void(bool yes)> answered);
    // The same with lines filled in from parts (ui_text.h).
    void askFilled(std::vector<Phrase> lines, std::function<void(bool yes)> answered);
    // A notice of one or more lines with one button, 確認, that takes it away.
    void tell(const std::vector<std::string>& lines);
    // One row of a table: what is on the left and what it says on the right (game texts).
    struct TableRow {
        std::string left;
        std::string right;
    };
    // A notice of a title over a table of two columns, with 確認; closed is told once it is
    // taken away. Scripts see it drawn, not asked.
    void showTable(const std::string& title, const std::vector<TableRow>& rows, std::function<void()> closed);
    // The name entry, starting from the current name; confirmed gets what the field holds
    // (empty if the player cleared it), never more than kMaxNameBytes.
    void enterName(std::string_view current, std::function<void(const std::string& typed)> confirmed);

    // A question or name entry is up (or waits its turn): the game below must not run.
    bool isUp() const { return !requests_.empty(); }
    // The name entry is up: keys type into it.
    bool takingText() const { return isUp() && requests_.front().lines.empty(); }
    // Takes a table shown in front away, as its 確認 would; true if one was.
    bool closeTable();
    // Called every frame before the scene: while a question is up, draws the still picture
    // and the panel over it, takes its clicks and returns true, and the scene must not run.
    bool frame();
    // Enter, Escape, Space, F1, Backspace and the platform's text, while up.
    void handleInput(const InputEvent& event);
    // The game ends with a question unanswered: it goes without an answer.
    void dismiss();

private:
    struct Request {
        std::vector<Phrase> lines;  // empty for the name entry
        bool notice = false;        // one button: seen
        std::vector<Phrase> left;   // a table's two columns, under lines' one title
        std::vector<Phrase> right;
        std::function<void(bool)> answered;
        std::function<void(const std::string&)> confirmed;
        NameField field{"", kMaxNameBytes};
        bool typing = false;   // the platform sends the field its text
        bool refused = false;  // the last commit did not fit whole
    };

    std::vector<Phrase> translated(const std::vector<std::string>& lines) const;
    void answer(bool yes);
    void confirmName();
    // Takes the front request away, gives the game its layer back, then tells the asker.
    void finish(const std::function<void(Request&)>& tell);
    void holdStill();
    void drawQuestion(const Request& request);
    void drawTable(const Request& request);
    // The notice's one button, 確認, or a right click: true once it is taken away.
    bool noticeTaken(int buttonY);
    void drawNameEntry(Request& request);
    void drawField(const NameField& field, int x, int y);

    Toolkit& toolkit_;
    Platform& platform_;
    SoundPlayer& sound_;
    std::deque<Request> requests_;
    bool still_ = false;         // the front request holds the game's layer
    bool pictureTaken_ = false;  // no frame of the game was drawn since the picture was taken
    Canvas picture_;             // the last frame of the game, shown below the panel
    UiRecord record_;            // and what it drew
    Layer layerBelow_ = Layer::Screen;
    int frames_ = 0;  // since the panel came up, for the caret's blinking
};

}  // namespace zk
