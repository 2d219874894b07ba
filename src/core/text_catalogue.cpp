/*
 * Turns the UTF-8 text of a PO file into a table of Shift-JIS texts. PoReader gathers one entry at
 * a time and hands it to a callback once the next entry begins or the input ends;
 * TextCatalogue::read supplies that callback, which converts and stores the entry. Context and key
 * share one joined string as the table's key, so storing, looking up and listing must agree on its
 * form. A failure in parsing or storing leaves the catalogue empty.
 */
#include "core/text_catalogue.h"

#include <optional>

#include "core/sjis.h"

namespace zk {
namespace {

constexpr char kContextEnd = '\x04';

std::string JoinedKey(std::string_view context, std::string_view key) {
    std::string joined(context);
    joined += kContextEnd;
    joined += key;
    return joined;
}

// One entry as the file spells it, in UTF-8.
struct PoEntry {
    int line = 0;  // where its msgctxt or msgid stands
    // The optionals keep a missing field apart from an empty one: an empty msgid marks the header,
    // an empty msgstr an untranslated entry.
    std::optional<std::string> context;
    std::optional<std::string> id;
    std::optional<std::string> text;
    bool fuzzy = false;
};

// Reads a PO file line by line into entries, and stops at the first line it cannot read.
class PoReader {
public:
    explicit PoReader(std::string_view po) : rest_(po) {}

    // Calls take for every complete entry; false with error set when a line does not parse or
    // take refuses an entry.
    template <typename Take>
    bool run(Take take, std::string& error) {
        while (!rest_.empty()) {
            const size_t end = rest_.find('\n');
            std::string_view line = rest_.substr(0, end);
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            ++line_;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!readLine(line, take)) break;
        }
        // No later entry follows to push the last one out of startEntry, so it is checked and
        // handed on here.
        if (error_.empty() && entry_.id && !entry_.text) fail("msgid without msgstr");
        if (error_.empty() && entry_.id && !take(entry_)) fail(refusal_);
        if (error_.empty()) return true;
        error = error_;
        return false;
    }

    // Why take refused the entry it was given.
    void refuse(std::string why) { refusal_ = std::move(why); }

private:
    template <typename Take>
    bool readLine(std::string_view line, Take& take) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) return true;
        line.remove_prefix(first);
        if (line[0] == '#') {
            // The flag stands before the entry it belongs to, so it closes the previous one. Other
            // comments leave the entry and its open field alone.
            if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos)
                startEntry(take).fuzzy = true;
            // startEntry returns an entry even when it fails, so only error_ tells.
            return error_.empty();
        }
        if (line[0] == '"') return appendTo(field_, line);
        const size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view() : line.substr(space);
        if (keyword == "msgctxt") {
            PoEntry& entry = startEntry(take);
            if (entry.context || entry.id) return fail("msgctxt in the middle of an entry");
            entry.line = line_;
            return openField(entry.context, value);
        }
        if (keyword == "msgid") {
            // After a msgctxt the msgid joins the entry already open; otherwise it begins one, or
            // fills the one a fuzzy flag began.
            PoEntry& entry = entry_.context && !entry_.id ? entry_ : startEntry(take);
            if (entry.id) return fail("a second msgid in one entry");
            if (!entry.context) entry.line = line_;
            return openField(entry.id, value);
        }
        if (keyword == "msgstr") {
            if (!entry_.id || entry_.text) return fail("msgstr without its msgid");
            return openField(entry_.text, value);
        }
        if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[") return fail("plural forms are not used");
        return fail("not a PO line");
    }

    // The entry that a new msgctxt, msgid or flag begins: the one read so far is handed on.
    template <typename Take>
    PoEntry& startEntry(Take& take) {
        // Only an entry with its msgstr is handed on and reset. One that holds just a flag or a
        // context is returned as it is, so the next lines add to it.
        if (entry_.text) {
            if (!take(entry_)) fail(refusal_);
            entry_ = PoEntry{};
        } else if (entry_.id) {
            fail("msgid without msgstr");
        }
        // field_ points into entry_, whose strings the reset destroys; null also makes a stray
        // quoted line fail.
        field_ = nullptr;
        return entry_;
    }

    bool openField(std::optional<std::string>& field, std::string_view value) {
        field.emplace();
        field_ = &*field;
        return appendTo(field_, value);
    }

    // A quoted string, which continues the field begun last.
    bool appendTo(std::string* field, std::string_view line) {
        if (field == nullptr) return fail("a string outside an entry");
        const size_t open = line.find_first_not_of(" \t");
        if (open == std::string_view::npos || line[open] != '"') return fail("a string must stand in double quotes");
        size_t i = open + 1;
        for (; i < line.size() && line[i] != '"'; ++i) {
            // Scanning byte by byte is sound in UTF-8, where no byte of a multi-byte character
            // equals a quote or a backslash.
            if (line[i] != '\\') {
                *field += line[i];
                continue;
            }
            // A backslash at the line's end leaves i at line.size(), which the closing quote check
            // below reports.
            if (++i == line.size()) break;
            switch (line[i]) {
            case 'n': *field += '\n'; break;
            case 't': *field += '\t'; break;
            case '"': *field += '"'; break;
            case '\\': *field += '\\'; break;
            default: return fail("an escape PO files do not know");
            }
        }
        if (i >= line.size()) return fail("a string without its closing quote");
        if (line.find_first_not_of(" \t", i + 1) != std::string_view::npos) return fail("text after a string");
        return true;
    }

    bool fail(std::string_view why) {
        // The first failure stays. A msgid after an unfinished entry sets "msgid without msgstr"
        // in startEntry, and the "a second msgid" that readLine then reports must not replace it.
        if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + std::string(why);
        return false;
    }

    std::string_view rest_;
    int line_ = 0;
    PoEntry entry_;
    std::string* field_ = nullptr;
    std::string error_;
    std::string refusal_;
};

// The value of one header field ("Language: en\n").
std::string HeaderField(std::string_view header, std::string_view name) {
    for (size_t at = 0; at < header.size();) {
        // A last line without a newline ends at the header's end.
        const size_t end = std::min(header.find('\n', at), header.size());
        const std::string_view line = header.substr(at, end - at);
        // The colon must follow at once, so "Language" does not match "Language-Team: x".
        if (line.substr(0, name.size()) == name && line.substr(name.size(), 1) == ":") {
            const std::string_view value = line.substr(name.size() + 1);
            const size_t first = value.find_first_not_of(' ');
            return first == std::string_view::npos ? std::string() : std::string(value.substr(first));
        }
        at = end + 1;
    }
    return {};
}

}  // namespace

bool TextCatalogue::read(std::string_view po, std::string& error) {
    clear();
    PoReader reader(po);
    std::string language;
    // The reader hands over only entries with both id and text, so both are dereferenced
    // unchecked. Before returning false, this must call refuse, whose reason becomes the error.
    const auto take = [&](const PoEntry& entry) {
        if (entry.id->empty()) {
            language = HeaderField(*entry.text, "Language");
            return true;
        }
        // Skipped entries are not stored, so lookup falls back to the key for them; nor are they
        // checked for Shift-JIS or for duplicates.
        if (entry.fuzzy || entry.text->empty()) return true;
        std::string key, text;
        const std::string joined = entry.context ? JoinedKey(*entry.context, *entry.id) : *entry.id;
        if (!Utf8ToSjisExact(joined, key) || !Utf8ToSjisExact(*entry.text, text)) {
            reader.refuse("a character without a Shift-JIS code in the entry of line " + std::to_string(entry.line));
            return false;
        }
        // The context is part of the key, so the same msgid may stand under two contexts but not
        // twice under one.
        if (!entries_.emplace(std::move(key), std::move(text)).second) {
            reader.refuse("the entry of line " + std::to_string(entry.line) + " is in the file twice");
            return false;
        }
        return true;
    };
    if (!reader.run(take, error)) {
        // Entries before the failing one are already stored and must go too.
        clear();
        return false;
    }
    language_ = language;
    return true;
}

void TextCatalogue::clear() {
    entries_.clear();
    language_.clear();
}

std::string_view TextCatalogue::lookup(std::string_view key, std::string_view context) const {
    // A miss gives back the caller's own key, so the result lives only as long as that key, or,
    // when found, as the stored entry. A miss under a context is not tried again without it.
    if (entries_.empty() || key.empty()) return key;
    const auto found = context.empty() ? entries_.find(key) : entries_.find(JoinedKey(context, key));
    return found == entries_.end() ? key : std::string_view(found->second);
}

void TextCatalogue::forEachKey(const std::function<void(std::string_view, std::string_view)>& visit) const {
    for (const auto& [joined, text] : entries_) {
        // Shift-JIS trail bytes start at 0x40, so this search cannot hit the middle of a
        // character. The views passed to visit point into the table, which visit must not change.
        const size_t end = joined.find(kContextEnd);
        if (end == std::string::npos)
            visit({}, joined);
        else
            visit(std::string_view(joined).substr(0, end), std::string_view(joined).substr(end + 1));
    }
}

}  // namespace zk
