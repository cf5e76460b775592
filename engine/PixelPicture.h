#pragma once
/// Pictures kept as their pixels: the frames of a movie of a whole scene,
/// painted back onto a canvas as they were.

#include <vector>

#include "engine/Types.h"

namespace vemlo {

/// One picture, row by row from its top-left corner, in the engine's colour
/// order.
struct PixelPicture {
    int width = 0, height = 0;
    std::vector<Color> colours;
};

/// The frames of a movie kept as pictures, frame k at index k - 1.
using PictureFrames = std::vector<PixelPicture>;

}  // namespace vemlo
