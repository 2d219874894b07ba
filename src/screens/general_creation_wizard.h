#pragma once
// The wizard that makes a general: the commander after the prologue and every general hired
// from a territory. Its caller runs it once a frame until it reports the general made; a
// half-finished creation stays as it is between calls.
#include <array>

#include "strategy/general_creation.h"
#include "world/general.h"

namespace zk {

struct ScreenContext;

class GeneralCreationWizard {
public:
    enum class Mode {
        Commander,  // the first general of a new game; leads army 1
        Hire,       // posted to a new army of the current territory or to the given army
    };
    enum class Step { Name, Face, Sex, Race, Assignment };

    explicit GeneralCreationWizard(ScreenContext& context) : context_(context) {}

    // Sets what the next general is made for: army is the one 部隊に配属 joins, level the level
    // he starts at. Keeps a creation in progress; every button of the wizard is on the panel
    // layer, which the caller raises.
    void open(Mode mode, int army, int level);
    // Throws away a creation in progress.
    void reset();
    // Draws and runs one frame. True in the frame the general has been made; created() then
    // names him.
    bool frame();
    int created() const { return created_; }
    Step step() const { return step_; }

private:
    struct Figures {
        int hp = 0;
        int mp = 0;
        std::array<int, kStatCount> stats{};
    };

    void drawStatus();
    void drawFigures(const Figures& figures);
    void nameStep();
    void takeTyping();
    void faceStep();
    void sexStep();
    void raceStep();
    void assignmentStep();
    void stepBack();
    void takeRandomName(bool male);
    void create(Posting posting);
    Figures figuresOf(int race) const;

    ScreenContext& context_;
    Mode mode_ = Mode::Commander;
    int army_ = 1;
    int level_ = 1;
    GeneralDraft draft_;
    Step step_ = Step::Name;
    int facePosition_ = -1;  // in the picture book's face list, -1 for none
    int facePage_ = 0;       // the first of the five faces shown, a multiple of five
    int created_ = 0;
};

}  // namespace zk
