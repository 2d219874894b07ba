#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "platform/audio.h"

namespace zk {

// Music and effects through SDL2_mixer; MIDI plays with FluidSynth and a General MIDI
// SoundFont. Without an audio device every call is silent and reports failure, never hangs.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool openMusic(const std::string& path) override;
    bool playMusic() override;
    void closeMusic() override;
    bool openEffect(int slot, const std::string& path) override;
    void playEffect(int slot) override;
    void stopEffect(int slot) override;
    void closeEffect(int slot) override;
    bool takeMusicFinished() override;

    bool deviceOpen() const { return open_; }

private:
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::array<Mix_Chunk*, 41> effects_{};
};

}  // namespace zk
