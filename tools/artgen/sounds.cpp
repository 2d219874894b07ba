// The forty sound effects: clicks, the strategy screens' chimes, blows and deaths in battle, the
// twenty-seven spells (fire roars, ice cracks, wind, thunder, holy chords, dark drones) and the
// siege weapons and arrows.
#include "sounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "synth.h"

namespace artgen {

namespace {

using enum Wave;
constexpr double kPi = std::numbers::pi;

double semitones(double hz, double n) { return hz * std::pow(2.0, n / 12); }

// A sequence of chimes, one every `step` seconds, each a pitch in semitones above base.
Sound chimes(double base, const std::vector<double>& steps, double step, Wave wave, double ring) {
    Sound s(steps.size() * step + ring * 4);
    for (size_t i = 0; i < steps.size(); ++i)
        s.mix(tone(ring * 4, semitones(base, steps[i]), semitones(base, steps[i]), wave, {0.004, 0, ring}), i * step);
    return s;
}

// Air cut by a blade or blown by wind: noise whose band sweeps.
Sound whoosh(double seconds, double from, double to, Rng& rng) {
    return noise(seconds, from, to, 2.5, {seconds * 0.4, 0, seconds * 0.25}, rng);
}

// A heavy body hitting something: a pitch-dropping thump with a burst of noise.
Sound impact(double seconds, double hz, Rng& rng) {
    Sound s = tone(seconds, hz, hz * 0.4, Sine, {0.002, 0, seconds * 0.3});
    s.mix(noise(seconds * 0.6, 1800, 300, 0.8, {0.001, 0, seconds * 0.12}, rng), 0, 0.8);
    return s;
}

// Low rumbling: muffled noise with a slow tremble.
Sound rumble(double seconds, double hz, Rng& rng) {
    Sound s = noise(seconds, hz, hz * 0.7, 0.7, {seconds * 0.15, seconds * 0.3, seconds * 0.3}, rng);
    lowPass(s, hz * 2);
    shape(s, [](double t) { return 0.7 + 0.3 * std::sin(2 * kPi * 9 * t); });
    return s;
}

// Electric crackle: sharp random spikes.
Sound crackle(double seconds, double density, Rng& rng) {
    Sound s(seconds);
    for (size_t i = 0; i < s.size(); ++i)
        if (rng.chance(density / kSampleRate * 100)) {
            const double amp = rng.uniform(0.3, 1) * (1 - double(i) / s.size());
            for (size_t k = 0; k < 60 && i + k < s.size(); ++k)
                s[i + k] += float(amp * rng.uniform(-1, 1) * std::exp(-double(k) / 12));
        }
    return s;
}

// A chord of sines with vibrato swelling in: holy light, healing, buffs.
Sound choir(double seconds, double base, const std::vector<double>& notes, double shimmer) {
    Sound s(seconds);
    for (const double n : notes)
        s.mix(tone(seconds, semitones(base, n), semitones(base, n + shimmer), Triangle,
                   {seconds * 0.3, seconds * 0.2, seconds * 0.2}, 5.5, 0.006));
    return s;
}

Sound effect(const std::string& name) {
    Rng rng(name);
    if (name == "Lclick") {
        Sound s = tone(0.05, 2400, 1800, Sine, {0.001, 0, 0.012});
        s.mix(noise(0.02, 4000, 4000, 2, {0.001, 0, 0.004}, rng), 0, 0.4);
        return s;
    }
    if (name == "Rclick") {
        Sound s = tone(0.08, 900, 700, Triangle, {0.001, 0, 0.015});
        s.mix(tone(0.05, 700, 600, Triangle, {0.001, 0, 0.012}), 0.03, 0.7);
        return s;
    }
    if (name == "Power") {  // rising arpeggio with a shimmer on top
        Sound s = chimes(523, {0, 4, 7, 12, 16, 19, 24}, 0.06, Square, 0.12);
        s.mix(bell(0.8, 2093, {1, 2.01, 3.02}, 0.25), 0.36, 0.4);
        return s;
    }
    if (name == "Trade") {  // coins dropping into a purse
        Sound s(0.7);
        for (int i = 0; i < 4; ++i)
            s.mix(bell(0.3, rng.uniform(2600, 3400), {1, 1.48, 2.23, 3.1}, 0.05), 0.05 + i * rng.uniform(0.07, 0.12),
                  1 - i * 0.15);
        return s;
    }
    if (name == "Equip") {  // buckles and plates settling
        Sound s = noise(0.25, 900, 600, 1.5, {0.002, 0, 0.05}, rng);
        s.mix(bell(0.5, 420, {1, 2.76, 5.4}, 0.08), 0.01, 0.8);
        s.mix(bell(0.4, 610, {1, 2.76, 5.4}, 0.06), 0.09, 0.6);
        return s;
    }
    if (name == "Attack") {
        Sound s = whoosh(0.18, 600, 2400, rng);
        s.mix(impact(0.25, 160, rng), 0.12);
        return s;
    }
    if (name == "Critical") {  // a harder blow that rings
        Sound s = whoosh(0.16, 800, 3600, rng);
        s.mix(impact(0.35, 120, rng), 0.1, 1.2);
        s.mix(bell(0.5, 1320, {1, 2.4, 3.9}, 0.1), 0.1, 0.5);
        return s;
    }
    if (name == "Death") {  // a groan falling away
        Sound s = tone(0.7, 260, 70, Saw, {0.02, 0.1, 0.2}, 7, 0.03);
        lowPass(s, 900);
        s.mix(impact(0.3, 90, rng), 0.3, 0.7);
        return s;
    }
    if (name == "Break") {  // the line gives way: a rush, then a boom
        Sound s = noise(0.6, 300, 3000, 1.5, {0.4, 0, 0.1}, rng);
        s.mix(impact(0.6, 70, rng), 0.4, 1.3);
        s.mix(tone(0.5, 220, 440, Saw, {0.02, 0.1, 0.15}), 0.4, 0.3);
        return s;
    }
    if (name == "Magic01") {  // a beam charging and firing
        Sound s = tone(1.0, 200, 1600, Saw, {0.3, 0.3, 0.25}, 30, 0.02);
        lowPass(s, 3000);
        s.mix(noise(1.0, 500, 5000, 4, {0.2, 0.4, 0.3}, rng), 0, 0.6);
        return s;
    }
    if (name == "Magic02") return chimes(1568, {0, 7, 12, 19}, 0.05, Sine, 0.1);
    if (name == "Magic03") {
        Sound s = bell(0.6, 880, {1, 1.5, 2.76}, 0.15);
        s.mix(noise(0.2, 6000, 3000, 3, {0.001, 0, 0.05}, rng), 0, 0.5);
        return s;
    }
    if (name == "Magic04" || name == "Magic05" || name == "Magic06") {  // fire: a whoomph, a roar, crackling
        const int power = name[6] - '3';
        Sound s = noise(0.9 + 0.3 * power, 200, 700, 0.8, {0.05, 0.2 * power, 0.35}, rng);
        lowPass(s, 1200);
        s.mix(impact(0.5, 90 - 10 * power, rng), 0, 0.5 + 0.3 * power);
        s.mix(crackle(0.8 + 0.3 * power, 30, rng), 0.1, 0.4);
        return s;
    }
    if (name == "Magic07") {  // blizzard: wind and tinkling ice
        Sound s = noise(1.4, 500, 1800, 5, {0.3, 0.6, 0.3}, rng);
        shape(s, [](double t) { return 0.6 + 0.4 * std::sin(2 * kPi * 1.8 * t); });
        for (int i = 0; i < 10; ++i)
            s.mix(bell(0.3, rng.uniform(3000, 5000), {1, 2.3}, 0.04), rng.uniform(0.1, 1.1), 0.25);
        return s;
    }
    if (name == "Magic08") {  // ice spikes cracking out of the ground
        Sound s(1.2);
        for (int i = 0; i < 7; ++i) {
            const double at = i * 0.12 + rng.uniform(0, 0.04);
            s.mix(noise(0.12, 5000, 2000, 1.5, {0.001, 0, 0.03}, rng), at);
            s.mix(bell(0.4, rng.uniform(1800, 2600), {1, 1.7, 2.9}, 0.08), at, 0.5);
        }
        return s;
    }
    if (name == "Magic09") {  // a water vortex: surging wash and bubbles
        Sound s = noise(1.6, 300, 900, 1.2, {0.4, 0.6, 0.4}, rng);
        shape(s, [](double t) { return 0.55 + 0.45 * std::sin(2 * kPi * 2.5 * t); });
        for (int i = 0; i < 18; ++i)
            s.mix(tone(0.05, rng.uniform(300, 600), rng.uniform(900, 1400), Sine, {0.002, 0, 0.015}),
                  rng.uniform(0, 1.5), 0.4);
        return s;
    }
    if (name == "Magic10") {  // poison: gurgling and a hiss
        Sound s = noise(1.2, 3000, 5000, 1, {0.2, 0.4, 0.3}, rng);
        s.mix(tone(1.2, 90, 70, Saw, {0.1, 0.6, 0.3}, 11, 0.2), 0, 0.5);
        lowPass(s, 2500);
        return s;
    }
    if (name == "Magic11") {  // earthquake
        Sound s = rumble(1.8, 70, rng);
        s.mix(tone(1.8, 45, 35, Sine, {0.2, 0.8, 0.4}), 0, 0.8);
        for (int i = 0; i < 6; ++i) s.mix(impact(0.2, rng.uniform(100, 180), rng), rng.uniform(0.2, 1.4), 0.4);
        return s;
    }
    if (name == "Magic12") {  // gravity: a wobbling, sinking pull
        Sound s = tone(1.6, 220, 40, Saw, {0.2, 0.7, 0.3}, 6, 0.08);
        lowPass(s, 700);
        s.mix(noise(1.6, 2000, 200, 2, {0.5, 0.4, 0.3}, rng), 0, 0.4);
        return s;
    }
    if (name == "Magic13") {  // three claws of wind
        Sound s(0.8);
        for (int i = 0; i < 3; ++i) s.mix(whoosh(0.22, 800, 4000, rng), i * 0.16);
        return s;
    }
    if (name == "Magic14") {  // tornado: wind spinning up
        Sound s = noise(1.8, 300, 1400, 4, {0.5, 0.8, 0.4}, rng);
        shape(s, [](double t) { return 0.5 + 0.5 * std::sin(2 * kPi * (2 + 3 * t) * t); });
        return s;
    }
    if (name == "Magic15") {  // a storm of blades
        Sound s(1.6);
        for (int i = 0; i < 12; ++i)
            s.mix(whoosh(0.14, rng.uniform(1000, 2000), rng.uniform(4000, 7000), rng), i * 0.11 + rng.uniform(0, 0.03),
                  0.8);
        s.mix(noise(1.6, 400, 800, 1, {0.3, 0.8, 0.3}, rng), 0, 0.3);
        return s;
    }
    if (name == "Magic16") {  // riot: a buzzing ball of sparks
        Sound s = tone(1.2, 110, 130, Square, {0.05, 0.7, 0.3}, 45, 0.05);
        lowPass(s, 2000);
        s.mix(crackle(1.2, 60, rng), 0, 0.7);
        return s;
    }
    if (name == "Magic17") {  // thunderbolt: crack, then rolling thunder
        Sound s = noise(0.15, 6000, 1500, 0.8, {0.001, 0, 0.04}, rng);
        s.mix(crackle(0.3, 120, rng), 0, 0.8);
        s.mix(rumble(1.6, 90, rng), 0.08, 1.2);
        return s;
    }
    if (name == "Magic18") {  // inspire: a pillar of lightning, humming, then a boom
        Sound s = tone(1.6, 80, 160, Saw, {0.4, 0.6, 0.3}, 50, 0.03);
        lowPass(s, 1500);
        s.mix(crackle(1.6, 90, rng), 0, 0.7);
        s.mix(impact(0.8, 60, rng), 0.9, 1.2);
        return s;
    }
    if (name == "Magic19") return choir(1.5, 523, {0, 4, 7, 12}, 0.3);  // light rays: a bright major chord
    if (name == "Magic20") {                                            // holy flare: a bell and a swelling fifth
        Sound s = bell(1.5, 784, {1, 2, 3, 4.2}, 0.4);
        s.mix(choir(1.5, 392, {0, 7, 12}, 0), 0, 0.6);
        return s;
    }
    if (name == "Magic21") {  // experion: rising radiance
        Sound s = choir(1.8, 440, {0, 4, 7, 11, 14}, 12);
        s.mix(chimes(1760, {0, 4, 7, 12, 16}, 0.15, Sine, 0.15), 0.5, 0.4);
        return s;
    }
    if (name == "Magic22") {  // dark nova: a low drone swelling into a hollow blast
        Sound s = tone(1.6, 55, 50, Saw, {0.8, 0.3, 0.3}, 0.5, 0.02);
        s.mix(tone(1.6, 58, 52, Saw, {0.8, 0.3, 0.3}), 0, 0.8);
        lowPass(s, 500);
        s.mix(noise(1.0, 200, 2000, 1, {0.7, 0, 0.1}, rng), 0.3, 0.5);
        return s;
    }
    if (name == "Magic23") {  // blood ray: tearing slashes over a pulse
        Sound s = tone(1.6, 70, 60, Sine, {0.05, 1.0, 0.3});
        shape(s, [](double t) { return 0.5 + 0.5 * std::sin(2 * kPi * 3 * t); });
        for (int i = 0; i < 5; ++i) s.mix(noise(0.2, 3000, 600, 1.2, {0.01, 0.05, 0.06}, rng), 0.1 + i * 0.25, 0.8);
        return s;
    }
    if (name == "Magic24") {  // death wish: wailing spirits over a drone
        Sound s = tone(2.0, 48, 44, Saw, {0.5, 1.0, 0.4});
        lowPass(s, 400);
        for (int i = 0; i < 3; ++i)
            s.mix(tone(1.2, rng.uniform(500, 700), rng.uniform(250, 350), Sine, {0.3, 0.2, 0.3}, 4, 0.04),
                  0.2 + i * 0.4, 0.35);
        return s;
    }
    if (name == "Magic25") return chimes(659, {0, 2, 4, 7, 9, 12, 14, 16}, 0.05, Triangle, 0.15);  // a buff rising
    if (name == "Magic26") {  // healing: a soft harp-like arpeggio
        Sound s = chimes(523, {0, 4, 7, 12, 7, 12, 16}, 0.09, Triangle, 0.3);
        s.mix(choir(1.0, 1047, {0, 4}, 0), 0.2, 0.3);
        return s;
    }
    if (name == "Magic27") {  // summoning: a rush of air and a chord
        Sound s = noise(1.2, 200, 3000, 2, {0.5, 0.2, 0.3}, rng);
        s.mix(choir(1.2, 330, {0, 3, 7, 10}, 0), 0.2, 0.6);
        return s;
    }
    if (name == "Weapon01") {  // a ram rolling and knocking
        Sound s = rumble(1.0, 110, rng);
        for (int i = 0; i < 4; ++i) s.mix(impact(0.2, 140, rng), i * 0.22, 0.7);
        return s;
    }
    if (name == "Weapon02") {  // a boulder landing
        Sound s = impact(0.9, 60, rng);
        s.mix(rumble(0.8, 120, rng), 0.05, 0.6);
        for (int i = 0; i < 8; ++i)
            s.mix(noise(0.05, 2500, 2500, 3, {0.001, 0, 0.015}, rng), rng.uniform(0.1, 0.6), 0.3);
        return s;
    }
    if (name == "Weapon03") {  // a ballista bolt: thrum of the cord, then the hit
        Sound s = tone(0.5, 110, 95, Triangle, {0.002, 0, 0.15}, 14, 0.02);
        s.mix(whoosh(0.25, 1500, 3000, rng), 0.05, 0.6);
        s.mix(impact(0.3, 180, rng), 0.3, 0.8);
        return s;
    }
    if (name == "Weapon04") {  // a volley of arrows: twang and whistle
        Sound s = tone(0.25, 330, 300, Triangle, {0.002, 0, 0.06});
        s.mix(noise(0.4, 2500, 4500, 8, {0.05, 0.1, 0.1}, rng), 0.03, 0.6);
        return s;
    }
    throw std::runtime_error("no sound for " + name);
}

}  // namespace

std::vector<uint8_t> synthesiseEffect(const std::string& file) {
    Sound s = effect(file.substr(0, file.find('.')));
    s.finish();
    return s.toWav();
}

}  // namespace artgen
