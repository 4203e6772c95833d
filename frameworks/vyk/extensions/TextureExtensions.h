#pragma once

#include "platform/render/Texture.h"

namespace VYK::Extensions {

/// Rescale a texture in place, the rows spread over as many threads as there are processors. Main thread only, one
/// scale at a time.
void ScalePoint(engine::Texture& texture, int newWidth, int newHeight);
/// Samples between the four neighbours. The source must be at least two pixels wide and high.
void ScaleBilinear(engine::Texture& texture, int newWidth, int newHeight);

/// The half-open ranges of destination rows that `workers` threads take: the last takes what the division leaves.
std::vector<std::pair<int, int>> RowRanges(int rows, int workers);

}  // namespace VYK::Extensions
