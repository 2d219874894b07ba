#pragma once
#include <string>

namespace zk {

// The audio device as the sound player sees it: one music piece at a time and forty
// numbered effect slots. Every call is safe without a working device; failures report false.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens (loads) a music file without playing it. False if it cannot be read.
    virtual bool openMusic(const std::string& path) = 0;
    // Plays the open music once from its beginning; when it ends the platform delivers a
    // MusicFinished input event. False if nothing is open or the device refuses.
    virtual bool playMusic() = 0;
    // Closes the open music. A piece that was playing is stopped and still reports
    // MusicFinished, as a sequencer does when it is closed.
    virtual void closeMusic() = 0;

    // Loads effect slot (1..40) from a wave file; false if the file cannot be read.
    virtual bool openEffect(int slot, const std::string& path) = 0;
    virtual void playEffect(int slot) = 0;   // restarts it if still sounding
    virtual void stopEffect(int slot) = 0;
    virtual void closeEffect(int slot) = 0;
};

}  // namespace zk
