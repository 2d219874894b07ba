#pragma once
#include <string>
#include <vector>

#include "platform/headless/input_script.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/script_player.h"
#include "platform/platform.h"
#include "platform/script_screen.h"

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
    // Presenting takes presentCost milliseconds of the clock, as a slow display's does.
    void setPresentCost(uint32_t milliseconds) { presentCost_ = milliseconds; }
    bool pollEvent(InputEvent& event) override;
    void present(const Canvas& frame) override;
    bool askYesNo(const std::string& question, const std::string& caption) override;
    std::string askName(const std::string& caption, const std::string& current) override;
    bool takeFileAnswer(std::string& path) override;
    bool chooseFile(bool forSaving) override;
    void fileExported(const std::string& path) override { exportedFiles_.push_back(path); }
    bool setFullScreen(bool on) override;
    AudioDevice& audio() override { return sound_ ? *sound_ : audio_; }

    // Settable clock: the tick count and the local time's millisecond offset.
    void setTicks(uint32_t ticks) { ticks_ = ticks; }
    void setClockBase(uint32_t milliseconds) { clockBase_ = milliseconds; }

    // Scripted input (ScriptPlayer). Click and expect lines look at the screen.
    void setScript(const InputScript& script) { player_.setScript(script); }
    void setScreen(ScriptScreen* screen) { player_.setScreen(screen); }
    // Every line has taken effect and its input has been handed to the game.
    bool scriptPlayedOut() const { return player_.playedOut() && pending_.events.empty(); }
    // Why the script stopped: a click or expect line that waited in vain. Empty while all is well.
    const std::string& scriptFailure() const { return player_.failure(); }
    // Input for the next frame, as if it had just arrived.
    void push(const InputEvent& event) { pending_.events.push_back(event); }
    void queueAnswer(bool yes) { pending_.answers.push_back(yes); }
    void queueText(const std::string& sjis) { pending_.texts.push_back(sjis); }
    void queueFile(const std::string& path) { pending_.files.push_back(path); }
    // Chooses the player's files itself, as a browser does: an export goes to exportPath at
    // once, a file to load is the next one queued.
    void chooseFilesItself(const std::string& exportPath) { exportPath_ = exportPath; }
    // The choices asked of the system (true for an export), and the files it handed over.
    const std::vector<bool>& fileChoices() const { return fileChoices_; }
    const std::vector<std::string>& exportedFiles() const { return exportedFiles_; }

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
    uint32_t presentCost_ = 0;
    int framesPresented_ = 0;
    ScriptPlayer player_;
    ScriptedAnswers pending_;
    std::vector<std::string> questions_;
    std::vector<std::string> nameCaptions_;
    std::string exportPath_;
    std::vector<bool> fileChoices_;
    std::vector<std::string> exportedFiles_;
    bool fullScreen_ = false;
    bool refuseFullScreen_ = false;
    RecordingAudio audio_;
    AudioDevice* sound_ = nullptr;
};

}  // namespace zk
