#pragma once

namespace zk {

// The screen of one scene. The scene manager calls enter() in the black frame that switches
// to the scene, before the scene's music and background load; the frame loop calls frame()
// once per frame while the scene runs. A screen keeps its state between visits.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void enter() {}
    virtual void frame() = 0;
    // The window is asked to close: a panel from which the game may still end normally
    // closes, so that the end is offered as a normal one.
    virtual void closeForQuit() {}
    // F2: the settings panel, where the screen offers it.
    virtual void openSettings() {}
    // Space goes on as a click anywhere does; where this is true it goes back as a right click
    // does instead (the battle's order menu, so that Space pauses and resumes).
    virtual bool spaceGoesBack() const { return false; }
};

}  // namespace zk
