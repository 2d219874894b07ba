#pragma once
#include <string>
#include <vector>

#include "midi.h"
#include "random.h"

namespace artgen {

// A scale on a tonic: degree 0 is the tonic, 7 the tonic an octave up (for seven-note scales).
struct Scale {
    int tonic;               // MIDI key of degree 0
    std::vector<int> steps;  // semitones of each degree above the tonic

    int key(int degree) const;
    // The chord tones (root, third, fifth) of the triad on a degree, as degrees.
    std::vector<int> triad(int root) const { return {root, root + 2, root + 4}; }
};
Scale majorScale(int tonic);
Scale minorScale(int tonic);          // natural minor
Scale harmonicMinorScale(int tonic);  // raised seventh: a major dominant
Scale dorianScale(int tonic);
Scale mixolydianScale(int tonic);
Scale phrygianDominantScale(int tonic);

enum class BassStyle { Roots, Pulse, Walking, Octaves, Waltz };
enum class AccompStyle { Pad, Arpeggio, Broken, Stabs, Ostinato, WaltzChords };
enum class DrumStyle { None, Shaker, March, Rock, Driving, Taiko };

// Writes the parts of a piece bar by bar over a chord progression (one chord, a scale degree,
// per bar). Every part is generated from patterns and a seeded random source, not typed in.
class Composer {
public:
    Composer(Song& song, Scale scale, uint64_t seed) : song_(song), scale_(std::move(scale)), rng_(seed) {}

    int barTick(int bar) const { return bar * song_.beatsPerBar * Song::kTicksPerBeat; }

    // A melody over the chords from startBar, built from motif rhythms (beats per note, one
    // list per bar): strong beats fall on chord tones, the line moves by step in between, and
    // every fourth bar closes the phrase on a long chord tone. Returns the notes it wrote, so a
    // repeat can reuse them.
    std::vector<Note> melody(int channel, const std::vector<int>& chords, int startBar,
                             const std::vector<std::vector<double>>& rhythms, int lowDegree, int highDegree,
                             int velocity);
    // Copies notes written earlier to a new start bar.
    void repeat(const std::vector<Note>& notes, int fromBar, int toBar);
    // A slower line a third or sixth under the melody's range: half notes on chord tones.
    void counterLine(int channel, const std::vector<int>& chords, int startBar, int octaveDegree, int velocity);
    void bass(int channel, const std::vector<int>& chords, int startBar, BassStyle style, int velocity);
    void accompany(int channel, const std::vector<int>& chords, int startBar, AccompStyle style, int octaveDegree,
                   int velocity);
    // Drums on channel 10, with a fill in the last bar of the run and a crash on its first beat.
    void drums(int bars, int startBar, DrumStyle style, int velocity);
    // Timpani (a melodic instrument) on the chord roots: a roll into each phrase, hits on the downbeats.
    void timpani(int channel, const std::vector<int>& chords, int startBar, int velocity);

private:
    void note(int tick, int length, int channel, int key, int velocity);
    int nearestChordTone(int degree, int chord) const;

    Song& song_;
    Scale scale_;
    Rng rng_;
};

}  // namespace artgen
