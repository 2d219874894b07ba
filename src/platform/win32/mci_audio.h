#pragma once
#include <windows.h>

#include <array>

#include "platform/audio.h"

namespace zk {

// Music and effects through the system's media control interface: the music on a MIDI
// sequencer device that tells the window when a piece ends, the effects on wave devices
// under aliases. Where no device exists every call fails at once and nothing sounds.
class MciAudio : public AudioDevice {
public:
    // The sequencer's end notices go to window as MM_MCINOTIFY, for musicNotice().
    explicit MciAudio(HWND window) : window_(window) {}
    ~MciAudio() override;
    MciAudio(const MciAudio&) = delete;
    MciAudio& operator=(const MciAudio&) = delete;

    bool openMusic(const std::string& path) override;
    bool playMusic() override;
    void closeMusic() override;
    bool takeMusicFinished() override;
    bool openEffect(int slot, const std::string& path) override;
    void playEffect(int slot) override;
    void stopEffect(int slot) override;
    void closeEffect(int slot) override;

    // An MM_MCINOTIFY message's parameters.
    void musicNotice(WPARAM flags, LPARAM device);

private:
    HWND window_;
    MCIDEVICEID music_ = 0;
    bool playing_ = false;
    bool finished_ = false;
    std::array<bool, 41> effects_{};
};

}  // namespace zk
