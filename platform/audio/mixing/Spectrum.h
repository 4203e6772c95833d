#pragma once

#include <span>

namespace engine {

/// The strength of each band of `samples`, through a Hamming window: `bands` gets the first half of the transform of
/// twice as many samples, so band k holds the frequencies around k times the rate over that number. A sine of
/// amplitude A reads about A in its band. Both sizes must be powers of two, `samples` twice `bands`.
void HammingSpectrum(std::span<const float> samples, std::span<float> bands);

}  // namespace engine
