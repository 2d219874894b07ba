/*
 * Plays an unattended game by running the frame loop and letting an automatic player answer what
 * each frame shows. RunAutoplay makes a scratch save folder, builds a Game on it and then repeats
 * one cycle: step the loop, turn the recorded buttons and texts into a SeenScreen, ask the player
 * for a move and feed its events back as input. An answer to one frame therefore takes effect in
 * the next. A chain of checks then decides whether to stop, and the first that holds supplies the
 * reason printed in the summary.
 */
#include "app/autoplay_session.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/frame_loop.h"
#include "app/game.h"
#include "autoplay/auto_player.h"
#include "core/image_file.h"
#include "core/sjis.h"
#include "core/utf8_path.h"
#include "flow/save_file.h"
#include "world/world_invariants.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// The game's own rules are checked between turns in builds made for testing and debugging.
#ifdef ZK_CHECK_INVARIANTS
constexpr bool kCheckInvariants = true;
#else
constexpr bool kCheckInvariants = false;
#endif

// A save folder of the run's own, so that parallel runs never share save files. It lies
// inside the save folder in use, so that an automatic game writes nowhere a player's would not.
class ScratchSaveDir {
public:
    ScratchSaveDir(const std::string& saveDir, uint32_t seed) {
        std::error_code error;
        // A failure here is not reported at once: without the parent no candidate can be made
        // either, so path_ stays empty and ready() tells the caller.
        fs::create_directories(PathFromUtf8(saveDir), error);
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate =
                PathFromUtf8(saveDir) / ("autoplay-" + std::to_string(seed) + "-" + std::to_string(attempt));
            // create_directory returns true only when it made the folder itself, so a name that
            // another run holds is passed over. With seed 7 and autoplay-7-0 already there, the
            // second attempt takes autoplay-7-1.
            if (fs::create_directory(candidate, error)) path_ = candidate;
        }
    }
    ~ScratchSaveDir() {
        std::error_code error;
        // The error_code overload keeps a file system failure from becoming an exception, which
        // must not leave a destructor.
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    // A copy would remove the folder while the original was still using it.
    ScratchSaveDir(const ScratchSaveDir&) = delete;
    ScratchSaveDir& operator=(const ScratchSaveDir&) = delete;

    bool ready() const { return !path_.empty(); }
    std::string path() const { return Utf8FromPath(path_); }

private:
    fs::path path_;
};

// A broken rule of the game as it stands, or, once a game has begun, a save of it that the
// game itself would refuse; empty when neither.
std::string WhatIsBroken(Game& game) {
    std::string broken = BrokenInvariant(game.world());
    const SoundSettingsOfPlayer settings(game);
    const bool begun = game.campaign().stage >= 1;
    // The trial save comes second, so a broken invariant is reported by its own text. Below stage
    // 1 no game has begun and the save is not tried.
    if (broken.empty() && begun && !ReadSavedGame(WriteSavedGame(game.world(), settings)))
        broken = "its save file would be refused";
    return broken;
}

}  // namespace

SeenScreen LookAt(Game& game) {
    SeenScreen seen;
    seen.fading = game.scenes().transitionInProgress();
    const int layer = static_cast<int>(game.menuLayer().value);
    for (const RecordedButton& b : game.uiRecord().buttons) {
        // Buttons that cannot be clicked are still listed, with the last flag false. An enabled
        // button of a layer other than the open one is such a case, and during a fade every button
        // is.
        seen.buttons.push_back({b.key, b.x, b.y, b.w, b.h, b.enabled, b.enabled && b.layer == layer && !seen.fading});
    }
    for (const RecordedText& t : game.uiRecord().texts) seen.texts.push_back({t.x, t.y, t.key});
    return seen;
}

ExitStatus RunAutoplay(Platform& platform, const AutoplayOptions& options, const GameFolders& folders, std::FILE* out,
                       std::FILE* err) {
    // Declared before the game so that it is destroyed after it: the folder goes only once the
    // Game that saves into it is gone.
    ScratchSaveDir scratch(folders.saves, options.seed);
    if (!scratch.ready()) {
        std::fprintf(err, "zarukmoa: cannot make a scratch folder for the automatic game in %s\n",
                     folders.saves.c_str());
        return ExitStatus::kFailed;
    }
    auto game = std::make_unique<Game>(platform, GameFolders(folders.data, scratch.path()));
    if (options.speed != 0) game->settings().chooseForRun([&options](Settings& s) { s.speed = options.speed; });
    // The result can be ignored: without its catalogue the game goes on in Japanese, and the
    // player goes by the texts' keys.
    game->setLanguage(options.language);
    FrameLoop loop(*game);
    AutoPlayer player(options.seed, options.goal);

    // Reaching the frame limit runs no code of its own, so status and why start out describing
    // that ending.
    ExitStatus status = ExitStatus::kOutOfFrames;
    std::string why = "ran out of frames before " + DescribeGoal(options.goal);
    int checkedStage = -1;
    int checkedTurn = -1;
    int checkedCycle = -1;  // a cleared cycle reaches the ending without a new turn
    long frame = 0;
    for (; frame < options.frameLimit; ++frame) {
        loop.step();
        if (loop.closed()) {
            why = "the game closed";
            break;
        }
        const SeenScreen seen = LookAt(*game);
        // step() releases both mouse buttons at its end, so a click has to be handed over after
        // it, and it lasts for the next frame only.
        const PlayerMove move = player.look(seen);
        if (options.trace && !move.events.empty()) {
            std::fprintf(out, "frame %ld:\n%s", frame, seen.describe().c_str());
            for (const InputEvent& e : move.events)
                std::fprintf(out, "   -> %d at %d,%d\n", static_cast<int>(e.kind), e.x, e.y);
        }
        // Notes are printed before the checks below can leave the loop, so those of the last frame
        // are not lost.
        for (const std::string& line : player.takeNotes()) std::fprintf(out, "%s\n", SjisToUtf8(line).c_str());
        // The player's input reaches the game as the platform's does, before the next frame.
        for (const InputEvent& event : move.events) loop.handleInput(event);

        const CampaignState& c = game->campaign();
        // Checks once per change of stage, turn or cycle, not on every frame: going from turn 5 to
        // turn 6 gives one check, however many frames turn 6 lasts. As a constant and not an
        // #ifdef, the switch keeps this block compiling in builds that never run it.
        if (kCheckInvariants && (c.stage != checkedStage || c.turn != checkedTurn || c.cycle != checkedCycle)) {
            checkedStage = c.stage;
            checkedTurn = c.turn;
            checkedCycle = c.cycle;
            const std::string broken = WhatIsBroken(*game);
            if (!broken.empty()) {
                status = ExitStatus::kRuleBroken;
                why = "a rule of the game is broken at stage " + std::to_string(c.stage) + " turn " +
                      std::to_string(c.turn) + ": " + broken;
                break;
            }
        }
        // The order of the checks ranks the endings. A broken rule found above wins over a goal
        // reached in the same frame, and the goal wins over a game over, a loop or a stuck screen.
        if (player.reachedGoal()) {
            status = ExitStatus::kDone;
            why = "reached " + DescribeGoal(options.goal);
            break;
        }
        if (player.gameOver()) {
            status = ExitStatus::kGameOver;
            why = "game over before " + DescribeGoal(options.goal);
            break;
        }
        if (player.looped()) {
            const PlayTally& tally = player.tally();
            status = ExitStatus::kLooped;
            why = "looped: " + std::to_string(tally.turnsInStage) + " turns in cycle " + std::to_string(tally.cycle) +
                  " stage " + std::to_string(tally.stage) +
                  "; changed hands most: " + SjisToUtf8(player.busiestTerritories());
            break;
        }
        if (player.stuck()) {
            status = ExitStatus::kStuck;
            why = "stuck: the screen has not changed for " + std::to_string(AutoPlayer::kStuckFrames) + " frames";
            break;
        }
    }
    const PlayTally& tally = player.tally();
    std::fprintf(
        out,
        "autoplay: seed %u, stages cleared %d, turns %d, battles won %d, lost %d, frames %ld, at cycle %d stage %d "
        "turn %d: %s\n",
        options.seed, tally.stagesCleared, tally.turns, tally.battlesWon, tally.battlesLost, frame, tally.cycle,
        tally.stage, tally.turn, why.c_str());
    // Only these two endings need the screen to be explained, so only they dump the record of its
    // last frame.
    if (status == ExitStatus::kStuck || status == ExitStatus::kRuleBroken)
        std::fprintf(err, "zarukmoa: %s; the screen shows:\n%s", why.c_str(), DescribeRecord(game->uiRecord()).c_str());
    if (!options.screenshot.empty() && !SavePictureFile(game->backBuffer(), options.screenshot)) {
        std::fprintf(err, "zarukmoa: cannot write %s\n", options.screenshot.c_str());
        // Only a success is turned into a failure. A stuck run whose picture cannot be written
        // still exits with 4, while a finished one changes from 0 to 1.
        if (status == ExitStatus::kDone) status = ExitStatus::kFailed;
    }
    return status;
}

}  // namespace zk
