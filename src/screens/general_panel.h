#pragma once

namespace zk {

class EquipmentPanel;
struct ScreenContext;

// The general panel of a platoon: face, flag, level, name, race and sex, HP, MP, the six
// attributes with their base values, the seven combat figures, the equipment and the skills.
// The editable form, in the army panel of the current territory, also renames the general,
// chooses his face and flag, takes equipment off and reorders his skills.
class GeneralPanel {
public:
    // equipment: the panel that shows the list an item taken off went back to.
    GeneralPanel(ScreenContext& context, EquipmentPanel& equipment) : context_(context), equipment_(equipment) {}

    // The panel of general g at (15, y).
    void frame(int g, int y, bool editable);

private:
    void drawPictures(int g, int y);
    void drawHeading(int g, int y);
    void drawFigures(int g, int y);
    void drawEquipmentAndSkills(int g, int y, bool editable);
    void editPicturesAndName(int g, int y);
    void drawFaceChooser(int g, int y);
    void drawFlagChooser(int g, int y);
    void closeChooser();

    ScreenContext& context_;
    EquipmentPanel& equipment_;
    bool faceChooserOpen_ = false;
    bool flagChooserOpen_ = false;
    int faceListTop_ = 0;  // a multiple of 5
};

}  // namespace zk
