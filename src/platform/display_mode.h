#pragma once

namespace zk {

class Platform;

// Window or full screen. Full screen keeps the desktop's own resolution and scales the
// 640 x 480 picture by a whole number, so leaving it always restores the desktop.
class DisplayMode {
public:
    explicit DisplayMode(Platform& platform) : platform_(platform) {}
    ~DisplayMode();
    DisplayMode(const DisplayMode&) = delete;
    DisplayMode& operator=(const DisplayMode&) = delete;

    // True if the mode changed, false if the platform refused full screen.
    bool toggle();
    bool fullScreen() const { return fullScreen_; }

private:
    Platform& platform_;
    bool fullScreen_ = false;
};

}  // namespace zk
