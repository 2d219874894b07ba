/*
 * Turns the text of an input script into a list of ScriptedInput, in file order. ParseInputScript
 * reads the stream line by line, drops what an editor may have added and passes on what is neither
 * blank nor a comment. parseLine then reads the frame, a verb and that verb's arguments from one
 * string stream. The first malformed line ends the parse and empties the list, so a script is
 * taken whole or not at all.
 */
#include "platform/headless/input_script.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "core/sjis.h"

namespace zk {

namespace {

// Every key the game takes, by the name a script gives it; F11 and Alt+Enter do what F4 does.
// clang-format off
constexpr struct {
    const char* name;
    InputKind kind;
} kKeys[] = {
    {"F1", InputKind::KeyF1},         {"F2", InputKind::KeyF2},           {"F4", InputKind::KeyF4},
    {"F5", InputKind::KeyF5},         {"F11", InputKind::KeyF4},          {"Alt+Enter", InputKind::KeyF4},
    {"Enter", InputKind::KeyEnter},   {"Escape", InputKind::KeyEscape},   {"Space", InputKind::KeySpace},
    {"Tab", InputKind::KeyTab},       {"Shift+Tab", InputKind::KeyBackTab}, {"Up", InputKind::KeyUp},
    {"Down", InputKind::KeyDown},     {"Left", InputKind::KeyLeft},       {"Right", InputKind::KeyRight},
    {"Backspace", InputKind::KeyBackspace},
};
// clang-format on

const InputKind* KeyNamed(const std::string& name) {
    // The match is exact, case included: "enter" finds nothing. The pointer leads into the static
    // table, so it stays valid after the call.
    for (const auto& key : kKeys)
        if (name == key.name) return &key.kind;
    return nullptr;
}

std::string KeyNames() {
    std::string names;
    for (const auto& key : kKeys) names += (names.empty() ? "" : " ") + std::string(key.name);
    return names;
}

// On false, why is set but out may be half filled, since some branches write to it before their
// checks; the caller must drop it.
bool parseLine(const std::string& line, ScriptedInput& out, std::string& why) {
    std::istringstream in(line);
    std::string verb, when;
    in >> when;
    // "+12" gives relative and the digits "12"; "12" gives an absolute frame. A lone "+" leaves no
    // digits and is refused below.
    out.relative = !when.empty() && when[0] == '+';
    const std::string digits = out.relative ? when.substr(1) : when;
    // Only digits pass, so "-5" and "++5" fail. The limit of nine keeps std::stoi from throwing:
    // 999999999 fits a 32-bit int, while ten digits may not.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        why = "expected a frame number or +frames";
        return false;
    }
    out.frame = std::stoi(digits);
    if (!(in >> verb)) {
        why = "expected an event after the frame number";
        return false;
    }
    std::string rest;
    // Finds surplus arguments by trying to read one more word. It uses up that word, so it must
    // come last in each condition, after the real arguments have been read.
    auto nothingLeft = [&] { return !(in >> rest); };
    if (verb == "move") {
        long x = -1, y = -1;
        if (!(in >> x >> y) || x < 0 || y < 0 || x > 65535 || y > 65535 || !nothingLeft()) {
            why = "move needs two coordinates 0..65535";
            return false;
        }
        out.event = {InputKind::MouseMove, static_cast<int>(x), static_cast<int>(y)};
    } else if (verb == "left" || verb == "right" || verb == "close") {
        if (!nothingLeft()) {
            why = verb + " takes no arguments";
            return false;
        }
        out.event.kind = verb == "left"    ? InputKind::LeftDown
                         : verb == "right" ? InputKind::RightDown
                                           : InputKind::Close;
    } else if (verb == "key") {
        std::string key;
        const InputKind* kind = nullptr;
        // The order matters: a word is read, then looked up, and only then is the rest checked.
        // Past this test kind is not null and can be dereferenced.
        if (!(in >> key) || (kind = KeyNamed(key)) == nullptr || !nothingLeft()) {
            why = "key takes one of " + KeyNames();
            return false;
        }
        out.event.kind = *kind;
    } else if (verb == "pad") {
        std::string what;
        in >> what;
        out.kind = ScriptedInput::Kind::Pad;
        out.text = what;
        // Case counts here too: "up" and "A" are taken, "Up" and "a" are not.
        constexpr const char* kHeld[] = {"up", "down", "left", "right", "none", "A", "B", "Start"};
        if (what == "stick") {
            if (!(in >> out.padX >> out.padY) || out.padX < -1 || out.padX > 1 || out.padY < -1 || out.padY > 1 ||
                !nothingLeft()) {
                why = "pad stick needs two values -1..1";
                return false;
            }
        } else if (std::find(std::begin(kHeld), std::end(kHeld), what) == std::end(kHeld) || !nothingLeft()) {
            why = "pad takes stick X Y, up, down, left, right, none, A, B or Start";
            return false;
        }
    } else if (verb == "answer") {
        std::string answer;
        if (!(in >> answer) || (answer != "yes" && answer != "no") || !nothingLeft()) {
            why = "answer takes yes or no";
            return false;
        }
        out.kind = ScriptedInput::Kind::Answer;
        out.answer = answer == "yes";
    } else if (verb == "text") {
        std::string text;
        // Skips the blanks after the verb and takes the rest of the line, inner and trailing
        // blanks included. Nothing after the verb is no error here: it gives an empty text.
        std::getline(in >> std::ws, text);
        out.kind = ScriptedInput::Kind::Text;
        out.text = Utf8ToSjis(text);
    } else if (verb == "file") {
        // The path stays as written: file names are UTF-8 on disk.
        std::string path;
        std::getline(in >> std::ws, path);
        if (path.empty()) {
            why = "file needs a path";
            return false;
        }
        out.kind = ScriptedInput::Kind::File;
        out.text = path;
    } else if (verb == "click" || verb == "expect") {
        std::string text;
        // Blanks at the end are cut, unlike in a text line, so that an unseen one does not become
        // part of what is looked for on the screen.
        std::getline(in >> std::ws, text);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        if (text.empty()) {
            why = verb + (verb == "click" ? " needs a button's label" : " needs a text");
            return false;
        }
        out.kind = verb == "click" ? ScriptedInput::Kind::Click : ScriptedInput::Kind::Expect;
        out.text = Utf8ToSjis(text);
    } else {
        why = "unknown event '" + ShortForMessage(verb) + "'";
        return false;
    }
    return true;
}

}  // namespace

InputScript ParseInputScript(std::istream& in) {
    InputScript script;
    std::string line;
    // Blank and comment lines count as well, so the number in a message is the one an editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // std::getline splits at '\n' only. Without this cut, a CRLF file would leave '\r' at the
        // end of texts, labels and paths, and its empty lines would not count as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Editors on Windows start a UTF-8 file with a byte order mark.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        const auto first = line.find_first_not_of(" \t");
        // A '#' starts a comment only as the first character after any indent; later in a line it
        // belongs to the text.
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptedInput input;
        input.line = number;
        std::string why;
        if (!parseLine(line, input, why)) {
            script.error = "line " + std::to_string(number) + ": " + why;
            script.inputs.clear();
            return script;
        }
        script.inputs.push_back(input);
    }
    return script;
}

}  // namespace zk
