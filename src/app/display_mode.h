#pragma once
#include <cstdint>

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

    // 1 if the mode changed, 0 if the platform refused full screen.
    int toggle();
    int fullScreen() const { return fullScreen_; }

private:
    Platform& platform_;
    int32_t fullScreen_ = 0;
};

}  // namespace zk
