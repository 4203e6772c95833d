#include "games/colouring/paint/PaintHistory.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/render/Texture.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

/// Shorter runs go into a stretch: a run costs a count and a value.
constexpr std::size_t kShortestRun = 3;

Color32 AsItIs(Color32 pixel) { return pixel; }
Color32 MaskBit(Color32 pixel) { return pixel.a ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0}; }

/// A pixel's four bytes as one number, to compare them at once.
std::uint32_t Bytes(Color32 pixel) { return std::bit_cast<std::uint32_t>(pixel); }

/// Pixels compared at once against the ones before them: a page's runs of one colour are mostly longer.
constexpr std::size_t kBlock = 128;

/// From `end`, past every whole block of pixels whose bytes are each those of the pixel before: a block is compared
/// with itself one pixel back, in one call that compares many bytes at a time.
std::size_t PastBlocksOfSameBytes(std::span<const Color32> pixels, std::size_t end) {
    while (end + kBlock <= pixels.size() && std::memcmp(&pixels[end], &pixels[end - 1], kBlock * sizeof(Color32)) == 0)
        end += kBlock;
    return end;
}

}  // namespace

PaintHistory::Packed PaintHistory::Packed::Of(std::span<const Color32> pixels, Color32 (*kept)(Color32)) {
    // The counts first, so that the values take just the room they need.
    Packed packed;
    std::size_t stretchStart = 0;
    std::size_t valueCount = 0;
    const auto endStretch = [&](std::size_t end) {
        if (end == stretchStart) return;
        packed.counts.push_back(-static_cast<std::int32_t>(end - stretchStart));
        valueCount += end - stretchStart;
    };
    for (std::size_t i = 0; i < pixels.size();) {
        const Color32 value = kept(pixels[i]);
        std::size_t end = i + 1;
        // A pixel of the same bytes as the one before keeps its value: most of a page is such runs.
        while (end < pixels.size()) {
            if (Bytes(pixels[end]) == Bytes(pixels[end - 1])) {
                end = PastBlocksOfSameBytes(pixels, end + 1);
            } else if (kept(pixels[end]) == value) {
                ++end;
            } else {
                break;
            }
        }
        if (end - i >= kShortestRun) {
            endStretch(i);
            packed.counts.push_back(static_cast<std::int32_t>(end - i));
            ++valueCount;
            stretchStart = end;
        }
        i = end;
    }
    endStretch(pixels.size());
    packed.counts.shrink_to_fit();
    packed.values.reserve(valueCount);
    std::size_t at = 0;
    for (const std::int32_t count : packed.counts) {
        if (count > 0) {
            packed.values.push_back(kept(pixels[at]));
            at += count;
        } else {
            for (const std::size_t end = at - count; at < end; ++at) packed.values.push_back(kept(pixels[at]));
        }
    }
    return packed;
}

PaintHistory::Packed PaintHistory::Packed::OneColour(std::size_t pixels, Color32 value) {
    Packed packed;
    if (pixels == 0) return packed;
    packed.counts = {static_cast<std::int32_t>(pixels)};
    packed.values = {value};
    return packed;
}

void PaintHistory::Packed::Unpack(std::span<Color32> pixels) const {
    std::size_t at = 0;
    auto value = values.begin();
    for (const std::int32_t count : counts) {
        const std::size_t length = std::min<std::size_t>(count < 0 ? -count : count, pixels.size() - at);
        if (count > 0) {
            std::fill_n(pixels.begin() + at, length, *value++);
        } else {
            std::copy_n(value, length, pixels.begin() + at);
            value += -count;
        }
        at += length;
    }
}

std::size_t PaintHistory::Packed::heldBytes() const {
    return counts.capacity() * sizeof(std::int32_t) + values.capacity() * sizeof(Color32);
}

void PaintHistory::SetDepth(int value) {
    depth = std::max(value, 1);
    while (size() > depth) states.pop_front();
}

void PaintHistory::Clear() {
    states.clear();
    for (Known& layer : known) layer = {};
}

PaintHistory::Kept PaintHistory::Keep(Layer layer, const Texture& texture) {
    Known& last = known[static_cast<int>(layer)];
    if (last.texture != &texture || last.changes != texture.changeCount() || !last.packed) {
        last = {&texture, texture.changeCount(),
                std::make_shared<const Packed>(
                    Packed::Of(texture.bitmap().pixels(), layer == Layer::Mask ? MaskBit : AsItIs))};
    }
    return last.packed;
}

void PaintHistory::KnowOneColour(Layer layer, const Texture& texture, Color32 colour) {
    const std::size_t pixels = std::size_t(texture.width()) * std::size_t(texture.height());
    known[static_cast<int>(layer)] = {
        &texture, texture.changeCount(),
        std::make_shared<const Packed>(Packed::OneColour(pixels, layer == Layer::Mask ? MaskBit(colour) : colour))};
}

void PaintHistory::Remember(const Texture& painting, const Texture& mask) {
    states.push_back({Keep(Layer::Painting, painting), Keep(Layer::Mask, mask)});
    while (size() > depth) states.pop_front();
}

bool PaintHistory::Restore(std::span<Color32> painting, std::span<Color32> mask) {
    if (states.empty()) return false;
    states.back().painting->Unpack(painting);
    states.back().mask->Unpack(mask);
    states.pop_back();
    // The layers change as they are given back: they are read again when next kept.
    for (Known& layer : known) layer = {};
    return true;
}

std::size_t PaintHistory::heldBytes() const {
    // A layer kept by several states is counted once.
    std::vector<const Packed*> counted;
    std::size_t bytes = 0;
    for (const State& state : states) {
        for (const Kept& layer : {state.painting, state.mask}) {
            if (std::ranges::find(counted, layer.get()) != counted.end()) continue;
            counted.push_back(layer.get());
            bytes += layer->heldBytes();
        }
    }
    return bytes;
}

}  // namespace VelmoraColoring
