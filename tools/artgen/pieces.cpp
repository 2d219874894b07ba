// The thirteen pieces: what each one is (key, tempo, harmony, instruments, rhythm), and one
// arrangement routine that turns that description into a piece of a minute or more. Every
// progression ends on a chord that leads back to its first, so the loop has no seam.
#include <cmath>
#include <map>
#include <stdexcept>

#include "compose.h"
#include "music.h"

namespace artgen {

namespace {

namespace gm {  // General MIDI programs, counted from 0
// Charts of General MIDI often number programs from 1, so take one off a chart number before
// adding it here: a flute listed as 74 is 73.
constexpr int Piano = 0, Organ = 19, NylonGuitar = 24, OverdriveGuitar = 29, AcousticBass = 32, FingerBass = 33,
              Fretless = 35, SynthBass = 38, Cello = 42, Contrabass = 43, TremoloStrings = 44, Pizzicato = 45,
              Harp = 46, Timpani = 47, Strings = 48, SlowStrings = 49, Choir = 52, Trumpet = 56, Trombone = 57,
              Horn = 60, Brass = 61, Oboe = 68, Clarinet = 71, Flute = 73, PanFlute = 75, Ocarina = 79, WarmPad = 89,
              ChoirPad = 91, Taiko = 116;
}

// A part left as {} in the table keeps program -1, and arrange then gives it neither a voice nor
// notes. The lead is not tested before its melody is written, so a piece must name a program for
// it.
struct Part {
    int program = -1;  // none
    int volume = 90;
    int pan = 64;
};

// The table in spec fills this struct by position, so a field added or moved here shifts the
// values that follow it in the pieces. Only fields at the end of the list can be left to their
// defaults.
struct PieceSpec {
    std::string title;
    int bpm, beats;
    Scale scale;
    // The letter A in form picks a, and another letter picks b. Sections start eight bars apart
    // and a return slices the chords from the fifth on, so a list of another length would break
    // the layout.
    std::vector<int> a, b;                     // one chord (scale degree, 0 = tonic) per bar, eight bars each
    std::string form;                          // order of sections, repeated until the piece is long enough
    // The lengths of one inner list add up to beats: 1.5 + 0.5 + 1 + 1 fills a bar of 4, and 2 + 1
    // a bar of 3.
    std::vector<std::vector<double>> rhythms;  // note lengths in beats per bar; the last closes phrases
    int low, high;                             // melody range, in degrees
    Part lead, counter, accomp, pad, bass, timpani;
    AccompStyle accompStyle = AccompStyle::Pad;
    int accompOctave = -7;
    BassStyle bassStyle = BassStyle::Roots;
    DrumStyle drums = DrumStyle::None;
};

// These numbers are both the channel of a voice and the first argument of the Composer calls that
// write its notes, so the two must stay the same. They keep clear of 9, the General MIDI
// percussion channel when counting from 0.
constexpr int kLead = 0, kCounter = 1, kAccomp = 2, kBass = 3, kPad = 4, kTimpani = 5;

Song arrange(const PieceSpec& p, uint64_t seed) {
    Song song;
    song.name = p.title;
    song.bpm = p.bpm;
    song.beatsPerBar = p.beats;
    const std::pair<int, const Part*> parts[] = {{kLead, &p.lead}, {kCounter, &p.counter}, {kAccomp, &p.accomp},
                                                 {kBass, &p.bass}, {kPad, &p.pad},         {kTimpani, &p.timpani}};
    for (const auto& [channel, part] : parts)
        if (part->program >= 0) song.voices.push_back({channel, part->program, part->volume, part->pan, 50});
    if (p.drums != DrumStyle::None) song.voices.push_back({9, 0, 90, 64, 30});

    Composer c(song, p.scale, seed);
    const double barSeconds = p.beats * 60.0 / p.bpm;
    // Plays the whole form at least once and goes on until 64 seconds are reached. At 160 beats a
    // minute a bar of 4 lasts 1.5 seconds and a section 12, so 64 / 12 = 5.33 rounds up to 6
    // sections. At 80 a section lasts 24 seconds and 3 would do, but a form of four letters raises
    // that to 4.
    const int sections = std::max(int(p.form.size()), int(std::ceil(64.0 / (barSeconds * 8))));
    std::map<char, std::vector<Note>> written;  // first statement of each section's melody
    std::map<char, int> firstBar;
    for (int s = 0; s < sections; ++s) {
        // The form wraps round and may stop part way through: six sections of AABA play A A B A A
        // A.
        const char name = p.form[size_t(s) % p.form.size()];
        const std::vector<int>& chords = name == 'A' ? p.a : p.b;
        const int bar = s * 8;
        if (!written.count(name)) {
            written[name] = c.melody(kLead, chords, bar, p.rhythms, p.low, p.high, 96);
            firstBar[name] = bar;
        } else {
            // A return: the first phrase as before, the answering phrase new.
            std::vector<Note> opening;
            // Ticks count from the start of the song, so the cut lies four bars after the bar
            // where this section was first stated. In AABA the second A takes its opening from
            // bars 0 to 3, places it at bar 8, and gets a new answer from bar 12. The stored
            // melody is not replaced, so later returns quote the first statement too.
            for (const Note& n : written[name])
                if (n.tick < c.barTick(firstBar[name] + 4)) opening.push_back(n);
            c.repeat(opening, firstBar[name], bar);
            c.melody(kLead, {chords.begin() + 4, chords.end()}, bar + 4, p.rhythms, p.low, p.high, 96);
        }
        // Holds the counter line back from the A sections of the first pass, so the tune is heard
        // alone before it is joined. In AABA it plays in section 2, the B, and then in each
        // section from 4 on, if the piece is that long.
        if (p.counter.program >= 0 && (name != 'A' || s >= int(p.form.size())))
            c.counterLine(kCounter, chords, bar, p.low - 3, 72);
        if (p.accomp.program >= 0) c.accompany(kAccomp, chords, bar, p.accompStyle, p.accompOctave, 66);
        if (p.pad.program >= 0) c.accompany(kPad, chords, bar, AccompStyle::Pad, p.accompOctave + 2, 54);
        if (p.bass.program >= 0) c.bass(kBass, chords, bar, p.bassStyle, 86);
        if (p.timpani.program >= 0) c.timpani(kTimpani, chords, bar, 84);
        c.drums(8, bar, p.drums, 92);
    }
    // The end is the start of the bar after the last section, not the end of the last note, so the
    // song lasts a whole number of bars.
    song.endTick = c.barTick(sections * 8);
    return song;
}

// Note lengths per bar, in beats.
const std::vector<std::vector<double>> kStately{{1.5, 0.5, 1, 1}, {2, 1, 1}, {1, 1, 1.5, 0.5}, {3, 1}};
const std::vector<std::vector<double>> kFlowing{{1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {1.5, 0.5, 1, 0.5, 0.5}, {2, 2}};
// Bars of 3 beats, so this set goes only with a piece whose beats is 3.
const std::vector<std::vector<double>> kWaltz{{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {3}};
const std::vector<std::vector<double>> kDriving{
    {0.5, 0.5, 0.5, 0.5, 1, 1}, {1, 0.5, 0.5, 1, 1}, {0.75, 0.75, 0.5, 1, 1}, {1, 1, 2}};
const std::vector<std::vector<double>> kSlow{{2, 2}, {3, 1}, {1, 1, 2}, {4}};

// clang-format off
PieceSpec spec(const std::string& file) {
    using enum AccompStyle;
    // Names are compared exactly, including case. Chord degrees count from 0, so 0, 4, 5, 3 in a
    // major scale is the progression usually written I, V, vi, IV.
    if (file == "Opening.mid")  // heroic and wide: the title
        return {"Chronicle of Zarukmoa", 92, 4, majorScale(62), {0, 4, 5, 3, 0, 4, 3, 4}, {5, 3, 0, 4, 1, 4, 0, 4}, "AABA", kStately, -1, 9,
                {gm::Brass, 100, 64}, {gm::Horn, 80, 40}, {gm::Harp, 70, 90}, {gm::Strings, 80, 64}, {gm::Contrabass, 90, 64}, {gm::Timpani, 90, 70},
                Arpeggio, -7, BassStyle::Roots, DrumStyle::None};
    // The beats, the rhythm set and the accompaniment and bass styles change together for a waltz.
    // A bar lasts 1.8 seconds and a section 14.4, which makes five sections: the form once, then
    // its first A again, now with the clarinet.
    if (file == "World1.mid")  // hopeful, pastoral: the first march out
        return {"Green Road", 100, 3, majorScale(65), {0, 3, 4, 0, 5, 1, 4, 4}, {3, 0, 5, 4, 3, 0, 1, 4}, "AABA", kWaltz, 0, 9,
                {gm::Flute, 100, 70}, {gm::Clarinet, 75, 40}, {gm::Harp, 75, 90}, {gm::Strings, 70, 64}, {gm::Pizzicato, 90, 64}, {},
                WaltzChords, -7, BassStyle::Waltz, DrumStyle::None};
    // The two empty parts are the pad and the timpani, which stay silent here. They must still be
    // written, to keep the values after them in place.
    if (file == "World2.mid")  // adventurous, on the move
        return {"Over the Ridge", 112, 4, mixolydianScale(67), {0, 6, 3, 0, 0, 6, 3, 4}, {3, 3, 0, 0, 5, 3, 6, 4}, "AABB", kFlowing, -1, 8,
                {gm::Oboe, 100, 70}, {gm::Horn, 70, 40}, {gm::NylonGuitar, 80, 90}, {}, {gm::AcousticBass, 95, 64}, {},
                Arpeggio, -7, BassStyle::Walking, DrumStyle::Shaker};
    if (file == "World3.mid")  // mysterious forests and three-eyed sages
        return {"Veiled Groves", 88, 4, dorianScale(62), {0, 3, 0, 6, 0, 3, 2, 4}, {5, 3, 6, 0, 5, 3, 2, 4}, "ABAB", kFlowing, 0, 8,
                {gm::Clarinet, 100, 60}, {gm::Ocarina, 70, 90}, {gm::Harp, 80, 40}, {gm::WarmPad, 75, 64}, {gm::Fretless, 90, 64}, {},
                Broken, -7, BassStyle::Roots, DrumStyle::None};
    if (file == "World4.mid")  // tense: enemies all round
        return {"Gathering Storm", 96, 4, harmonicMinorScale(64), {0, 5, 2, 6, 0, 3, 4, 4}, {3, 0, 5, 4, 3, 0, 1, 4}, "AABA", kStately, -1, 8,
                {gm::Horn, 100, 64}, {gm::Cello, 80, 40}, {gm::Strings, 85, 90}, {}, {gm::Contrabass, 95, 64}, {gm::Timpani, 85, 64},
                Ostinato, -7, BassStyle::Roots, DrumStyle::None};
    if (file == "World5.mid")  // grim: the last stage
        return {"The Iron Citadel", 80, 4, harmonicMinorScale(60), {0, 3, 4, 0, 5, 3, 1, 4}, {5, 5, 3, 3, 0, 3, 4, 4}, "AABA", kSlow, -2, 7,
                {gm::Organ, 90, 64}, {gm::Trombone, 80, 40}, {gm::Choir, 85, 90}, {gm::SlowStrings, 75, 64}, {gm::Contrabass, 95, 64}, {gm::Timpani, 90, 64},
                Pad, -7, BassStyle::Roots, DrumStyle::None};
    if (file == "Field1.mid")  // battle: bright and brave
        return {"Clash on the Plain", 140, 4, minorScale(69), {0, 5, 6, 0, 0, 5, 6, 4}, {3, 3, 0, 0, 5, 6, 4, 4}, "AABA", kDriving, -1, 8,
                {gm::Trumpet, 100, 64}, {gm::Horn, 80, 40}, {gm::Strings, 85, 90}, {}, {gm::FingerBass, 100, 64}, {},
                Ostinato, -7, BassStyle::Pulse, DrumStyle::Rock};
    if (file == "Field2.mid")  // battle: hard-driven
        return {"Steel and Thunder", 150, 4, minorScale(62), {0, 6, 5, 6, 0, 6, 5, 4}, {5, 6, 0, 0, 3, 5, 4, 4}, "ABAB", kDriving, -1, 8,
                {gm::Brass, 100, 64}, {gm::Trumpet, 80, 40}, {gm::OverdriveGuitar, 80, 90}, {}, {gm::SynthBass, 100, 64}, {},
                Stabs, -7, BassStyle::Octaves, DrumStyle::Driving};
    if (file == "Field3.mid")  // battle in strange lands
        return {"Desert of Eyes", 136, 4, phrygianDominantScale(64), {0, 1, 0, 6, 0, 1, 6, 0}, {5, 6, 0, 1, 5, 6, 1, 0}, "AABA", kDriving, -1, 8,
                {gm::Oboe, 100, 64}, {gm::PanFlute, 75, 40}, {gm::Pizzicato, 90, 90}, {}, {gm::AcousticBass, 100, 64}, {gm::Taiko, 95, 64},
                Ostinato, -7, BassStyle::Pulse, DrumStyle::Taiko};
    if (file == "Field4.mid")  // battle: dark and urgent
        return {"Dragons Overhead", 156, 4, harmonicMinorScale(71), {0, 5, 3, 4, 0, 5, 1, 4}, {5, 2, 3, 0, 5, 3, 4, 4}, "AABB", kDriving, -2, 7,
                {gm::Horn, 100, 64}, {gm::Brass, 80, 40}, {gm::TremoloStrings, 85, 90}, {}, {gm::Cello, 100, 64}, {gm::Timpani, 90, 64},
                Broken, -7, BassStyle::Octaves, DrumStyle::March};
    // The A section holds each chord for two bars, so the harmony moves slowly under the fastest
    // tempo in the table.
    if (file == "Field5.mid")  // the final battles
        return {"Throne of Ash", 160, 4, harmonicMinorScale(60), {0, 0, 5, 5, 3, 3, 4, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, "AABA", kDriving, -1, 8,
                {gm::Organ, 95, 64}, {gm::Choir, 85, 40}, {gm::Strings, 90, 90}, {gm::ChoirPad, 70, 64}, {gm::SynthBass, 100, 64}, {gm::Timpani, 95, 64},
                Ostinato, -7, BassStyle::Octaves, DrumStyle::Driving};
    if (file == "Select.mid")  // between stages: a breath, looking ahead
        return {"Council of War", 84, 4, majorScale(60), {0, 5, 3, 4, 0, 2, 3, 4}, {3, 4, 2, 5, 1, 4, 0, 4}, "AABA", kFlowing, 0, 9,
                {gm::Piano, 95, 64}, {gm::Flute, 70, 40}, {gm::Piano, 70, 70}, {gm::SlowStrings, 70, 64}, {gm::AcousticBass, 85, 64}, {},
                Broken, -7, BassStyle::Roots, DrumStyle::None};
    if (file == "Ending.mid")  // triumph, then peace
        return {"Dawn over Zarukmoa", 76, 4, majorScale(63), {0, 3, 0, 4, 5, 3, 1, 4}, {3, 4, 2, 5, 3, 0, 1, 4}, "AABA", kStately, -1, 9,
                {gm::Horn, 100, 64}, {gm::Flute, 75, 40}, {gm::Harp, 80, 90}, {gm::Strings, 85, 64}, {gm::Contrabass, 90, 64}, {gm::Timpani, 70, 64},
                Arpeggio, -7, BassStyle::Roots, DrumStyle::None};
    // An unknown name stops the work here instead of yielding a silent or default piece.
    throw std::runtime_error("no piece for " + file);
}
// clang-format on

}  // namespace

// The name picks the description and also seeds the Composer, so renaming a piece calls for a new
// entry in spec and can change its melody as well.
std::vector<uint8_t> composeMusic(const std::string& file) { return arrange(spec(file), Rng::hash(file)).toSmf(); }

}  // namespace artgen
