#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Bitmap.h"

namespace engine {
class Texture;
}

namespace VelmoraColoring {

/// The canvas's undo: the layers as they were before each of the last strokes. A page is mostly areas of one colour,
/// so each state is kept packed, as runs of one value and stretches of pixels kept as they are; a state never takes
/// more than its pixels and a few bytes.
///
/// A layer that has not changed since it was last kept is not read again: the states share what was kept of it.
///
///     history.Remember(painting, mask);   // before each stroke
///     history.Restore(painting, mask);    // undo: the layers as they were before the last stroke
class PaintHistory {
public:
    enum class Layer { Painting, Mask };

    explicit PaintHistory(int depth = 1) : depth(depth) {}

    void SetDepth(int value);
    void Clear();
    /// Keeps the layers as they are now. The mask's pixels keep only whether they are on.
    void Remember(const engine::Texture& painting, const engine::Texture& mask);
    /// The layer is all of one colour, as it has just been made or cleared: keeping it as it is reads no pixel.
    void KnowOneColour(Layer layer, const engine::Texture& texture, engine::Color32 colour);
    /// Puts back the newest state kept, and forgets it. False when nothing is kept.
    bool Restore(std::span<engine::Color32> painting, std::span<engine::Color32> mask);
    int size() const { return static_cast<int>(states.size()); }
    /// The bytes that the history holds.
    std::size_t heldBytes() const;

    /// A layer's pixels as counts and values: a positive count is a run of its one value, a negative one a stretch
    /// of that many values.
    struct Packed {
        std::vector<std::int32_t> counts;
        std::vector<engine::Color32> values;

        static Packed Of(std::span<const engine::Color32> pixels, engine::Color32 (*kept)(engine::Color32));
        static Packed OneColour(std::size_t pixels, engine::Color32 value);
        void Unpack(std::span<engine::Color32> pixels) const;
        std::size_t heldBytes() const;
    };

private:
    using Kept = std::shared_ptr<const Packed>;
    struct State {
        Kept painting;
        Kept mask;
    };
    /// What was last kept of a layer: of which texture, as it was after how many changes.
    struct Known {
        const engine::Texture* texture = nullptr;
        int changes = 0;
        Kept packed;
    };

    Kept Keep(Layer layer, const engine::Texture& texture);

    int depth;
    std::deque<State> states;
    Known known[2];  ///< By `Layer`.
};

}  // namespace VelmoraColoring
