/*
 * Turns a list of notes into the bytes of a Standard MIDI File, and reads such bytes back to
 * measure them. The writer gathers each track's messages at absolute ticks in whatever order is
 * handy; track() then sorts them, turns ticks into gaps and adds the chunk framing. The reader
 * shares no code with the writer and parses the chunks from the bytes alone.
 */
#include "midi.h"

#include <algorithm>
#include <map>

namespace artgen {

namespace {

// Takes 7-bit groups from the low end, then emits them in reverse, so the highest comes first and
// only the last byte has its top bit clear. 480 becomes 0x83 0x60.
void putVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) out.push_back(buf[--n]);
}

void putBig(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

struct Event {
    int tick;
    int order;  // note-offs before note-ons at the same tick, so repeated keys retrigger
    std::vector<uint8_t> data;
};

// No event may lie after endTick, or the unsigned gap before the end marker wraps. The sort is
// stable, so setup messages at tick 0 keep the order they were added in.
std::vector<uint8_t> track(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    int last = 0;
    for (const Event& e : events) {
        putVarLen(body, uint32_t(e.tick - last));
        body.insert(body.end(), e.data.begin(), e.data.end());
        last = e.tick;
    }
    // The end marker carries the remaining silence, so the track lasts until endTick even if its
    // last note stops sooner.
    putVarLen(body, uint32_t(endTick - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out{'M', 'T', 'r', 'k'};
    putBig(out, uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<uint8_t> Song::toSmf() const {
    std::vector<std::vector<uint8_t>> tracks;
    // Microseconds per beat: 120 bpm gives 500000, stored as 07 A1 20. A bpm of zero would divide
    // by zero.
    const uint32_t tempo = 60000000u / uint32_t(bpm);
    std::vector<Event> meta{{0, 0, {0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}},
                            {0, 0, {0xFF, 0x58, 0x04, uint8_t(beatsPerBar), 2, 24, 8}}};
    std::vector<uint8_t> title{0xFF, 0x03, uint8_t(name.size())};
    title.insert(title.end(), name.begin(), name.end());
    meta.push_back({0, 0, title});
    tracks.push_back(track(meta, endTick));
    for (const Voice& v : voices) {
        const auto ch = uint8_t(v.channel);
        std::vector<Event> events;
        // Channel 9, counted from zero, is General MIDI percussion, where the key picks the drum.
        if (v.channel != 9) events.push_back({0, 0, {uint8_t(0xC0 | ch), uint8_t(v.program)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 7, uint8_t(v.volume)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 10, uint8_t(v.pan)}});
        events.push_back({0, 0, {uint8_t(0xB0 | ch), 91, uint8_t(v.reverb)}});
        for (const Note& n : notes) {
            if (n.channel != v.channel || n.tick >= endTick) continue;
            // At least one tick long, because a note-off at its own note-on's tick would sort
            // before it and leave the note sounding. With endTick 1920, a note at 1900 of length
            // 100 ends at 1920.
            const int off = std::min(n.tick + std::max(1, n.length), endTick);
            // Velocity stays above 0, since a note-on with velocity 0 means note-off.
            events.push_back(
                {n.tick, 2, {uint8_t(0x90 | ch), uint8_t(n.key), uint8_t(std::clamp(n.velocity, 1, 127))}});
            events.push_back({off, 1, {uint8_t(0x80 | ch), uint8_t(n.key), 0}});
        }
        tracks.push_back(track(std::move(events), endTick));
    }
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    putBig(out, uint32_t(tracks.size()), 2);
    putBig(out, kTicksPerBeat, 2);
    for (const auto& t : tracks) out.insert(out.end(), t.begin(), t.end());
    return out;
}

std::optional<SmfSummary> summariseSmf(std::span<const uint8_t> b) {
    auto big = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | b[at + size_t(i)];
        return v;
    };
    if (b.size() < 14 || big(0, 4) != 0x4D546864 || big(4, 4) != 6) return std::nullopt;
    const uint32_t tracks = big(10, 2), division = big(12, 2);
    // A set top bit means SMPTE time rather than ticks per beat.
    if (division == 0 || (division & 0x8000)) return std::nullopt;
    SmfSummary s;
    // Tempo changes from all tracks land in this one map; 500000 is the standard's default until
    // one is read.
    std::map<uint32_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per beat
    uint32_t lastTick = 0, firstNoteTick = UINT32_MAX;
    size_t at = 14;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || big(at, 4) != 0x4D54726B) return std::nullopt;
        const size_t end = at + 8 + big(at + 4, 4);
        if (end > b.size()) return std::nullopt;
        at += 8;
        uint32_t tick = 0;
        uint8_t status = 0;
        std::map<int, int> open;  // channel * 128 + key -> count
        while (at < end) {
            uint32_t delta = 0;
            for (int i = 0; i < 4 && at < end; ++i) {
                const uint8_t c = b[at++];
                delta = delta << 7 | (c & 0x7F);
                if (!(c & 0x80)) break;
            }
            tick += delta;
            if (at >= end) return std::nullopt;
            // Running status: a byte without the top bit is already data, and the previous status
            // applies again.
            if (b[at] & 0x80) status = b[at++];
            if (status == 0xFF) {
                if (at + 2 > end) return std::nullopt;
                const uint8_t type = b[at];
                const uint32_t len = b[at + 1];
                if (type == 0x51 && len == 3) tempos[tick] = big(at + 2, 3);
                at += 2 + len;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                at += 1 + b[at];
                continue;
            }
            const int kind = status & 0xF0, ch = status & 0x0F;
            const int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (at + size_t(size) > end) return std::nullopt;
            if (kind == 0xC0) ++s.programChanges;
            // Counting per key lets the same key overlap itself; a note-off with nothing open is
            // ignored.
            if (kind == 0x90 && b[at + 1] > 0)
                ++s.notes, ++open[ch * 128 + b[at]], firstNoteTick = std::min(firstNoteTick, tick);
            if (kind == 0x80 || (kind == 0x90 && b[at + 1] == 0))
                if (open[ch * 128 + b[at]] > 0) --open[ch * 128 + b[at]];
            at += size_t(size);
        }
        for (const auto& [key, count] : open) s.unmatchedNotes += count;
        lastTick = std::max(lastTick, tick);
    }
    // Ticks to seconds through the tempo map.
    auto seconds = [&](uint32_t until) {
        // Adds up the stretches between tempo changes in tick order. At 480 ticks per beat, 500000
        // changing to 250000 at tick 480 puts tick 960 at 0.5 + 0.25 = 0.75 seconds.
        double total = 0;
        uint32_t from = 0, tempo = 500000;
        for (const auto& [tick, t] : tempos) {
            if (tick >= until) break;
            total += double(tick - from) / division * tempo / 1e6;
            from = tick, tempo = t;
        }
        return total + double(until - from) / division * tempo / 1e6;
    };
    s.seconds = seconds(lastTick);
    s.firstNoteSeconds = s.notes ? seconds(firstNoteTick) : 0;
    return s;
}

}  // namespace artgen
