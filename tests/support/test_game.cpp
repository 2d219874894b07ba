/*
 * Builds a game in a scratch folder on the headless platform and feeds it input by queuing events
 * and then running frames, so a click takes effect through the real loop.
 */
#include "support/test_game.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "core/image_file.h"
#include "core/utf8_path.h"

namespace zk::testing {

namespace {

std::string makeScratchDir() {
    // The process number keeps parallel test programs apart, and the counter keeps games within
    // one program apart.
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zk-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

TestGame::TestGame(std::unique_ptr<SaveManager> saves)
    : programDir_(makeScratchDir()),
      game_(std::make_unique<Game>(platform_, programDir_, std::move(saves))),
      loop_(std::make_unique<TestFrameLoop>(*game_)),
      screen_(std::make_unique<GameScriptScreen>(*game_)) {
    platform_.setScreen(screen_.get());
}

TestGame::~TestGame() {
    // The platform lets go of the screen before it is destroyed, and the game goes last because
    // the screen and the loop were built on it.
    platform_.setScreen(nullptr);
    screen_.reset();
    loop_.reset();
    game_.reset();
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(programDir_, error);
}

void TestGame::runFrames(int count) {
    for (int i = 0; i < count && !loop_->closed(); ++i) loop_->step();
}

void TestGame::finishTransition(int limit) {
    // Checked before each frame, so no frame runs when no transition is in progress.
    for (int i = 0; i < limit && game_->scenes().transitionInProgress(); ++i) runFrames();
}

void TestGame::clickAt(int x, int y) {
    moveMouse(x, y);
    platform_.push({InputKind::LeftDown, x, y});
    runFrames();
}

void TestGame::rightClick() {
    platform_.push({InputKind::RightDown, game_->mouse().x(), game_->mouse().y()});
    runFrames();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    const std::filesystem::path file = PathFromUtf8(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void KeepScreenshot(TestGame& t, const std::string& name) {
    if (const char* folder = std::getenv("ZK_SCREENSHOTS"))
        SavePictureFile(t.game().backBuffer(), std::string(folder) + "/" + name + ".png");
}

}  // namespace zk::testing
