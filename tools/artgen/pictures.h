#pragma once
#include "glyphs.h"
#include "image.h"
#include "manifest.h"

namespace artgen {

// Draws the picture a manifest entry names: the one place that ties names to drawing code.
Image drawResource(const PictureSpec& spec, const Glyphs& glyphs);
Image drawBackground(const PictureSpec& spec);

}  // namespace artgen
