#pragma once
#include <cstddef>
#include <string>

namespace zk {

// The largest files the device opens, far above any the game ships: a sound library decodes
// an effect whole in the device's format, so a huge file would cost its size many times over.
inline constexpr size_t kMostMusicFileBytes = 16u << 20;
inline constexpr size_t kMostEffectFileBytes = 4u << 20;

// The audio device as the sound player sees it: one music piece at a time and forty
// numbered effect slots. Every call is safe without a working device; failures report false.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens (loads) a music file without playing it. False if it cannot be read or is larger
    // than kMostMusicFileBytes.
    virtual bool openMusic(const std::string& path) = 0;
    // Plays the open music once from its beginning. False if nothing is open or the device
    // refuses.
    virtual bool playMusic() = 0;
    // Closes the open music. A piece that was playing is stopped and still counts as
    // finished, as a sequencer reports it when it is closed.
    virtual void closeMusic() = 0;
    // True once for each piece that stopped playing, at its end or by closing, since the last
    // call; the platform turns each into a MusicFinished input event. A device that plays on
    // a thread of its own may report from there, so this is safe to call at any time.
    virtual bool takeMusicFinished() = 0;

    // Loads effect slot (1..40) from a wave file; false if the file cannot be read or is
    // larger than kMostEffectFileBytes.
    virtual bool openEffect(int slot, const std::string& path) = 0;
    virtual void playEffect(int slot) = 0;  // restarts it if still sounding
    virtual void stopEffect(int slot) = 0;
    virtual void closeEffect(int slot) = 0;
};

}  // namespace zk
