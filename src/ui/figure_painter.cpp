#include "ui/figure_painter.h"

#include <algorithm>
#include <span>

#include "ui/sprite.h"
#include "world/item_catalogue.h"

namespace zk {

namespace {

enum class Layer : uint8_t { kFarHand, kNearHand, kShield, kBody, kHead, kMount, kMountFront };

// part: the pose of a hand item (0 = A, 1 = B), or the frame of a body or head strip.
struct Placement {
    int8_t part;
    int16_t x;
    int8_t dy;
};

struct LayerPlan {
    Layer layer;
    std::span<const Placement> at;
};

constexpr int8_t A = 0, B = 1;

// Laid out as the artwork is drawn: where each pose and frame sits in the walk, so that the
// hands swing and the body bobs in step. Painting order is the order of each plan.
constexpr Placement kWholeStrip[] = {{0, 0, 0}};
constexpr Placement kFootFrames[] = {{0, 0, 0}, {1, 20, 0}, {2, 40, 0}, {3, 60, 0}, {4, 80, 0}, {5, 100, 0}};

constexpr Placement kFootLeftFar[] = {{A, 0, 0}, {A, 20, -1}, {A, 40, -1}, {A, 60, 0}, {B, 80, -1}, {B, 100, -1}};
constexpr Placement kFootLeftNear[] = {{A, 0, 0}, {A, 60, 0}, {A, 80, -1}, {A, 100, -1}, {B, 20, -1}, {B, 40, -1}};
constexpr Placement kFootLeftShield[] = {{A, 0, 0}, {A, 20, -1}, {A, 40, -1}, {A, 60, 0}, {A, 80, -1}, {A, 100, -1}};

constexpr Placement kHorseLeftFar[] = {{A, 12, -1}, {A, 52, -1}, {A, 132, 0}, {B, 92, 0}};
constexpr Placement kHorseLeftNear[] = {{A, 52, -1}, {A, 92, 0}, {A, 132, 0}, {B, 12, -1}};
constexpr Placement kHorseLeftRider[] = {{0, 12, 0}, {1, 52, 0}, {2, 92, 1}, {3, 132, 1}};
constexpr Placement kHorseLeftShield[] = {{A, 12, -1}, {A, 52, -1}, {A, 92, 0}, {A, 132, 0}};

constexpr Placement kDragonLeftFar[] = {{A, 12, 12}, {A, 72, 12}, {A, 192, 11}, {B, 132, 11}};
constexpr Placement kDragonLeftNear[] = {{A, 72, 12}, {A, 132, 11}, {A, 192, 11}, {B, 12, 12}};
constexpr Placement kDragonLeftRider[] = {{0, 12, 12}, {1, 72, 12}, {2, 132, 11}, {3, 192, 11}};
constexpr Placement kDragonLeftShield[] = {{A, 12, 12}, {A, 72, 12}, {A, 132, 11}, {A, 192, 11}};

constexpr Placement kFootRightFar[] = {{A, 110, 0}, {A, 90, -1}, {A, 70, -1}, {A, 50, 0}, {B, 30, -1}, {B, 10, -1}};
constexpr Placement kFootRightNear[] = {{A, 110, 0}, {A, 90, -1}, {A, 30, -1}, {A, 10, -1}, {B, 70, -1}, {B, 50, 0}};
constexpr Placement kFootRightShield[] = {{A, 110, 0}, {A, 90, -1}, {A, 70, -1}, {A, 50, 0}, {A, 30, -1}, {A, 10, -1}};

constexpr Placement kHorseRightFar[] = {{A, 18, 0}, {A, 98, -1}, {A, 138, -1}, {B, 58, 0}};
constexpr Placement kHorseRightNear[] = {{A, 18, 0}, {A, 58, 0}, {A, 98, -1}, {B, 138, -1}};
constexpr Placement kHorseRightRider[] = {{0, 8, 1}, {1, 48, 1}, {2, 88, 0}, {3, 128, 0}};
constexpr Placement kHorseRightShield[] = {{A, 18, 0}, {A, 58, 0}, {A, 98, -1}, {A, 138, -1}};

constexpr Placement kDragonRightFar[] = {{A, 38, 11}, {A, 158, 12}, {A, 218, 12}, {B, 98, 11}};
constexpr Placement kDragonRightNear[] = {{A, 38, 11}, {A, 98, 11}, {A, 158, 12}, {B, 218, 12}};
constexpr Placement kDragonRightRider[] = {{0, 28, 12}, {1, 88, 12}, {2, 148, 13}, {3, 208, 13}};
constexpr Placement kDragonRightShield[] = {{A, 38, 11}, {A, 98, 11}, {A, 158, 12}, {A, 218, 12}};

// clang-format off
constexpr LayerPlan kFootLeft[] = {{Layer::kFarHand, kFootLeftFar},   {Layer::kNearHand, kFootLeftNear},
                                   {Layer::kBody, kFootFrames},        {Layer::kShield, kFootLeftShield},
                                   {Layer::kHead, kFootFrames}};
constexpr LayerPlan kHorseLeft[] = {{Layer::kFarHand, kHorseLeftFar},   {Layer::kMount, kWholeStrip},
                                    {Layer::kNearHand, kHorseLeftNear}, {Layer::kBody, kHorseLeftRider},
                                    {Layer::kShield, kHorseLeftShield}, {Layer::kHead, kHorseLeftRider}};
constexpr LayerPlan kDragonLeft[] = {{Layer::kFarHand, kDragonLeftFar},   {Layer::kMount, kWholeStrip},
                                     {Layer::kNearHand, kDragonLeftNear}, {Layer::kBody, kDragonLeftRider},
                                     {Layer::kShield, kDragonLeftShield}, {Layer::kHead, kDragonLeftRider},
                                     {Layer::kMountFront, kWholeStrip}};
constexpr LayerPlan kFootRight[] = {{Layer::kFarHand, kFootRightFar},   {Layer::kNearHand, kFootRightNear},
                                    {Layer::kBody, kFootFrames},         {Layer::kShield, kFootRightShield},
                                    {Layer::kHead, kFootFrames}};
constexpr LayerPlan kHorseRight[] = {{Layer::kFarHand, kHorseRightFar},   {Layer::kMount, kWholeStrip},
                                     {Layer::kNearHand, kHorseRightNear}, {Layer::kBody, kHorseRightRider},
                                     {Layer::kShield, kHorseRightShield}, {Layer::kHead, kHorseRightRider}};
constexpr LayerPlan kDragonRight[] = {{Layer::kFarHand, kDragonRightFar},   {Layer::kMount, kWholeStrip},
                                      {Layer::kNearHand, kDragonRightNear}, {Layer::kBody, kDragonRightRider},
                                      {Layer::kShield, kDragonRightShield}, {Layer::kHead, kDragonRightRider},
                                      {Layer::kMountFront, kWholeStrip}};
// clang-format on

constexpr std::span<const LayerPlan> kPlans[2][3] = {{kFootLeft, kHorseLeft, kDragonLeft},
                                                     {kFootRight, kHorseRight, kDragonRight}};

// Columns of the poses in a hand item's block, by facing, hand (far, near) and pose (A, B).
constexpr int kPoseColumn[2][2][2] = {{{0, 10}, {20, 30}}, {{70, 60}, {50, 40}}};
constexpr int kPoseWidth = 10;
constexpr int kFrameWidth = 20;
constexpr int kFrameHeight = 30;
constexpr int kMountFrames = 4;
// Heads sit in the body sheet below the robes, laid out like a body item.
constexpr int kFemaleHeadRow = 300;
constexpr int kMaleHeadRow = 330;

struct Rect {
    int x, y, w, h;
};

// Each side wears its colour as a sash from the shoulder to the hip, lit and shaded, so that
// the armies stay apart in melee whatever they wear. Blue and orange stay far apart, and
// bright on brown armour, for eyes that confuse red with green too. Rows and columns are
// those of a 20 x 30 body frame for a figure facing left; facing right they are mirrored.
constexpr std::array<Colour, 2> kSash[2] = {{Rgb(70, 140, 255), Rgb(30, 80, 210)},    // the player's, facing left
                                            {Rgb(255, 150, 20), Rgb(225, 110, 15)}};  // the enemy's, facing right
constexpr int kSashTop = 9;
constexpr int kSashRows = 9;
constexpr int kSashLeft = 6;

// The artwork's dark outline stays, so the sash lies within the figure's shape.
bool IsOutline(Colour c) { return std::max({c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF}) < 64; }

// The mount item's picture when it is a horse or a dragon the sheets can show.
const ItemPicture* mountPicture(int item) {
    const ItemRecord& record = ItemCatalogue::lookup(item);
    if (record.kind != ItemKind::kMount) return nullptr;
    const int w = record.picture.width;
    return w == 40 || w == 60 ? &record.picture : nullptr;
}

bool isHandItem(ItemKind kind) { return kind >= ItemKind::kSword && kind <= ItemKind::kShield; }

class Painter {
public:
    Painter(const FigureSheets& sheets, const FigureOutfit& outfit, Facing facing, FigureSlot& slot)
        : sheets_(sheets),
          outfit_(outfit),
          right_(facing == Facing::kRight ? 1 : 0),
          slot_(slot),
          mount_(mountPicture(outfit.items[kMount])) {}

    void paint(int kind) {
        for (const LayerPlan& plan : kPlans[right_][kind]) {
            const Canvas* sheet = nullptr;
            ItemPicture origin{};
            if (!source(plan.layer, sheet, origin)) continue;
            for (const Placement& p : plan.at) copyPart(*sheet, partRect(plan.layer, origin, p.part), plan.layer, p);
        }
    }

private:
    int farHandItem() const { return outfit_.items[right_ ? kLeftHand : kRightHand]; }
    int nearHandItem() const { return outfit_.items[right_ ? kRightHand : kLeftHand]; }

    // The sheet and the block a layer is painted from; false when nothing shows in it.
    bool source(Layer layer, const Canvas*& sheet, ItemPicture& origin) const {
        switch (layer) {
        case Layer::kFarHand:
        case Layer::kNearHand:
        case Layer::kShield: {
            const ItemRecord& item = ItemCatalogue::lookup(layer == Layer::kFarHand ? farHandItem() : nearHandItem());
            if (!isHandItem(item.kind)) return false;
            // A shield in the near hand covers the body; anything else there is held behind it.
            if (layer != Layer::kFarHand && (item.kind == ItemKind::kShield) != (layer == Layer::kShield)) return false;
            sheet = &sheets_.hand;
            origin = item.picture;
            return true;
        }
        case Layer::kBody: {
            const ItemRecord& item = ItemCatalogue::lookup(outfit_.items[kBody]);
            if (item.kind != ItemKind::kArmour && item.kind != ItemKind::kClothes) return false;
            sheet = &sheets_.body;
            origin = item.picture;
            return true;
        }
        case Layer::kHead:
            if (!outfit_.hasHead) return false;
            sheet = &sheets_.body;
            origin = {0, outfit_.male ? kMaleHeadRow : kFemaleHeadRow, kFrameWidth, kFrameHeight};
            return true;
        case Layer::kMount:
        case Layer::kMountFront:
            if (mount_ == nullptr) return false;
            sheet = &sheets_.vehicle;
            origin = *mount_;
            return true;
        }
        return false;
    }

    Rect partRect(Layer layer, const ItemPicture& origin, int part) const {
        switch (layer) {
        case Layer::kFarHand: return {origin.x + kPoseColumn[right_][0][part], origin.y, kPoseWidth, kFrameHeight};
        case Layer::kNearHand:
        case Layer::kShield: return {origin.x + kPoseColumn[right_][1][part], origin.y, kPoseWidth, kFrameHeight};
        case Layer::kBody:
        case Layer::kHead: {
            // Foot strips of six frames each way, then rider strips of four each way.
            const int strip = mount_ == nullptr ? (right_ ? 120 : 0) : (right_ ? 320 : 240);
            return {origin.x + strip + kFrameWidth * part, origin.y, kFrameWidth, kFrameHeight};
        }
        case Layer::kMount:
        case Layer::kMountFront: {
            const int stripWidth = kMountFrames * origin.width;
            const int frontRows = layer == Layer::kMountFront ? origin.height : 0;
            return {origin.x + (right_ ? stripWidth : 0), origin.y + frontRows, stripWidth, origin.height};
        }
        }
        return {};
    }

    // Hands and heads appear only on the plain figure; a figure carrying the flag holds the
    // pole instead, so its half of the picture shows body and mount alone.
    void copyPart(const Canvas& sheet, const Rect& from, Layer layer, const Placement& p) {
        slot_.picture.copyTransparent(sheet, from.x, from.y, from.w, from.h, p.x, p.dy);
        if (layer == Layer::kBody) paintSash(sheet, from, p.x, p.dy);
        if (layer == Layer::kBody || layer == Layer::kMount || layer == Layer::kMountFront)
            slot_.picture.copyTransparent(sheet, from.x, from.y, from.w, from.h, p.x, p.dy + FigureSlot::kFlagRow);
        if (layer == Layer::kBody) paintSash(sheet, from, p.x, p.dy + FigureSlot::kFlagRow);
    }

    // Over the body frame just copied to (x, y), on the pixels the body covers.
    void paintSash(const Canvas& sheet, const Rect& from, int x, int y) {
        for (int row = 0; row < kSashRows; ++row) {
            for (int shade = 0; shade < 2; ++shade) {
                const int left = kSashLeft + row + shade;
                const int column = right_ ? from.w - 1 - left : left;
                const Colour body = sheet.pixel(from.x + column, from.y + kSashTop + row);
                if (body == 0 || IsOutline(body)) continue;
                slot_.picture.setPixel(x + column, y + kSashTop + row, kSash[right_][shade]);
            }
        }
    }

    const FigureSheets& sheets_;
    const FigureOutfit& outfit_;
    const int right_;
    FigureSlot& slot_;
    const ItemPicture* mount_;
};

}  // namespace

FigureSheets FigureSheets::FromEmbedded() {
    FigureSheets sheets;
    LoadEmbeddedPicture("Hand", sheets.hand);
    LoadEmbeddedPicture("Body", sheets.body);
    LoadEmbeddedPicture("Vehicle", sheets.vehicle);
    return sheets;
}

std::array<Colour, 2> SashColours(Facing facing) { return kSash[facing == Facing::kRight ? 1 : 0]; }

int FirstFrameX(Facing facing, int kind) {
    if (facing == Facing::kLeft) return 0;
    constexpr int kLastFrameX[] = {100, 120, 180};
    return kLastFrameX[kind];
}

void PaintFigure(const FigureSheets& sheets, const FigureOutfit& outfit, Facing facing, FigureSlot& slot) {
    const ItemPicture* mount = mountPicture(outfit.items[kMount]);
    slot.kind = mount == nullptr ? kFootFigure : mount->width == 40 ? kHorseFigure : kDragonFigure;
    slot.width = mount == nullptr ? kFrameWidth : mount->width;
    slot.height = mount == nullptr ? kFrameHeight : mount->height;
    // A mount lifts the figure so that its feet stay on the figure's line.
    constexpr int kRaise[] = {0, -10, -30};
    slot.yOffset = kRaise[slot.kind];
    slot.frameX = FirstFrameX(facing, slot.kind);
    slot.picture.fill(0);
    Painter(sheets, outfit, facing, slot).paint(slot.kind);
    slot.spans = OpaqueSpans(slot.picture);
}

}  // namespace zk
