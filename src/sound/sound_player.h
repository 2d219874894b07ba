#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/audio.h"

namespace zk {

// Background music, looping, and the forty numbered sound effects, with the player's three
// switches (music, effects, mouse sounds) as chosen and as in force.
class SoundPlayer {
public:
    static constexpr int kEffectCount = 40;

    // scenarioDir is the "Scenario/Master" folder; music is read from its "Midi" folder and
    // effects from its "Wave" folder.
    SoundPlayer(AudioDevice& device, std::string scenarioDir);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void openMusic(const std::string& fileName);
    void playMusic();
    void closeMusic();
    void openSounds();
    void playSound(int number);
    void stopSound(int number);
    void closeSounds();

    void setMusic(int value);
    void setEffects(int value);
    void setMouse(int value);
    void restoreSwitches();
    int musicOn() const { return musicInForce_; }
    int effectsOn() const { return effectsInForce_; }
    int mouseOn() const { return mouseInForce_; }
    int musicSetting() const { return musicSetting_; }
    int effectsSetting() const { return effectsSetting_; }
    int mouseSetting() const { return mouseSetting_; }

    // The 12-byte settings block of a save file: music, effects, mouse, 4 bytes each.
    void writeSettings(std::ostream& out) const;
    // Reads the block into the settings (not into the switches in force). 0 on a short read,
    // leaving the settings as they were.
    int readSettings(std::istream& in);

    // Effect alias by number (1..40), e.g. 1 -> "Lclick"; empty outside the range.
    static std::string effectAlias(int number);

private:
    AudioDevice& device_;
    std::string scenarioDir_;
    int32_t musicDevice_ = 0;
    int32_t musicInForce_ = 1;
    int32_t effectsInForce_ = 1;
    int32_t mouseInForce_ = 1;
    int32_t musicSetting_ = 1;
    int32_t effectsSetting_ = 1;
    int32_t mouseSetting_ = 1;
};

}  // namespace zk
