#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "platform/render/Bitmap.h"

namespace VelmoraColoring {

/// The canvas's undo: the layers as they were before each of the last strokes. A page is mostly areas of one colour,
/// so each state is kept packed, as runs of one value and stretches of pixels kept as they are; a state never takes
/// more than its pixels and a few bytes.
///
///     history.Remember(painting, mask);   // before each stroke
///     history.Restore(painting, mask);    // undo: the layers as they were before the last stroke
class PaintHistory {
public:
    explicit PaintHistory(int depth = 1) : depth(depth) {}

    void SetDepth(int value);
    void Clear() { states.clear(); }
    /// Keeps the layers as they are now. The mask's pixels keep only whether they are on.
    void Remember(std::span<const engine::Color32> painting, std::span<const engine::Color32> mask);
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
        void Unpack(std::span<engine::Color32> pixels) const;
        std::size_t heldBytes() const;
    };

private:
    struct State {
        Packed painting;
        Packed mask;
    };

    int depth;
    std::deque<State> states;
};

}  // namespace VelmoraColoring
