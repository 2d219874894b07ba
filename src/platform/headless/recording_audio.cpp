/*
 * Keeps the state a music and effects device would have while making no sound, and logs requests
 * as text. A piece must be opened before it can play. closeMusic and finishPiece each end a
 * playing piece and add to a count that takeMusicFinished hands out one at a time.
 */
#include "platform/headless/recording_audio.h"

#include "core/file_bytes.h"

namespace zk {

namespace {

// Slots start at 1, so index 0 of the 41 flags stays unused.
bool validSlot(int slot) { return slot >= 1 && slot <= 40; }

}  // namespace

bool RecordingAudio::openMusic(const std::string& path) {
    log_.push_back("open " + path);
    if (!IsReadableFile(path, kMostMusicFileBytes)) return false;
    openPiece_ = path;
    playing_ = false;
    return true;
}

bool RecordingAudio::playMusic() {
    log_.push_back("play");
    if (openPiece_.empty() || refusePlay_) return false;
    playing_ = true;
    return true;
}

void RecordingAudio::closeMusic() {
    log_.push_back("close");
    // Only a playing piece counts as finished: finishPiece followed by closeMusic adds one, not
    // two.
    const bool wasPlaying = playing_;
    openPiece_.clear();
    playing_ = false;
    if (wasPlaying) ++finished_;
}

void RecordingAudio::finishPiece() {
    if (!playing_) return;
    playing_ = false;
    ++finished_;
}

bool RecordingAudio::takeMusicFinished() {
    if (finished_ == 0) return false;
    --finished_;
    return true;
}

bool RecordingAudio::openEffect(int slot, const std::string& path) {
    if (!validSlot(slot)) return false;
    effectOpen_[slot] = IsReadableFile(path, kMostEffectFileBytes);
    return effectOpen_[slot];
}

void RecordingAudio::playEffect(int slot) {
    if (!validSlot(slot)) return;
    log_.push_back("effect " + std::to_string(slot));
    effectsPlayed_.push_back(slot);
}

void RecordingAudio::stopEffect(int slot) {
    if (validSlot(slot)) log_.push_back("stop " + std::to_string(slot));
}

void RecordingAudio::closeEffect(int slot) {
    if (validSlot(slot)) effectOpen_[slot] = false;
}

void RecordingAudio::clearLog() {
    log_.clear();
    effectsPlayed_.clear();
}

}  // namespace zk
