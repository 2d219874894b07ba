/*
 * Turns a list of chords, one scale degree per bar, into timed notes appended to a shared song.
 * The part writers think in scale degrees, convert them to MIDI keys through the scale and send
 * them to one helper that varies and clamps them, while copying a passage bypasses that helper.
 * Melody and counter line also lean on a search for the closest chord tone. The parts share one
 * random generator, so the order of calls decides the result: adding a note or moving a part
 * changes the random values that later parts receive. Notes are stored in the order written, not
 * in time order.
 */
#include "compose.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Plain integer division rounds towards zero, so negative degrees are rounded down by hand to keep
// the step index within 0..n-1. With seven steps, degree -1 gives octave -1 and index 6, the
// seventh step below the tonic, while -7 gives octave -1 and index 0.
int Scale::key(int degree) const {
    const int n = int(steps.size());
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return tonic + 12 * octave + steps[size_t(degree - octave * n)];
}

// These scales have seven steps. The composer's octave moves of 7 degrees rely on that; with
// another count, 7 degrees would no longer be 12 semitones.
Scale majorScale(int t) { return {t, {0, 2, 4, 5, 7, 9, 11}}; }
Scale minorScale(int t) { return {t, {0, 2, 3, 5, 7, 8, 10}}; }
Scale harmonicMinorScale(int t) { return {t, {0, 2, 3, 5, 7, 8, 11}}; }
Scale dorianScale(int t) { return {t, {0, 2, 3, 5, 7, 9, 10}}; }
Scale mixolydianScale(int t) { return {t, {0, 2, 4, 5, 7, 9, 10}}; }
Scale phrygianDominantScale(int t) { return {t, {0, 1, 4, 5, 7, 8, 10}}; }

void Composer::note(int tick, int length, int channel, int key, int velocity) {
    // A touch of life: velocities wander a little, deterministically.
    const int v = std::clamp(velocity + rng_.range(-6, 6), 1, 127);
    // Velocity stays at 1 or above because MIDI reads a note-on with velocity 0 as a note-off.
    song_.notes.push_back({tick, length, channel, std::clamp(key, 0, 127), v});
}

// Tries the three chord tones in seven octaves around degree 0. Candidates come in rising order
// and a tie does not replace the first, so the lower tone wins: degree 3 over chord 0 lies between
// 2 and 4 and becomes 2.
int Composer::nearestChordTone(int degree, int chord) const {
    int best = degree, bestDist = 99;
    for (int octave = -3; octave <= 3; ++octave)
        for (const int tone : scale_.triad(chord)) {
            const int d = tone + 7 * octave;
            if (std::abs(d - degree) < bestDist) best = d, bestDist = std::abs(d - degree);
        }
    return best;
}

std::vector<Note> Composer::melody(int channel, const std::vector<int>& chords, int startBar,
                                   const std::vector<std::vector<double>>& rhythms, int low, int high, int velocity) {
    // Kept as an index, not an iterator, because appending notes can reallocate the vector.
    const size_t first = song_.notes.size();
    const int beat = Song::kTicksPerBeat;
    // The line starts on the chord tone nearest the middle of its range, so the chord list must
    // not be empty.
    int degree = nearestChordTone((low + high) / 2, chords.front());
    int direction = 1;
    for (size_t b = 0; b < chords.size(); ++b) {
        const int chord = chords[b];
        const bool cadence = b % 4 == 3;
        // The last rhythm is reserved for the cadence bars and the others are drawn at random, so
        // at least two rhythms are needed.
        const std::vector<double>& rhythm =
            cadence ? rhythms.back() : rhythms[size_t(rng_.range(0, int(rhythms.size()) - 2))];
        double at = 0;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            const bool strong = std::fmod(at, 2.0) < 1e-6 || (song_.beatsPerBar == 3 && at < 1e-6);
            if (i > 0 || b > 0) {
                // Move by step, sometimes by a leap of a third, turning at the edges of the range.
                if (rng_.chance(0.25)) direction = -direction;
                degree += direction * (rng_.chance(0.2) ? 2 : 1);
                if (degree > high) degree = high - 1, direction = -1;
                if (degree < low) degree = low + 1, direction = 1;
            }
            // Clamping comes after the snap, so the range wins over the chord: with low at 1,
            // degree 1 over chord 0 snaps to 0 and is put back to 1.
            if (strong || (cadence && i + 1 == rhythm.size()))
                degree = std::clamp(nearestChordTone(degree, chord), low, high);
            const int tick = barTick(startBar + int(b)) + int(at * beat);
            // Ordinary notes sound for 92 percent of their time, which leaves a small gap; cadence
            // notes are held in full.
            const int length = int(rhythm[i] * beat * (cadence ? 1.0 : 0.92));
            note(tick, length, channel, scale_.key(degree), velocity + (strong ? 8 : 0));
            at += rhythm[i];
        }
    }
    return {song_.notes.begin() + long(first), song_.notes.end()};
}

// The copies keep their varied velocities and draw nothing from the generator, so the repeat
// sounds identical. The argument must not be the song's own note list, since appending could
// reallocate it during the loop.
void Composer::repeat(const std::vector<Note>& notes, int fromBar, int toBar) {
    const int shift = barTick(toBar) - barTick(fromBar);
    for (Note n : notes) {
        n.tick += shift;
        song_.notes.push_back(n);
    }
}

void Composer::counterLine(int channel, const std::vector<int>& chords, int startBar, int octaveDegree, int velocity) {
    const int beat = Song::kTicksPerBeat, perBar = song_.beatsPerBar;
    int degree = octaveDegree;
    for (size_t b = 0; b < chords.size(); ++b) {
        const int halves = perBar == 3 ? 1 : 2;
        for (int h = 0; h < halves; ++h) {
            // Leaning one degree up in the first half and down in the second before snapping keeps
            // the line moving near its register. The clamp then holds it between 3 below and 4
            // above the starting degree.
            degree = nearestChordTone(degree + (h ? -1 : 1), chords[b]);
            degree = std::clamp(degree, octaveDegree - 3, octaveDegree + 4);
            const int len = perBar * beat / halves;
            note(barTick(startBar + int(b)) + h * len, len - 20, channel, scale_.key(degree), velocity);
        }
    }
}

void Composer::bass(int channel, const std::vector<int>& chords, int startBar, BassStyle style, int velocity) {
    const int beat = Song::kTicksPerBeat, perBar = song_.beatsPerBar;
    for (size_t b = 0; b < chords.size(); ++b) {
        // Going 14 degrees down is two octaves: with a tonic of 60 in major, chord 0 gives root 36
        // and fifth 43.
        const int root = scale_.key(chords[b] - 14), fifth = scale_.key(chords[b] + 4 - 14);
        const int bar = barTick(startBar + int(b));
        switch (style) {
        case BassStyle::Roots: note(bar, perBar * beat - 30, channel, root, velocity); break;
        case BassStyle::Pulse:
            for (int e = 0; e < perBar * 2; ++e)
                note(bar + e * beat / 2, beat / 2 - 30, channel, root, velocity - (e % 2) * 10);
            break;
        case BassStyle::Octaves:
            for (int e = 0; e < perBar * 2; ++e)
                note(bar + e * beat / 2, beat / 2 - 30, channel, root + (e % 2) * 12, velocity);
            break;
        case BassStyle::Waltz:
            note(bar, beat - 20, channel, root, velocity);
            note(bar + beat, beat - 20, channel, fifth, velocity - 15);
            note(bar + 2 * beat, beat - 20, channel, fifth, velocity - 15);
            break;
        case BassStyle::Walking: {
            // Root, chord tones, then a step leading into the next bar's root.
            const int next = scale_.key(chords[(b + 1) % chords.size()] - 14);
            // The fourth tone lies a semitone from the next root, below it when that root is
            // higher than the fifth and above it otherwise. Bars of three beats stop at the fifth
            // and do not reach it. After the last bar the next root wraps to the first chord,
            // which suits a looped progression.
            const int tones[4] = {root, scale_.key(chords[b] + 2 - 14), fifth, next + (next > fifth ? -1 : 1)};
            for (int q = 0; q < perBar; ++q)
                note(bar + q * beat, beat - 40, channel, tones[q % 4], velocity - (q ? 8 : 0));
            break;
        }
        }
    }
}

void Composer::accompany(int channel, const std::vector<int>& chords, int startBar, AccompStyle style, int octaveDegree,
                         int velocity) {
    const int beat = Song::kTicksPerBeat, perBar = song_.beatsPerBar;
    for (size_t b = 0; b < chords.size(); ++b) {
        const int bar = barTick(startBar + int(b));
        // Close voicing of the chord near the given register.
        std::vector<int> keys;
        // Tones are moved by octaves into the seven degrees from octaveDegree up. With
        // octaveDegree 0, chord 4 has tones 4, 6 and 8, and 8 becomes 1, so the voicing is 1, 4,
        // 6.
        for (const int tone : scale_.triad(chords[b])) {
            int d = tone;
            while (d < octaveDegree) d += 7;
            while (d >= octaveDegree + 7) d -= 7;
            keys.push_back(scale_.key(d));
        }
        // The patterns below take index 0 as the lowest key and 2 as the highest, which the
        // folding above does not guarantee.
        std::sort(keys.begin(), keys.end());
        switch (style) {
        case AccompStyle::Pad:
            for (const int k : keys) note(bar, perBar * beat - 10, channel, k, velocity);
            break;
        case AccompStyle::Arpeggio: {
            const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int e = 0; e < perBar * 2; ++e)
                note(bar + e * beat / 2, beat / 2 + 60, channel, keys[size_t(order[e % 8])] + (e % 8 == 5 ? 12 : 0),
                     velocity);
            break;
        }
        case AccompStyle::Broken: {
            const int order[4] = {0, 2, 1, 2};
            for (int s = 0; s < perBar * 4; ++s)
                note(bar + s * beat / 4, beat / 4, channel, keys[size_t(order[s % 4])] + (s % 8 >= 4 ? 12 : 0),
                     velocity - (s % 4 ? 8 : 0));
            break;
        }
        case AccompStyle::Stabs:
            for (int q = 0; q < perBar; ++q)
                for (const int k : keys) note(bar + q * beat + beat / 2, beat / 4, channel, k, velocity);
            break;
        case AccompStyle::Ostinato:
            for (int e = 0; e < perBar * 2; ++e)
                note(bar + e * beat / 2, beat / 3, channel, e % 4 == 2 ? keys[2] : keys[0],
                     velocity + (e % 4 == 0 ? 10 : 0));
            break;
        case AccompStyle::WaltzChords:
            // Starting at 1 leaves the first beat to the bass.
            for (int q = 1; q < perBar; ++q)
                for (const int k : keys) note(bar + q * beat, beat - 60, channel, k, velocity);
            break;
        }
    }
}

void Composer::drums(int bars, int startBar, DrumStyle style, int velocity) {
    if (style == DrumStyle::None) return;
    constexpr int kKick = 36, kSnare = 38, kHat = 42, kOpenHat = 46, kCrash = 49, kTom = 45, kLowTom = 41, kShaker = 70,
                  kTambourine = 54;
    // In three-beat bars steps is 12, so the sixteen-character patterns are cut after their
    // twelfth character.
    const int step = Song::kTicksPerBeat / 4, steps = song_.beatsPerBar * 4;
    // One bar of sixteenths per instrument: 'x' loud, 'o' soft.
    struct Line {
        int key;
        const char* pattern;
    };
    std::vector<Line> groove;
    switch (style) {
    case DrumStyle::Shaker: groove = {{kShaker, "x.o.x.o.x.o.x.o."}, {kTambourine, "....x.......x..."}}; break;
    case DrumStyle::March: groove = {{kKick, "x.......x......."}, {kSnare, "....x.ox....x.oo"}}; break;
    case DrumStyle::Rock:
        groove = {{kKick, "x.....x.x......."}, {kSnare, "....x.......x..."}, {kHat, "x.x.x.x.x.x.x.x."}};
        break;
    case DrumStyle::Driving:
        groove = {{kKick, "x..x..x.x..x..x."},
                  {kSnare, "....x.......x..o"},
                  {kHat, "xoxoxoxoxoxoxoxo"},
                  {kOpenHat, "..............x."}};
        break;
    case DrumStyle::Taiko:
        groove = {{kLowTom, "x..x..x.x...x.x."}, {kTom, "....o.......o..."}, {kKick, "x.......x......."}};
        break;
    case DrumStyle::None: break;
    }
    for (int b = 0; b < bars; ++b) {
        const int bar = barTick(startBar + b);
        // In the last bar the groove stops halfway and the fill takes over, growing louder with s.
        // The shaker style has neither fill nor crash.
        const bool fill = b == bars - 1 && style != DrumStyle::Shaker;
        for (const Line& line : groove)
            for (int s = 0; s < steps; ++s) {
                if (fill && s >= steps / 2) break;
                const char c = line.pattern[s % 16];
                // Channels count from 0 here, so 9 is the MIDI percussion channel 10.
                if (c != '.') note(bar + s * step, step, 9, line.key, c == 'x' ? velocity : velocity - 25);
            }
        if (fill)
            for (int s = steps / 2; s < steps; ++s)
                note(bar + s * step, step, 9, s % 4 < 2 ? kSnare : kTom - (s - steps / 2) / 2, velocity - 10 + s);
        if (b == 0 && style != DrumStyle::Shaker) note(bar, 4 * step, 9, kCrash, velocity);
    }
}

void Composer::timpani(int channel, const std::vector<int>& chords, int startBar, int velocity) {
    const int beat = Song::kTicksPerBeat;
    for (size_t b = 0; b < chords.size(); ++b) {
        // Chords 5 and 6 drop a further octave so the drums stay in a narrow range: chord 4 gives
        // degree -10, chord 5 gives -16.
        const int key = scale_.key(chords[b] % 7 - 14 + (chords[b] % 7 > 4 ? -7 : 0));
        const int bar = barTick(startBar + int(b));
        note(bar, beat, channel, key, velocity);
        if (b % 4 == 3)  // a roll leading into the next phrase
            for (int r = 0; r < 8; ++r)
                note(bar + 2 * beat + r * beat / 4, beat / 4, channel, scale_.key(-14), velocity - 30 + r * 4);
    }
}

}  // namespace artgen
