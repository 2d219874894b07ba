#pragma once
#include <cstdint>
#include <string>

#include "ui/canvas.h"

namespace zk {

class Game;

enum Scene : int32_t {
    kSceneTitle = 0,
    kScenePrologue = 1,
    kSceneWorldMap = 2,
    kSceneBattle = 3,
    kSceneIntermission = 4,
    kSceneEnding = 5,
};

// Knows the current scene and changes it behind a fade of black horizontal bands; in the
// one fully black frame it loads the new scene's background and music and does its setup.
class SceneManager {
public:
    explicit SceneManager(Game& game);

    void requestScene(int id);
    int currentScene() const { return current_; }
    // While true, clicks are ignored, buttons do not react and close requests are ignored.
    bool transitionInProgress() const { return transitionRequested_ || screenCovered_; }
    // True only in the frame in which the switch is made.
    bool switchingNow() const { return transitionRequested_ && screenCovered_; }
    int fadeCounter() const { return fadeCounter_; }

    // Reads a picture from the "Back" folder; a missing or unreadable file leaves black.
    void loadBackground(const std::string& fileName);
    void drawBackground(Canvas& target) const;

    // The transition work, once per frame after the scene has drawn.
    void frameStep();

private:
    void paintBands(Canvas& target) const;
    void setUpScene();

    Game& game_;
    Canvas background_;
    int32_t current_ = 0;
    int32_t pending_ = 0;
    int32_t transitionRequested_ = 0;
    int32_t screenCovered_ = 0;
    int32_t fadeCounter_ = 0;  // height in rows of each black band; carried across transitions
};

}  // namespace zk
