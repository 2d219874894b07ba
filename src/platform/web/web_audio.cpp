/*
 * Forwards music and effect calls to the page's zkAudio object and keeps only a few flags and a
 * count here. Until start() has run, opening fails and the effect calls do nothing. Music goes
 * through openMusic, playMusic and closeMusic in that order, and closing a played piece leaves a
 * notice for takeMusicFinished.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <filesystem>
#include <vector>

#include "core/file_bytes.h"

namespace zk {
namespace {

// Slots count from 1, so IsSlot takes 1 to 40 and refuses 0.
constexpr int kEffectSlots = 40;

// clang-format off
EM_JS(void, zk_js_audio_start, (), { Module.zkAudio.start(); });
EM_JS(void, zk_js_audio_hidden, (int hidden), { Module.zkAudio.hidden(!!hidden); });
EM_JS(void, zk_js_music_open, (const char* name), { Module.zkAudio.openMusic(UTF8ToString(name)); });
EM_JS(void, zk_js_music_play, (), { Module.zkAudio.playMusic(); });
EM_JS(void, zk_js_music_close, (), { Module.zkAudio.closeMusic(); });
// slice copies the bytes out of the program's memory, so the page's buffer outlives openEffect's
// vector.
EM_JS(void, zk_js_effect_open, (int slot, const void* bytes, int size), {
    Module.zkAudio.openEffect(slot, HEAPU8.slice(bytes, bytes + size).buffer);
});
EM_JS(void, zk_js_effect_play, (int slot), { Module.zkAudio.playEffect(slot); });
EM_JS(void, zk_js_effect_stop, (int slot), { Module.zkAudio.stopEffect(slot); });
EM_JS(void, zk_js_effect_close, (int slot), { Module.zkAudio.closeEffect(slot); });
// clang-format on

bool IsSlot(int slot) { return slot >= 1 && slot <= kEffectSlots; }

}  // namespace

void WebAudio::start() {
    zk_js_audio_start();
    started_ = true;
}

void WebAudio::hidden(bool hidden) {
    if (started_) zk_js_audio_hidden(hidden);
}

bool WebAudio::openMusic(const std::string& path) {
    if (!started_) return false;
    // Replacing a piece that was played counts it as finished too.
    closeMusic();
    // The piece is named after its MIDI file; the page fetches its rendering.
    zk_js_music_open(std::filesystem::path(path).stem().string().c_str());
    // The page reports nothing back: true means the request was made, not that the piece was
    // found.
    open_ = true;
    return true;
}

bool WebAudio::playMusic() {
    if (!open_) return false;
    zk_js_music_play();
    playing_ = true;
    return true;
}

void WebAudio::closeMusic() {
    if (!open_) return;
    zk_js_music_close();
    open_ = false;
    // A count, not a flag: two played pieces closed before the next poll give two notices.
    if (playing_) ++finished_;
    playing_ = false;
}

bool WebAudio::takeMusicFinished() {
    if (finished_ == 0) return false;
    --finished_;
    return true;
}

bool WebAudio::openEffect(int slot, const std::string& path) {
    if (!started_ || !IsSlot(slot)) return false;
    std::vector<unsigned char> bytes;
    // A path ending in hit.wav is read as hit.mp3.
    if (!ReadFileBytes(std::filesystem::path(path).replace_extension(".mp3").string(), kMostEffectFileBytes, bytes))
        return false;
    zk_js_effect_open(slot, bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

void WebAudio::playEffect(int slot) {
    if (started_ && IsSlot(slot)) zk_js_effect_play(slot);
}

void WebAudio::stopEffect(int slot) {
    if (started_ && IsSlot(slot)) zk_js_effect_stop(slot);
}

void WebAudio::closeEffect(int slot) {
    if (started_ && IsSlot(slot)) zk_js_effect_close(slot);
}

}  // namespace zk
