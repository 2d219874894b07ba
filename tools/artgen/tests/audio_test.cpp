#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "manifest.h"
#include "midi.h"
#include "music.h"
#include "sounds.h"
#include "synth.h"
#include "verify.h"

namespace artgen {
namespace {

TEST(Midi, WrittenFileReadsBackWithItsLengthAndEveryNoteClosed) {
    Song song;
    song.name = "test";
    song.bpm = 120;
    song.endTick = 4 * Song::kTicksPerBeat;
    song.voices = {{0, 73, 100, 64, 40}, {9, 0, 100, 64, 0}};
    const int beat = Song::kTicksPerBeat;
    song.notes = {{0, beat, 0, 60, 90},
                  {beat, beat, 0, 60, 90},          // the same key again at once: retriggers
                  {3 * beat, 4 * beat, 0, 64, 90},  // rings past the loop point: cut there
                  {beat, 20000, 9, 36, 100},        // a long delta after it
                  {5 * beat, beat, 0, 67, 90}};     // after the end: dropped
    const auto summary = summariseSmf(song.toSmf());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->notes, 4);
    EXPECT_EQ(summary->unmatchedNotes, 0);
    EXPECT_EQ(summary->programChanges, 1);  // drums take no program
    EXPECT_DOUBLE_EQ(summary->seconds, 2.0);
    EXPECT_DOUBLE_EQ(summary->firstNoteSeconds, 0.0);
}

// Every piece: a minute or more, starting at once (the loop's seam), and no two alike.
TEST(Music, EveryPieceIsLongDistinctAndWellFormed) {
    std::set<std::vector<uint8_t>> pieces;
    for (const std::string& file : musicFiles()) {
        const auto bytes = composeMusic(file);
        EXPECT_EQ(checkMusic(bytes), std::vector<std::string>{}) << file;
        pieces.insert(bytes);
    }
    EXPECT_EQ(pieces.size(), musicFiles().size());
}

TEST(Sound, MixingLaterPartsLengthensTheSound) {
    Sound s(0.1);
    s.mix(tone(0.2, 440, 440, Wave::Sine, {}), 0.05);
    EXPECT_NEAR(s.seconds(), 0.25, 1e-3);
}

// Resonant noise at high centre frequencies and low Q is where filters go unstable.
TEST(Sound, FilteredNoiseStaysBoundedAcrossTheBand) {
    Rng rng(1);
    for (const double hz : {100.0, 2000.0, 6000.0, 10000.0})
        for (const double q : {0.5, 1.0, 8.0}) {
            const Sound s = noise(0.3, hz, hz * 1.5, q, {0.001, 0.3, 0.1}, rng);
            for (size_t i = 0; i < s.size(); ++i)
                ASSERT_TRUE(std::isfinite(s[i]) && std::abs(s[i]) < 20) << hz << " Hz, q " << q;
        }
}

TEST(Sound, FinishedSoundStartsAndEndsAtRestAtTheGivenPeak) {
    Sound s = tone(0.3, 220, 220, Wave::Square, {0.0001, 1, 1});
    s.finish(0.5);
    const auto w = summariseWav(s.toWav());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->channels, 1);
    EXPECT_EQ(w->bitsPerSample, 16);
    EXPECT_EQ(w->sampleRate, kSampleRate);
    EXPECT_EQ(w->firstSample, 0);
    EXPECT_EQ(w->lastSample, 0);
    EXPECT_NEAR(w->peak, 0.5 * 32767, 2);
}

TEST(Sound, EveryEffectIsWellFormedAndDistinct) {
    std::set<std::vector<uint8_t>> effects;
    for (const std::string& file : soundFiles()) {
        const auto bytes = synthesiseEffect(file);
        EXPECT_EQ(checkSound(bytes), std::vector<std::string>{}) << file;
        effects.insert(bytes);
    }
    EXPECT_EQ(effects.size(), soundFiles().size());
}

}  // namespace
}  // namespace artgen
