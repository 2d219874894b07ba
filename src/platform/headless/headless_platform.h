#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/input_script.h"
#include "platform/headless/recording_audio.h"
#include "platform/platform.h"

namespace zk {

// The platform for tests, tools and benchmarks: no window and no sound device. Its clock
// moves only when the game sleeps (or a test sets it), so frames run as fast as the CPU
// allows while the game sees exact 40 ms frames. Input comes from a script or from tests.
class HeadlessPlatform : public Platform {
public:
    // sound, if given, plays instead of the recording device (a listening check through a
    // real audio driver); it must outlive the platform.
    explicit HeadlessPlatform(AudioDevice* sound = nullptr) : sound_(sound) {}

    uint32_t ticks() override { return ticks_; }
    int localMillisecond() override { return static_cast<int>((clockBase_ + ticks_) % 1000); }
    void sleep(uint32_t milliseconds) override { ticks_ += milliseconds; }
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    bool askYesNo(const std::string& question, const std::string& caption) override;
    std::string askName(const std::string& caption, const std::string& current) override;
    bool setFullScreen(bool on) override;
    AudioDevice& audio() override { return sound_ ? *sound_ : audio_; }

    // Settable clock: the tick count and the local time's millisecond offset.
    void setTicks(uint32_t ticks) { ticks_ = ticks; }
    void setClockBase(uint32_t milliseconds) { clockBase_ = milliseconds; }

    // Scripted input, delivered at the frames it names (frame 0 is the first frame run).
    void setScript(const InputScript& script);
    // Input for the next frame, as if it had just arrived.
    void push(const InputEvent& event) { immediate_.push_back(event); }
    void queueAnswer(bool yes) { answers_.push_back(yes); }
    void queueText(const std::string& sjis) { texts_.push_back(sjis); }

    int framesPresented() const { return framesPresented_; }
    // Every question asked (Shift-JIS), in order.
    const std::vector<std::string>& questions() const { return questions_; }
    const std::vector<std::string>& nameCaptions() const { return nameCaptions_; }
    bool fullScreen() const { return fullScreen_; }
    void refuseFullScreen(bool refuse) { refuseFullScreen_ = refuse; }
    RecordingAudio& recordingAudio() { return audio_; }

private:
    uint32_t ticks_ = 0;
    uint32_t clockBase_ = 0;
    int framesPresented_ = 0;
    std::vector<ScriptedInput> events_;   // scripted input events
    std::vector<ScriptedInput> replies_;  // scripted answers and typed names
    size_t eventPos_ = 0;
    size_t replyPos_ = 0;
    std::deque<InputEvent> immediate_;
    std::deque<bool> answers_;
    std::deque<std::string> texts_;
    std::vector<std::string> questions_;
    std::vector<std::string> nameCaptions_;
    bool fullScreen_ = false;
    bool refuseFullScreen_ = false;
    RecordingAudio audio_;
    AudioDevice* sound_ = nullptr;
};

}  // namespace zk
