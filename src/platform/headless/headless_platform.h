#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_pad.h"
#include "platform/headless/input_script.h"
#include "platform/headless/recording_audio.h"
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
    // Every game frame takes its 40 ms of the clock, shown or not: the game's own time, in
    // which a faster battle draws the same chances as a normal one.
    void finishFrame(const Canvas& frame, bool show, uint32_t frameStart) override;
    void startTextInput(int x, int y, int w, int h) override;
    void stopTextInput() override { typing_ = false; }
    void noteQuestion(const std::vector<std::string>& lines) override;
    bool takeFileAnswer(std::string& path) override;
    SystemFileChoice chooseFileInSystemDialog(bool saving, const std::string& folder, std::string& path) override {
        return fileDialog_ ? fileDialog_(saving, folder, path) : SystemFileChoice::NoDialog;
    }
    bool setFullScreen(bool on) override;
    AudioDevice& audio() override { return sound_ ? *sound_ : audio_; }
    // The run's own settings, or store's once given (before the game is made).
    SettingsStore& settingsStore() override { return store_ ? *store_ : settings_; }
    void useSettingsStore(SettingsStore& store) { store_ = &store; }
    RunSettings& runSettings() { return settings_; }
    // A window that is only noted: its factor, within the largest a test says the desktop holds.
    int scale() const override { return scale_; }
    int largestScale() const override { return largestScale_; }
    void setScale(int scale) override;
    void setLargestScale(int largest) { largestScale_ = largest; }
    void setPictureFit(PictureFit fit) override { fit_ = fit; }
    PictureFit pictureFit() const { return fit_; }
    void moveCursor(int x, int y) override { cursor_ = {x, y}; }
    // A game pad held as the script's pad lines hold it; a test may hold it too. A press of A,
    // B or Start lasts one frame.
    PadState& pad() { return pad_; }
    // Where the system's pointer was last put (by the focus, or by an input that moved it).
    std::pair<int, int> cursor() const { return cursor_; }

    // Settable clock: the tick count and the local time's millisecond offset.
    void setTicks(uint32_t ticks) { ticks_ = ticks; }
    void setClockBase(uint32_t milliseconds) { clockBase_ = milliseconds; }

    // Scripted input, played in file order: each line waits for its frame (frame 0 is the
    // first game frame run, shown or not) and for the line before it. Click and expect lines look at the screen.
    static constexpr int kScriptWaitFrames = 250;
    void setScript(const InputScript& script);
    void setScreen(ScriptScreen* screen) { screen_ = screen; }
    // Every line has taken effect and its input has been handed to the game.
    bool scriptPlayedOut() const { return next_ >= script_.size() && immediate_.empty(); }
    // Why the script stopped: a click or expect line that waited in vain. Empty while all is well.
    const std::string& scriptFailure() const { return scriptFailure_; }
    // Input for the next frame, as if it had just arrived.
    void push(const InputEvent& event) { immediate_.push_back(event); }
    // The answer to the next question: a click on its はい or いいえ once the screen shows it.
    void queueAnswer(bool yes) { answers_.push_back(yes); }
    // What the next name field types (Shift-JIS) before Enter confirms it; the field starts
    // with its whole name selected, so the text replaces it, and an empty one clears it.
    void queueText(const std::string& sjis) { texts_.push_back(sjis); }
    void queueFile(const std::string& path) { files_.push_back(path); }
    // Plays a system with file dialogs of its own: each file choice the game opens calls
    // dialog (empty: none, the game's chooser serves), as the Windows build calls the system's.
    using FileDialog = std::function<SystemFileChoice(bool saving, const std::string& folder, std::string& path)>;
    void offerFileDialog(FileDialog dialog) { fileDialog_ = std::move(dialog); }
    // The exported files handed over to the player, as a browser downloads them.
    void fileExported(const std::string& path) override { exportedFiles_.push_back(path); }
    const std::vector<std::string>& exportedFiles() const { return exportedFiles_; }

    // Frames shown, and game frames run (the script's frames).
    int framesPresented() const { return framesPresented_; }
    int framesRun() const { return framesRun_; }
    // Every question asked (Shift-JIS, its lines joined by blanks), in order.
    const std::vector<std::string>& questions() const { return questions_; }
    // How often a name field asked for typing, and whether one does now.
    int textFieldsOpened() const { return textFieldsOpened_; }
    bool typing() const { return typing_; }
    bool fullScreen() const { return fullScreen_; }
    void refuseFullScreen(bool refuse) { refuseFullScreen_ = refuse; }
    RecordingAudio& recordingAudio() { return audio_; }

private:
    // Applies the script's lines that are due in the current frame.
    void playScript();
    // False while a click or expect line still waits for the screen.
    bool takeEffect(const ScriptedInput& line);
    // Turns a waiting answer or typed name into the input that gives it, once its question or
    // field is up.
    void answerWhatIsAsked();
    // What the pad does in a frame, as the window's pads do.
    void readPad();

    uint32_t ticks_ = 0;
    uint32_t clockBase_ = 0;
    uint32_t presentCost_ = 0;
    int framesPresented_ = 0;
    int framesRun_ = 0;
    FramePacer pacer_;
    std::vector<ScriptedInput> script_;
    size_t next_ = 0;        // the first line that has not taken effect
    int scriptFrame_ = -1;   // the frame the script was last played for
    int lastEffect_ = 0;     // the frame in which the line before next_ took effect
    int waitingSince_ = -1;  // the frame from which next_ has been waiting, -1 if not
    std::string scriptFailure_;
    ScriptScreen* screen_ = nullptr;
    std::deque<InputEvent> immediate_;
    std::deque<bool> answers_;
    std::deque<std::string> texts_;
    std::deque<std::string> files_;
    FileDialog fileDialog_;
    std::vector<std::string> exportedFiles_;
    std::vector<std::string> questions_;
    int textFieldsOpened_ = 0;
    bool typing_ = false;  // a name field takes text
    bool typed_ = false;   // and has been given its text
    bool fullScreen_ = false;
    bool refuseFullScreen_ = false;
    RecordingAudio audio_;
    AudioDevice* sound_ = nullptr;
    RunSettings settings_;
    SettingsStore* store_ = nullptr;
    int scale_ = 1;
    int largestScale_ = 1;
    PictureFit fit_ = PictureFit::WholeSteps;
    std::pair<int, int> cursor_{0, 0};
    PadState pad_;
    GamePad gamePad_;
};

}  // namespace zk
