#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace artgen {

// A piece as a list of notes on General MIDI channels, written as a Standard MIDI File.
struct Note {
    int tick, length, channel, key, velocity;
};

struct Song {
    static constexpr int kTicksPerBeat = 480;
    std::string name;
    int bpm = 120;
    int beatsPerBar = 4;
    int endTick = 0;  // the loop point: the file ends exactly here, so playing it again is seamless
    struct Voice {
        int channel, program, volume, pan, reverb;
    };
    std::vector<Voice> voices;
    std::vector<Note> notes;

    // Format 1: a tempo track, then one track per channel. Notes reaching past endTick are cut there.
    std::vector<uint8_t> toSmf() const;
};

// What the asset check reads back from a file.
struct SmfSummary {
    double seconds = 0;
    double firstNoteSeconds = 0;  // silence before the first note, heard at every loop
    int notes = 0;
    int unmatchedNotes = 0;  // note-ons without a note-off before the end of their track
    int programChanges = 0;
};
std::optional<SmfSummary> summariseSmf(std::span<const uint8_t> bytes);

}  // namespace artgen
