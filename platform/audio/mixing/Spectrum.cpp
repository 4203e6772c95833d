/*
 * Weights the samples with a window, runs an in-place FFT over them and writes the scaled
 * magnitudes of the lower half.
 */
#include "platform/audio/mixing/Spectrum.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {
using Complex = std::complex<double>;

/// In place, radix 2, with the input in bit-reversed order.
void Transform(std::vector<Complex>& values) {
    const std::size_t size = values.size();
    // Counts `j` in bit-reversed order beside `i`, with the carry running down from the top bit.
    // For size 8, i = 1, 2, 3 gives j = 4, 2, 6. Testing i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const Complex turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t first = 0; first < size; first += length) {
            Complex twiddle = 1;
            for (std::size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
                const Complex even = values[first + k];
                const Complex odd = values[first + k + length / 2] * twiddle;
                values[first + k] = even + odd;
                values[first + k + length / 2] = even - odd;
            }
        }
    }
}
}  // namespace

void HammingSpectrum(std::span<const float> samples, std::span<float> bands) {
    // Zero bands fail here too, so `size` is at least 2 and the window's divisor is not 0.
    if (!std::has_single_bit(bands.size()) || samples.size() != 2 * bands.size()) {
        throw std::invalid_argument("A spectrum needs a power of two of bands, and twice as many samples");
    }
    const std::size_t size = samples.size();
    std::vector<Complex> values(size);
    double windowSum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const double window =
            0.54 - 0.46 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size - 1));
        windowSum += window;
        values[i] = window * samples[i];
    }
    Transform(values);
    for (std::size_t band = 0; band < bands.size(); ++band) {
        // A sine splits evenly between its band and the mirrored one in the upper half, hence the
        // doubling. Dividing by the window's sum undoes its damping.
        bands[band] = static_cast<float>(2 * std::abs(values[band]) / windowSum);
    }
}

}  // namespace engine
