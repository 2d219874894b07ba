#include "platform/headless/headless_platform.h"

namespace zk {

bool HeadlessPlatform::pollEvent(InputEvent& event) {
    player_.play(framesPresented_, pending_);
    if (audio().takeMusicFinished()) {
        event = {InputKind::MusicFinished, 0, 0};
        return true;
    }
    return pending_.takeEvent(event);
}

void HeadlessPlatform::present(const Canvas&) {
    ticks_ += presentCost_;
    ++framesPresented_;
}

bool HeadlessPlatform::askYesNo(const std::string& question, const std::string&) {
    questions_.push_back(question);
    bool yes = false;  // nobody to answer: keep the game running
    pending_.takeAnswer(yes);
    return yes;
}

std::string HeadlessPlatform::askName(const std::string& caption, const std::string& current) {
    nameCaptions_.push_back(caption);
    std::string text = current;
    pending_.takeText(text);
    return text;
}

bool HeadlessPlatform::takeFileAnswer(std::string& path) { return pending_.takeFile(path); }

bool HeadlessPlatform::chooseFile(bool forSaving) {
    if (exportPath_.empty()) return false;
    fileChoices_.push_back(forSaving);
    if (forSaving) pending_.files.push_back(exportPath_);
    return true;
}

bool HeadlessPlatform::setFullScreen(bool on) {
    if (on && refuseFullScreen_) return false;
    fullScreen_ = on;
    return true;
}

}  // namespace zk
