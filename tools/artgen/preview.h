#pragma once
#include "core/canvas.h"

namespace artgen {

// A battle scene over the battlefield for judging the figure sheets by eye: both sides in
// mixed troops, on foot, on horses and on dragons, with strips of whole walking pictures
// (plain and flag halves) along the top. The figures come from the game's own painter and
// built-in sheets, so the preview shows exactly what a battle will.
zk::Canvas DrawFigurePreview(const zk::Canvas& battlefield);

}  // namespace artgen
