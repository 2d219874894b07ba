#pragma once
#include <cstdint>

#include "core/canvas.h"

namespace zk {

enum class Scene : int32_t {
    Title = 0,
    Prologue = 1,
    WorldMap = 2,
    Battle = 3,
    Intermission = 4,
    Ending = 5,
};
inline constexpr int kSceneCount = 6;

// What screens and the toolkit see of the scene manager: which scene runs, whether a fade
// holds the buttons and clicks still, and how to ask for the next scene.
class SceneControl {
public:
    virtual void requestScene(Scene scene) = 0;
    virtual Scene currentScene() const = 0;
    virtual bool transitionInProgress() const = 0;
    // True only in the frame in which the switch is made, behind the black screen.
    virtual bool switchingNow() const = 0;
    // The scene's background picture, black where none could be read.
    virtual void drawBackground(Canvas& target) const = 0;

protected:
    ~SceneControl() = default;
};

}  // namespace zk
