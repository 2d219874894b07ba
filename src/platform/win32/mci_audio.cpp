/*
 * Plays one piece of music and up to forty effects through MCI. The music is addressed by device
 * id with command messages, the effects by alias with command strings. A piece's end reaches
 * finished_ either from the window's notice through musicNotice or from closeMusic, and
 * takeMusicFinished hands it on.
 */
#include "platform/win32/mci_audio.h"

#include <string>

#include "core/file_bytes.h"
#include "core/utf8_path.h"

namespace zk {
namespace {

// Slots count from 1, so effects_ has 41 elements and its element 0 stays unused.
bool ValidSlot(int slot) { return slot >= 1 && slot <= 40; }

std::wstring Alias(int slot) { return L"zk_effect" + std::to_wstring(slot); }

bool Command(const std::wstring& command) { return ::mciSendStringW(command.c_str(), nullptr, 0, nullptr) == 0; }

}  // namespace

MciAudio::~MciAudio() {
    closeMusic();
    for (int slot = 1; slot <= 40; ++slot) closeEffect(slot);
}

bool MciAudio::openMusic(const std::string& path) {
    // The old piece goes before the new path is checked: after a failed open music_ is 0 and
    // playMusic returns false.
    closeMusic();
    if (!IsReadableFile(path, kMostMusicFileBytes)) return false;
    const std::wstring file = PathFromUtf8(path).wstring();
    MCI_OPEN_PARMSW open{};
    open.lpstrDeviceType = L"sequencer";
    open.lpstrElementName = file.c_str();
    if (::mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) != 0)
        return false;
    music_ = open.wDeviceID;
    return true;
}

bool MciAudio::playMusic() {
    if (music_ == 0) return false;
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(window_);
    play.dwFrom = 0;
    // MCI_FROM with 0 rewinds, so a piece that ran out can play again. MCI_NOTIFY sends the end as
    // a message to window_.
    playing_ = ::mciSendCommandW(music_, MCI_PLAY, MCI_NOTIFY | MCI_FROM, reinterpret_cast<DWORD_PTR>(&play)) == 0;
    return playing_;
}

void MciAudio::closeMusic() {
    if (music_ == 0) return;
    ::mciSendCommandW(music_, MCI_CLOSE, 0, 0);
    music_ = 0;
    // A closed piece counts as finished, as its sequencer would report it.
    if (playing_) finished_ = true;
    playing_ = false;
}

void MciAudio::musicNotice(WPARAM flags, LPARAM device) {
    // Notices of a closed or restarted piece were counted when that happened.
    if (flags != MCI_NOTIFY_SUCCESSFUL || static_cast<MCIDEVICEID>(device) != music_ || !playing_) return;
    // Cleared so that a later closeMusic does not report the same end again.
    playing_ = false;
    finished_ = true;
}

bool MciAudio::takeMusicFinished() {
    const bool was = finished_;
    finished_ = false;
    return was;
}

bool MciAudio::openEffect(int slot, const std::string& path) {
    if (!ValidSlot(slot)) return false;
    closeEffect(slot);
    // A quote would end the file name inside the command string.
    if (path.find('"') != std::string::npos || !IsReadableFile(path, kMostEffectFileBytes)) return false;
    const std::wstring file = PathFromUtf8(path).wstring();
    // The quotes keep a path with spaces in one piece. The result marks the slot as open, and the
    // other effect calls do nothing without it.
    effects_[slot] = Command(L"open \"" + file + L"\" type waveaudio alias " + Alias(slot));
    return effects_[slot];
}

void MciAudio::playEffect(int slot) {
    if (ValidSlot(slot) && effects_[slot]) Command(L"play " + Alias(slot) + L" from 0");
}

void MciAudio::stopEffect(int slot) {
    if (ValidSlot(slot) && effects_[slot]) Command(L"stop " + Alias(slot));
}

void MciAudio::closeEffect(int slot) {
    if (!ValidSlot(slot) || !effects_[slot]) return;
    Command(L"close " + Alias(slot));
    effects_[slot] = false;
}

}  // namespace zk
