#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/ui/Image.h"

namespace Dj {

class LoopManager;

/// The four images that show the looper's slice: a whole beat, a half, a quarter and an eighth.
struct LooperUI {
    static void Describe(engine::Type<LooperUI>& type);

    /// Each in the colour of the whole-beat image; the one of the finger's quarter whole, the others half seen.
    void Show(int quadrant) const;
    void Hide() const;

    engine::Ref<engine::Image> m_loopQuadrantFull, m_loopQuadrantHalf, m_loopQuadrantQuarter, m_loopQuadrantEighth;
};

/// While the finger is down, every audible loop repeats a slice of itself: one beat at the left quarter of the
/// screen, then a half, a quarter and an eighth. On release the loops return to where they would have been.
class Looper {
public:
    static constexpr int kQuadrants = 4;

    /// The quarter of the screen that the finger is in, 0 to 3.
    static int QuadrantAt(float x, float screenWidth);
    /// In samples.
    static int SliceLength(double samplesPerBeat, int quadrant);
    /// Whether a loop that started its slice at `start` and now plays at `position` has run past it.
    static bool RanPastSlice(int position, int start, int slice, int clipSamples);
    /// Where a held loop belongs once the click track has moved from `clickStart` to `clickNow`. A click track that
    /// wrapped in between has run on by its own length, and the result lies in [0, clipSamples).
    static int ReturnPosition(int start, int clickStart, int clickNow, int clickSamples, int clipSamples);

    void Start(const LoopManager& manager);
    void Update(const LoopManager& manager, int quadrant);
    void End(const LoopManager& manager);

private:
    struct Held {
        engine::Ref<engine::AudioSource> source;
        int start = 0;
    };
    std::vector<Held> held;
    int clickStart = 0;
};

}  // namespace Dj
