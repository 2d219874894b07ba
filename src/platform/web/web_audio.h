#pragma once
#include <string>

#include "platform/audio.h"

namespace zk {

// Music and effects through Web Audio (the page's audio.js). The browser build carries its
// sound as MP3, made at build time: each effect beside its wave file's name, decoded once when
// it is opened so that the first play is heard; each piece of music rendered from its MIDI
// file, fetched when it is first opened, and looped without a gap at the MIDI's own length.
// A piece loops by itself, so one only finishes when it is closed. The browser lets sound
// start only after the player's first click or touch.
class WebAudio final : public AudioDevice {
public:
    // Called once the page is there.
    void start();
    // The page hides or shows again: its sound pauses meanwhile.
    void hidden(bool hidden);

    bool openMusic(const std::string& path) override;
    bool playMusic() override;
    void closeMusic() override;
    bool takeMusicFinished() override;
    bool openEffect(int slot, const std::string& path) override;
    void playEffect(int slot) override;
    void stopEffect(int slot) override;
    void closeEffect(int slot) override;

private:
    bool started_ = false;
    bool open_ = false;
    bool playing_ = false;
    int finished_ = 0;
};

}  // namespace zk
