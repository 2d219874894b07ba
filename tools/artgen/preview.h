#pragma once
#include "image.h"

namespace artgen {

struct Sheets {
    Image hand, body, vehicle;
};

// A battle scene composed from the figure sheets in the battle's own layer order, over a
// battlefield, for judging by eye that the figures read as they should.
Image drawFigurePreview(const Sheets& sheets, const Image& battlefield);

}  // namespace artgen
