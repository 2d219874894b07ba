/*
 * Generates sounds as mono float samples and converts them to and from 16-bit WAV bytes. The
 * generators compute one sample at a time from its time in seconds, and tone and noise scale each
 * by an Envelope. Results can then be filtered, reshaped or mixed into a longer Sound. Call finish
 * last, just before toWav, since later mixing or filtering would undo its level and its silent
 * ends. summariseWav goes the other way, measuring the bytes of a finished file.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// Phase counts cycles, not radians, so only its fractional part matters: 2.25 gives the same value
// as 0.25.
double oscillate(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}
}  // namespace

// The start is cut down to a whole sample: 0.05 s is 1102, so a 4410-sample sound mixed there
// needs 5512 samples. Overlapping samples add up without a limit here.
void Sound::mix(const Sound& other, double at, double gain) {
    const size_t start = size_t(at * kSampleRate);
    if (start + other.size() > s_.size()) s_.resize(start + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) s_[start + i] += float(other[i] * gain);
}

void Sound::finish(double peak) {
    float top = 0;
    for (const float v : s_) top = std::max(top, std::abs(v));
    // A silent sound stays silent; without this check it would be divided by zero.
    if (top > 0)
        for (float& v : s_) v = float(v / top * peak);
    // At most 88 samples fade in and 661 fade out. The quarter and third limits keep the two fades
    // from overlapping in very short sounds.
    const size_t in = std::min(s_.size() / 4, size_t(0.004 * kSampleRate)),
                 out = std::min(s_.size() / 3, size_t(0.03 * kSampleRate));
    for (size_t i = 0; i < in; ++i) s_[i] *= float(double(i) / in);
    for (size_t i = 0; i < out; ++i) s_[s_.size() - 1 - i] *= float(double(i) / out);
}

std::vector<uint8_t> Sound::toWav() const {
    std::vector<uint8_t> out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    const uint32_t data = uint32_t(s_.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put(36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4), put(1, 2), put(1, 2), put(kSampleRate, 4), put(kSampleRate * 2, 4), put(2, 2), put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(data, 4);
    // Clamping comes before the conversion because a louder sample would not fit 16 bits.
    for (const float v : s_) put(uint32_t(uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)))), 2);
    return out;
}

// Decay is a time constant, not a length: that many seconds after the hold, the level is about
// 0.37. The lower bound avoids dividing by zero.
double Envelope::at(double t) const {
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1;
    return std::exp(-(t - hold) / std::max(decay, 1e-4));
}

Sound tone(double seconds, double fromHz, double toHz, Wave wave, Envelope env, double vibratoHz, double vibratoDepth) {
    Sound s(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate, u = t / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, u) * (1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t));
        // Phase is accumulated because the pitch changes: multiplying the current frequency by t
        // would give the wrong pitch during a glide. The glide is even in ratio, so 220 to 880 Hz
        // passes 440 halfway, and both ends must be above zero.
        phase += hz / kSampleRate;
        s[i] = float(oscillate(wave, phase) * env.at(t));
    }
    return s;
}

Sound bell(double seconds, double baseHz, const std::vector<double>& ratios, double decay) {
    Sound s(seconds);
    for (size_t p = 0; p < ratios.size(); ++p) {
        // Later partials die sooner and start quieter: the third has decay / 2.2 and gain 1 / 1.8.
        const double hz = baseHz * ratios[p], d = decay / (1 + p * 0.6);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kSampleRate;
            s[i] += float(std::sin(kTwoPi * hz * t) * std::exp(-t / d) / (1 + p * 0.4));
        }
    }
    return s;
}

Sound noise(double seconds, double fromHz, double toHz, double q, Envelope env, Rng& rng) {
    Sound s(seconds);
    // A band-pass biquad over white noise, its centre recomputed as it glides.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate, u = t / seconds;
        // The cap, 9922.5 Hz, stays below half the sample rate, which keeps alpha positive for a
        // positive q.
        const double hz = std::min(fromHz * std::pow(toHz / fromHz, u), 0.45 * kSampleRate);
        const double w = kTwoPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        const double in = rng.uniform(-1, 1);
        const double out = (alpha * in - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1, x1 = in, y2 = y1, y1 = out;
        s[i] = float(out * env.at(t));
    }
    return s;
}

void shape(Sound& s, const std::function<double(double)>& f) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(s[i] * f(double(i) / kSampleRate));
}

void lowPass(Sound& s, double hz) {
    const double a = 1 - std::exp(-kTwoPi * hz / kSampleRate);
    double y = 0;
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(y += a * (s[i] - y));
}

std::optional<WaveSummary> summariseWav(std::span<const uint8_t> b) {
    // Reads little-endian without a bounds check, so callers must check the range first.
    auto get = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + size_t(i)];
        return v;
    };
    auto tag = [&](size_t at, const char* t) {
        return at + 4 <= b.size() && std::equal(t, t + 4, b.begin() + long(at));
    };
    if (b.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE")) return std::nullopt;
    WaveSummary w;
    size_t at = 12;
    bool format = false;
    while (at + 8 <= b.size()) {
        const size_t len = get(at + 4, 4), body = at + 8;
        if (body + len > b.size()) return std::nullopt;
        if (tag(at, "fmt ") && len >= 16) {
            if (get(body, 2) != 1) return std::nullopt;  // PCM only
            w.channels = int(get(body + 2, 2)), w.sampleRate = int(get(body + 4, 4)),
            w.bitsPerSample = int(get(body + 14, 2));
            format = true;
        } else if (tag(at, "data") && format && w.bitsPerSample == 16 && w.channels == 1 && w.sampleRate > 0) {
            const size_t count = len / 2;
            if (count == 0) return std::nullopt;
            auto sample = [&](size_t i) { return int(int16_t(get(body + 2 * i, 2))); };
            w.seconds = double(count) / w.sampleRate;
            w.firstSample = sample(0), w.lastSample = sample(count - 1);
            for (size_t i = 0; i < count; ++i) w.peak = std::max(w.peak, std::abs(sample(i)));
            return w;
        }
        // Chunks are padded to an even length, so an odd one is followed by an extra byte.
        at = body + len + (len & 1);
    }
    // A format chunk without usable mono 16-bit data still yields a summary, with zero seconds and
    // peak.
    return format ? std::optional<WaveSummary>(w) : std::nullopt;
}

}  // namespace artgen
