#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/canvas.h"
#include "ui/scene_control.h"

namespace zk {

class Game;

// Knows the current scene and changes it behind a fade of black horizontal bands; in the
// one fully black frame it loads the new scene's background and music and enters its screen.
class SceneManager final : public SceneControl {
public:
    explicit SceneManager(Game& game);

    void requestScene(Scene scene) override;
    Scene currentScene() const override { return current_; }
    // While true, clicks are ignored, buttons do not react and close requests are ignored.
    bool transitionInProgress() const override { return transitionRequested_ || screenCovered_; }
    bool switchingNow() const override { return transitionRequested_ && screenCovered_; }
    int fadeCounter() const { return fadeCounter_; }

    // Reads a picture from the "Back" folder, once a game; a missing or unreadable file leaves black.
    void loadBackground(const std::string& fileName);
    void drawBackground(Canvas& target) const override;

    // The transition work, once per frame after the scene has drawn.
    void frameStep();

private:
    void paintBands(Canvas& target) const;
    void setUpScene();

    Game& game_;
    Canvas background_;
    // The pictures read so far, by file name: the map and the battles take turns all game long.
    std::map<std::string, Canvas> backgrounds_;
    Scene current_ = Scene::Title;
    Scene pending_ = Scene::Title;
    bool transitionRequested_ = false;
    bool screenCovered_ = false;
    int32_t fadeCounter_ = 0;  // height in rows of each black band; carried across transitions
};

}  // namespace zk
