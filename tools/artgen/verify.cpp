/*
 * Reads one asset's bytes through a decoder or summary and compares the outcome with fixed limits
 * or a picture spec, adding a phrase for each mismatch. Bytes that cannot be read yield one phrase
 * at once, as nothing further can be measured. The checks share no state, so they can run in any
 * order. The last two functions touch no bytes and turn a picture spec into text.
 */
#include "verify.h"

#include <cstdlib>

#include "bmp.h"
#include "midi.h"
#include "synth.h"

namespace artgen {

std::vector<std::string> checkPicture(const PictureSpec& spec, std::span<const uint8_t> bytes) {
    const auto pic = decodeBmp(bytes);
    if (!pic) return {"not an uncompressed 8-bit BMP"};
    std::vector<std::string> problems;
    if (pic->width != spec.width || pic->height != spec.height)
        problems.push_back("is " + std::to_string(pic->width) + " x " + std::to_string(pic->height) + ", should be " +
                           std::to_string(spec.width) + " x " + std::to_string(spec.height));
    // Index 0 counts as transparent in the cell test below, so its colour is exempt and the search
    // starts at 1.
    for (size_t i = 1; i < pic->palette.size(); ++i)
        if (pic->palette[i] == kClear)
            problems.push_back("palette entry " + std::to_string(i) + " is black, which only transparency may be");
    // The cell loop applies the spec's coordinates to the decoded pixels, so a picture of another
    // size could be read past its end. A palette problem also ends the check here.
    if (!problems.empty()) return problems;
    for (const Cell& c : spec.cells) {
        int visible = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) visible += pic->index[size_t(y) * pic->width + x] != 0;
        if (visible == 0)
            problems.push_back(c.what + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is empty");
    }
    return problems;
}

std::vector<std::string> checkMusic(std::span<const uint8_t> bytes) {
    const auto s = summariseSmf(bytes);
    if (!s) return {"not a Standard MIDI File"};
    std::vector<std::string> problems;
    if (s->seconds < kMinMusicSeconds)
        problems.push_back("lasts " + std::to_string(int(s->seconds)) + " s, under a minute");
    if (s->notes < 100) problems.push_back("has only " + std::to_string(s->notes) + " notes");
    // It loops by starting again: any silence before the first note would be a gap at every seam.
    if (s->firstNoteSeconds > 0.05) problems.push_back("starts with silence");
    if (s->unmatchedNotes > 0) problems.push_back(std::to_string(s->unmatchedNotes) + " notes are never released");
    if (s->programChanges == 0) problems.push_back("chooses no instrument");
    return problems;
}

std::vector<std::string> checkSound(std::span<const uint8_t> bytes) {
    const auto w = summariseWav(bytes);
    if (!w) return {"not a PCM wave file"};
    std::vector<std::string> problems;
    // A wrong format is reported alone, because the peak and end limits below are in 16-bit sample
    // units.
    if (w->channels != 1 || w->bitsPerSample != 16 || w->sampleRate != kSampleRate)
        return {"is " + std::to_string(w->channels) + " channels, " + std::to_string(w->bitsPerSample) + " bits, " +
                std::to_string(w->sampleRate) + " Hz; should be mono 16-bit " + std::to_string(kSampleRate) + " Hz"};
    if (w->seconds < 0.03 || w->seconds > 4) problems.push_back("lasts " + std::to_string(w->seconds) + " s");
    // Full scale is 32767, so this asks for a peak of about 9 percent of it.
    if (w->peak < 3000) problems.push_back("is nearly silent");
    // A sample far from zero at either end would click when the effect starts or stops.
    if (std::abs(w->firstSample) > 64 || std::abs(w->lastSample) > 64)
        problems.push_back("does not start and end at rest");
    return problems;
}

std::string describe(const PictureSpec& spec) {
    return std::to_string(spec.width) + " x " + std::to_string(spec.height) + ", " + std::to_string(spec.cells.size()) +
           (spec.cells.size() == 1 ? " cell" : " cells");
}

std::vector<std::string> layout(const PictureSpec& spec) {
    std::vector<std::string> lines;
    // Drops the last word: "sword pose 7" becomes "sword pose". A name without a space is kept
    // whole.
    auto family = [](const std::string& what) { return what.substr(0, what.find_last_of(' ')); };
    for (size_t i = 0; i < spec.cells.size();) {
        size_t j = i + 1;
        while (j < spec.cells.size() && family(spec.cells[j].what) == family(spec.cells[i].what)) ++j;
        const Cell& c = spec.cells[i];
        // The range counts cells from the start of the run and ignores the numbers in their names:
        // i = 8 and j = 12 print "0..3". Size and position are those of the first cell.
        lines.push_back(family(c.what) + " 0.." + std::to_string(j - i - 1) + ": " + std::to_string(c.w) + " x " +
                        std::to_string(c.h) + " from (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        i = j;
    }
    return lines;
}

}  // namespace artgen
