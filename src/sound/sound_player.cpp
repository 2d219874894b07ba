/*
 * Passes music and effect requests to the audio device, and drops those whose switch in force is
 * 0. A playing piece that is closed still owes an end report, so openMusic leaves the new piece
 * waiting and musicEnded starts it through playMusic. The music switch in force also follows the
 * piece: closing or failing to open clears it, while the player's setting stays for
 * restoreSwitches.
 */
#include "sound/sound_player.h"

#include <array>

namespace zk {

namespace {

constexpr std::array<const char*, 9> kNamedEffects = {"Lclick", "Rclick",   "Power", "Trade", "Equip",
                                                      "Attack", "Critical", "Death", "Break"};

}  // namespace

SoundPlayer::SoundPlayer(AudioDevice& device, Clock& clock, std::string scenarioDir)
    : device_(device), clock_(clock), scenarioDir_(std::move(scenarioDir)) {}

// The device is held by reference, so it must outlive the player.
SoundPlayer::~SoundPlayer() {
    closeMusic();
    closeSounds();
}

std::string SoundPlayer::effectAlias(int number) {
    if (number < 1 || number > kSoundEffectCount) return {};
    if (number <= 9) return kNamedEffects[number - 1];
    // Numbers restart at 01 for each stem: 10 gives Magic01, 36 gives Magic27, 37 gives Weapon01
    // and 40 gives Weapon04.
    const int n = number <= 36 ? number - 9 : number - 36;
    const char* stem = number <= 36 ? "Magic" : "Weapon";
    return std::string(stem) + char('0' + n / 10) + char('0' + n % 10);
}

void SoundPlayer::openMusic(const std::string& fileName) {
    if (!musicInForce_) return;
    closeMusic();
    if (device_.openMusic(scenarioDir_ + "/Midi/" + fileName)) {
        musicDevice_ = 1;
        // closeMusic above has just cleared the switch, so it must be raised again or playMusic
        // would refuse the new piece.
        musicInForce_ = 1;
        // Without a closed piece's end to start it, the new piece would wait in silence for
        // good (after a missing file, say): start it now.
        if (!notificationDue_) playMusic();
    } else {
        musicInForce_ = 0;
    }
}

void SoundPlayer::playMusic() {
    notificationDue_ = 0;
    if (!musicInForce_) return;
    // A refused request leaves nothing playing (the device dropped whatever was), so the
    // closing below has no end to report.
    musicPlaying_ = device_.playMusic() ? 1 : 0;
    if (!musicPlaying_) closeMusic();
    pieceStarted_ = clock_.ticks();
}

void SoundPlayer::musicEnded() {
    // With a notification due, the end belongs to the piece closed earlier, so the length test is
    // skipped and the waiting piece starts.
    if (!notificationDue_ && musicPlaying_) {
        musicPlaying_ = 0;  // the open piece's own end: its request is over
        if (clock_.ticks() - pieceStarted_ < kShortestPieceMs) {
            closeMusic();
            return;
        }
    }
    playMusic();
}

void SoundPlayer::closeMusic() {
    // Nothing is closed once the switch is 0, so an open piece has to be closed before
    // setMusic(0).
    if (!musicInForce_) return;
    device_.closeMusic();
    if (musicPlaying_) notificationDue_ = 1;
    musicPlaying_ = 0;
    musicDevice_ = 0;
    musicInForce_ = 0;
}

void SoundPlayer::openSounds() {
    for (int n = 1; n <= kSoundEffectCount; ++n)
        device_.openEffect(n, scenarioDir_ + "/Wave/" + effectAlias(n) + ".wav");
}

void SoundPlayer::playSound(SoundEffect effect) {
    const int number = NumberOf(effect);
    if (number < 1 || number > kSoundEffectCount) return;
    // Numbers 1 and 2 are the mouse clicks and follow their own switch.
    const bool allowed = number <= 2 ? mouseInForce_ : effectsInForce_;
    if (allowed) device_.playEffect(number);
}

void SoundPlayer::stopSound(SoundEffect effect) {
    const int number = NumberOf(effect);
    if (number >= 1 && number <= kSoundEffectCount) device_.stopEffect(number);
}

void SoundPlayer::closeSounds() {
    for (int n = 1; n <= kSoundEffectCount; ++n) device_.closeEffect(n);
}

void SoundPlayer::setMusic(int value) { musicSetting_ = musicInForce_ = value; }
void SoundPlayer::setEffects(int value) { effectsSetting_ = effectsInForce_ = value; }
void SoundPlayer::setMouse(int value) { mouseSetting_ = mouseInForce_ = value; }

void SoundPlayer::restoreSwitches() {
    musicInForce_ = musicSetting_;
    effectsInForce_ = effectsSetting_;
    mouseInForce_ = mouseSetting_;
}

void SoundPlayer::takeSettings(const SoundSettings& settings) {
    musicSetting_ = settings.music;
    effectsSetting_ = settings.effects;
    mouseSetting_ = settings.mouse;
}

}  // namespace zk
