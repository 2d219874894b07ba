#include "platform/sdl/sdl_audio.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/file_bytes.h"
#include "platform/sdl/quiet_alsa.h"

namespace zk {

namespace {

constexpr int kEffectSlots = 40;

// The first General MIDI SoundFont Debian installs, unless the player chose one.
void chooseSoundFont() {
    if (std::getenv("SDL_SOUNDFONTS") != nullptr) return;
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"}) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            Mix_SetSoundFonts(path);
            return;
        }
    }
}

// Pieces that stopped and are not yet reported. The mixer's hook has no user data, and there
// is one audio device per program.
std::atomic<int> finishedPieces{0};

// Called on the audio thread at a piece's end, and on ours when a playing piece is halted.
void noteMusicFinished() { finishedPieces.fetch_add(1); }

// Once, in the game's words: the game plays on without sound.
void noSoundDevice() {
    std::fprintf(stderr, "zarukmoa: no sound device was found, so the game plays without sound (%s)\n", SDL_GetError());
}

}  // namespace

SdlAudio::SdlAudio() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noSoundDevice();
        return;
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        noSoundDevice();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectSlots + 1);
    chooseSoundFont();
    finishedPieces = 0;
    Mix_HookMusicFinished(noteMusicFinished);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (int slot = 1; slot <= kEffectSlots; ++slot) closeEffect(slot);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openMusic(const std::string& path) {
    if (!open_) return false;
    closeMusic();
    if (!IsReadableFile(path, kMostMusicFileBytes)) return false;
    music_ = Mix_LoadMUS(path.c_str());
    return music_ != nullptr;
}

bool SdlAudio::playMusic() {
    if (!open_ || music_ == nullptr) return false;
    return Mix_PlayMusic(music_, 1) == 0;
}

void SdlAudio::closeMusic() {
    if (!open_ || music_ == nullptr) return;
    Mix_HaltMusic();  // the mixer calls the hook when a piece was playing
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlAudio::takeMusicFinished() {
    int pending = finishedPieces.load();
    while (pending > 0)
        if (finishedPieces.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
}

bool SdlAudio::openEffect(int slot, const std::string& path) {
    if (!open_ || slot < 1 || slot > kEffectSlots) return false;
    closeEffect(slot);
    if (!IsReadableFile(path, kMostEffectFileBytes)) return false;
    effects_[slot] = Mix_LoadWAV(path.c_str());
    return effects_[slot] != nullptr;
}

void SdlAudio::playEffect(int slot) {
    if (!open_ || slot < 1 || slot > kEffectSlots || effects_[slot] == nullptr) return;
    // Each effect has its own channel, so playing it again restarts it.
    Mix_PlayChannel(slot, effects_[slot], 0);
}

void SdlAudio::stopEffect(int slot) {
    if (open_ && slot >= 1 && slot <= kEffectSlots) Mix_HaltChannel(slot);
}

void SdlAudio::closeEffect(int slot) {
    if (!open_ || slot < 1 || slot > kEffectSlots || effects_[slot] == nullptr) return;
    Mix_HaltChannel(slot);
    Mix_FreeChunk(effects_[slot]);
    effects_[slot] = nullptr;
}

}  // namespace zk
