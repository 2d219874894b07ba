#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "random.h"

namespace artgen {

// Sound effects are synthesised from a few building blocks: oscillators whose pitch glides,
// noise, envelopes and simple filters, mixed into one mono track.
inline constexpr int kSampleRate = 22050;

class Sound {
public:
    explicit Sound(double seconds) : s_(size_t(seconds * kSampleRate), 0.0f) {}
    size_t size() const { return s_.size(); }
    double seconds() const { return double(s_.size()) / kSampleRate; }
    float& operator[](size_t i) { return s_[i]; }
    float operator[](size_t i) const { return s_[i]; }

    // Mixes other in, starting at `at` seconds, scaled by gain; the sound grows to hold it.
    void mix(const Sound& other, double at = 0, double gain = 1);
    // Peak to the given level, then short fades at both ends so nothing clicks.
    void finish(double peak = 0.8);
    std::vector<uint8_t> toWav() const;

private:
    std::vector<float> s_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Shape of loudness over a sound's length (seconds): rise, hold, fall (exponential decay).
struct Envelope {
    double attack = 0.005, hold = 0.0, decay = 0.2;
    double at(double t) const;
};

// A tone gliding from one frequency to another along the envelope, with optional vibrato.
Sound tone(double seconds, double fromHz, double toHz, Wave wave, Envelope env, double vibratoHz = 0,
           double vibratoDepth = 0);
// Several inharmonic partials ringing together: bells, coins, struck metal.
Sound bell(double seconds, double baseHz, const std::vector<double>& ratios, double decay);
// White noise through a resonant band-pass whose centre glides, along the envelope.
Sound noise(double seconds, double fromHz, double toHz, double q, Envelope env, Rng& rng);
// Multiplies the loudness by f(t): tremolo, crackle, swells.
void shape(Sound& s, const std::function<double(double)>& f);
// One-pole low-pass, for muffling.
void lowPass(Sound& s, double hz);

struct WaveSummary {
    int channels = 0, bitsPerSample = 0, sampleRate = 0;
    double seconds = 0;
    int firstSample = 0, lastSample = 0, peak = 0;
};
std::optional<WaveSummary> summariseWav(std::span<const uint8_t> bytes);

}  // namespace artgen
