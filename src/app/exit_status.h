#pragma once
// The program's exit statuses, as --help and the README tell them to scripts and CI.

namespace zk {

enum class ExitStatus {
    kDone = 0,          // for an automatic game: its event was reached
    kFailed = 1,        // no game data, or the window, a screenshot, a save or a scratch folder failed
    kBadUsage = 2,      // a bad command line or input script
    kScriptWaited = 3,  // a click or expect line waited in vain
    // An automatic game that did not reach its event:
    kStuck = 4,        // the same screen for a long stretch
    kRuleBroken = 5,   // a rule of the game broke, or a save of it would be refused
    kGameOver = 6,     // the commander fell
    kOutOfFrames = 7,  // the frame limit came first
    kLooped = 8,       // too many turns in one stage
};

constexpr int ExitCode(ExitStatus status) { return static_cast<int>(status); }

}  // namespace zk
