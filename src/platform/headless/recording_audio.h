#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace zk {

// An audio device that plays nothing and remembers every request, for headless runs and
// tests. Files must exist and be readable to open, as on a real device.
class RecordingAudio : public AudioDevice {
public:
    bool openMusic(const std::string& path) override;
    bool playMusic() override;
    void closeMusic() override;
    bool openEffect(int slot, const std::string& path) override;
    void playEffect(int slot) override;
    void stopEffect(int slot) override;
    void closeEffect(int slot) override;
    bool takeMusicFinished() override;

    // The open music's path, empty if none; whether it is playing.
    const std::string& openPiece() const { return openPiece_; }
    bool musicPlaying() const { return playing_; }
    // Every request in order, e.g. "open Midi/World1.mid", "play", "close", "effect 3".
    const std::vector<std::string>& log() const { return log_; }
    // Effects asked to play since the last clear, by slot number, whether or not their file
    // could be read.
    const std::vector<int>& effectsPlayed() const { return effectsPlayed_; }
    bool effectOpen(int slot) const { return slot >= 1 && slot <= 40 && effectOpen_[slot]; }
    void clearLog();
    // Ends the playing piece as if it had reached its end.
    void finishPiece();
    // Refuses play requests from now on, as a sequencer that lost its output does.
    void refusePlay(bool refuse) { refusePlay_ = refuse; }

private:
    std::string openPiece_;
    bool playing_ = false;
    bool refusePlay_ = false;
    int finished_ = 0;  // pieces that stopped and have not been reported yet
    std::array<bool, 41> effectOpen_{};
    std::vector<std::string> log_;
    std::vector<int> effectsPlayed_;
};

}  // namespace zk
