// webdata: the browser build's data, made from the game's own files (scripts/build-web.sh).
//
//   webdata length FILE.mid               prints the piece's length in seconds: where it loops
//   webdata cut IN.wav SECONDS OUT.wav    keeps the first SECONDS of a wave file (a rendering of
//                                         a piece cut where it loops)
//   webdata pack OUT ROOT FILE...         packs the files (paths relative to ROOT) into one
//                                         gzipped file for the page (page/pre.js reads it)
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "midi.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

uint32_t little(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void putLittle(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

void appendLittle(Bytes& b, uint32_t v) {
    b.resize(b.size() + 4);
    putLittle(b, b.size() - 4, v);
}

int fail(const std::string& why) {
    std::fprintf(stderr, "webdata: %s\n", why.c_str());
    return 1;
}

int length(const std::string& path) {
    const std::optional<Bytes> bytes = readFile(path);
    if (!bytes) return fail("cannot read " + path);
    const std::optional<artgen::SmfSummary> piece = artgen::summariseSmf(*bytes);
    if (!piece) return fail(path + " is no MIDI file");
    std::printf("%.6f\n", piece->seconds);
    return 0;
}

// A PCM wave file's data chunk, cut to a whole number of frames.
int cut(const std::string& in, double seconds, const std::string& out) {
    std::optional<Bytes> wave = readFile(in);
    if (!wave || wave->size() < 12 || little(*wave, 0) != 0x46464952 || little(*wave, 8) != 0x45564157)
        return fail(in + " is no wave file");
    uint32_t frameBytes = 0, rate = 0;
    for (size_t at = 12; at + 8 <= wave->size();) {
        const uint32_t id = little(*wave, at), size = little(*wave, at + 4);
        if (id == 0x20746D66 && size >= 16) {  // "fmt "
            rate = little(*wave, at + 12);
            frameBytes = uint32_t((*wave)[at + 20]) | uint32_t((*wave)[at + 21]) << 8;
        } else if (id == 0x61746164 && frameBytes > 0) {  // "data"
            const uint64_t kept = uint64_t(std::llround(seconds * rate)) * frameBytes;
            if (kept > size || at + 8 + kept > wave->size())
                return fail(in + " is shorter than " + std::to_string(seconds) + " s");
            putLittle(*wave, at + 4, uint32_t(kept));
            wave->resize(at + 8 + kept);
            putLittle(*wave, 4, uint32_t(wave->size() - 8));
            return writeFile(out, *wave) ? 0 : fail("cannot write " + out);
        }
        at += 8 + size + (size & 1);
    }
    return fail(in + " has no sound data");
}

int pack(const std::string& out, const std::filesystem::path& root, int count, char** files) {
    Bytes packed;
    for (int i = 0; i < count; ++i) {
        const std::string name = files[i];
        const std::optional<Bytes> bytes = readFile((root / name).string());
        if (!bytes) return fail("cannot read " + (root / name).string());
        appendLittle(packed, uint32_t(name.size()));
        packed.insert(packed.end(), name.begin(), name.end());
        appendLittle(packed, uint32_t(bytes->size()));
        packed.insert(packed.end(), bytes->begin(), bytes->end());
    }
    // gzip's own format, which the browser's DecompressionStream reads.
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return fail("zlib");
    Bytes zipped(deflateBound(&z, uLong(packed.size())));
    z.next_in = packed.data();
    z.avail_in = uInt(packed.size());
    z.next_out = zipped.data();
    z.avail_out = uInt(zipped.size());
    const int done = deflate(&z, Z_FINISH);
    zipped.resize(z.total_out);
    deflateEnd(&z);
    if (done != Z_STREAM_END) return fail("zlib could not pack the files");
    return writeFile(out, zipped) ? 0 : fail("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "length" && argc == 3) return length(argv[2]);
    if (command == "cut" && argc == 5) return cut(argv[2], std::atof(argv[3]), argv[4]);
    if (command == "pack" && argc >= 4) return pack(argv[2], argv[3], argc - 4, argv + 4);
    std::fprintf(stderr,
                 "usage: webdata length FILE.mid\n"
                 "       webdata cut IN.wav SECONDS OUT.wav\n"
                 "       webdata pack OUT ROOT FILE...\n");
    return 2;
}
