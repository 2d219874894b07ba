#pragma once
#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/sound_effect.h"
#include "platform/audio.h"

namespace zk {

// The player's three choices as the save files carry them.
struct SoundSettings {
    int32_t music = 1;
    int32_t effects = 1;
    int32_t mouse = 1;
    bool operator==(const SoundSettings&) const = default;
};

// Background music, looping, and the forty numbered sound effects, with the player's three
// switches (music, effects, mouse sounds) as chosen and as in force.
class SoundPlayer {
public:
    // scenarioDir is the "Scenario/Master" folder; music is read from its "Midi" folder and
    // effects from its "Wave" folder. The clock times the pieces played.
    SoundPlayer(AudioDevice& device, Clock& clock, std::string scenarioDir);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Music in force opens the piece; it starts when the piece closed for it reports its end
    // (the frame loop then calls playMusic), or at once when nothing was playing. A file
    // that cannot be opened turns the music off until the switches are restored or set.
    void openMusic(const std::string& fileName);
    // Plays the open piece from its beginning; a refused request closes the music.
    void playMusic();
    // A piece stopped, at its end or closed for another: the open piece starts (again). One
    // that ended as soon as it began, a file the device opens but cannot play, closes the
    // music instead, as a file that cannot be opened does, rather than being tried every
    // frame or two.
    void musicEnded();
    // Less than this between a piece's start and its end is no piece played.
    static constexpr uint32_t kShortestPieceMs = 1000;
    void closeMusic();
    void openSounds();
    void playSound(SoundEffect effect);
    void stopSound(SoundEffect effect);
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

    // The player's choices: a music file that failed to open does not change them.
    SoundSettings settings() const { return {musicSetting_, effectsSetting_, mouseSetting_}; }
    // A loaded game's choices, into the settings (not into the switches in force).
    void takeSettings(const SoundSettings& settings);

    // Effect alias by number (1..40), e.g. 1 -> "Lclick"; empty outside the range.
    static std::string effectAlias(int number);

private:
    AudioDevice& device_;
    Clock& clock_;
    std::string scenarioDir_;
    uint32_t pieceStarted_ = 0;    // the tick count the open piece last started at
    int32_t musicDevice_ = 0;      // 1 while a piece is open
    int32_t musicPlaying_ = 0;     // a play request is outstanding on the open piece
    int32_t notificationDue_ = 0;  // a playing piece was closed and its end is yet to arrive
    int32_t musicInForce_ = 1;
    int32_t effectsInForce_ = 1;
    int32_t mouseInForce_ = 1;
    int32_t musicSetting_ = 1;
    int32_t effectsSetting_ = 1;
    int32_t mouseSetting_ = 1;
};

}  // namespace zk
