// sjislit: writes the copy of a C++ source that the compiler builds, with the narrow literals'
// text spelled as Shift-JIS bytes (see literals.h), and a #line that names the original, so
// that diagnostics, debuggers and sanitizers point at the file people edit.
//   sjislit SOURCE COPY
// With --list it prints the game's texts instead, the narrow literals of the sources that hold
// characters outside ASCII, one a line as "FILE:LINE: TEXT" with TEXT quoted and escaped as a
// PO file writes it: the keys of the language catalogues.
//   sjislit --list SOURCE...
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "literals.h"

namespace {

// Code page 932 as the C library's converter has it: the table the game's font is built from.
class CodePage932 {
public:
    CodePage932() : cd_(iconv_open("CP932", "UTF-32LE")) {}
    ~CodePage932() {
        if (ok()) iconv_close(cd_);
    }
    CodePage932(const CodePage932&) = delete;
    CodePage932& operator=(const CodePage932&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> operator()(char32_t c) const {
        char in[4] = {static_cast<char>(c), static_cast<char>(c >> 8), static_cast<char>(c >> 16),
                      static_cast<char>(c >> 24)};
        char out[4] = {};
        char* ip = in;
        char* op = out;
        size_t il = sizeof in, ol = sizeof out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return std::nullopt;
        return std::string(out, sizeof out - ol);
    }

private:
    iconv_t cd_;
};

std::string QuotedPath(const std::string& path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

bool ReadSource(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sjislit: cannot read %s\n", path.c_str());
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string PoQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

int ListTexts(int count, char** sources) {
    for (int i = 0; i < count; ++i) {
        std::string text;
        if (!ReadSource(sources[i], text)) return 1;
        for (const sjislit::Literal& literal : sjislit::ListTextLiterals(text))
            std::printf("%s:%d: %s\n", sources[i], literal.line, PoQuoted(literal.text).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--list") return ListTexts(argc - 2, argv + 2);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sjislit SOURCE COPY\n       sjislit --list SOURCE...\n");
        return 2;
    }
    const std::string source = argv[1], copy = argv[2];
    std::string text;
    if (!ReadSource(source, text)) return 1;
    const CodePage932 codePage;
    if (!codePage.ok()) {
        std::perror("sjislit: iconv_open CP932");
        return 1;
    }
    const sjislit::Rewrite rewrite = sjislit::RewriteLiterals(text, std::cref(codePage));
    if (rewrite.error) {
        const sjislit::RewriteError& e = *rewrite.error;
        if (e.character == 0) {
            std::fprintf(stderr, "%s:%d: error: a string literal holds bytes that are no UTF-8\n", source.c_str(),
                         e.line);
        } else {
            std::fprintf(stderr, "%s:%d: error: U+%04X '%s' in a string literal has no Shift-JIS code\n",
                         source.c_str(), e.line, static_cast<unsigned>(e.character),
                         sjislit::Utf8Of(e.character).c_str());
        }
        return 1;
    }
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << "#line 1 " << QuotedPath(source) << '\n' << rewrite.text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "sjislit: cannot write %s\n", copy.c_str());
        std::remove(copy.c_str());
        return 1;
    }
    return 0;
}
