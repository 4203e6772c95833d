/*
 * Repeats a slice of each audible loop while the finger is held, and lights one of four images to
 * match. Start notes where each loop and the click track stand, Update sends the loops back to
 * those places when a slice runs out, and End works out from the click track how far they would
 * have gone. Start must come first, since the other two work from the list it fills. The sample
 * arithmetic is in static functions that touch no audio source.
 */
#include "games/dj/effects/Looper.h"

#include <algorithm>
#include <cmath>

#include "games/dj/music/LoopManager.h"

namespace Dj {

void LooperUI::Describe(engine::Type<LooperUI>& type) {
    type.Field("m_loopQuadrantFull", &LooperUI::m_loopQuadrantFull)
        .Field("m_loopQuadrantHalf", &LooperUI::m_loopQuadrantHalf)
        .Field("m_loopQuadrantQuarter", &LooperUI::m_loopQuadrantQuarter)
        .Field("m_loopQuadrantEighth", &LooperUI::m_loopQuadrantEighth);
}

void LooperUI::Show(int quadrant) const {
    constexpr float kChosen = 1, kOthers = 0.5f;
    const engine::Ref<engine::Image> images[] = {m_loopQuadrantFull, m_loopQuadrantHalf, m_loopQuadrantQuarter,
                                                 m_loopQuadrantEighth};
    const engine::Color color = m_loopQuadrantFull ? m_loopQuadrantFull->color : engine::Color::White;
    for (int i = 0; i < 4; ++i) {
        if (!images[i]) continue;
        images[i]->object().SetActive(true);
        images[i]->color = color.WithAlpha(i == quadrant ? kChosen : kOthers);
    }
}

void LooperUI::Hide() const {
    for (const auto& image : {m_loopQuadrantFull, m_loopQuadrantHalf, m_loopQuadrantQuarter, m_loopQuadrantEighth})
        if (image) image->object().SetActive(false);
}
namespace {

int ClipSamples(const engine::AudioSource& source) { return source.clip() ? source.clip()->samples() : 0; }

}  // namespace

int Looper::QuadrantAt(float x, float screenWidth) {
    if (screenWidth <= 0) return 0;
    return std::clamp(static_cast<int>(std::floor(x / screenWidth * kQuadrants)), 0, kQuadrants - 1);
}

int Looper::SliceLength(double samplesPerBeat, int quadrant) {
    // Each quadrant halves the slice: 22050 samples a beat in quadrant 2 give 22050 / 4 = 5512.5,
    // floored to 5512.
    return static_cast<int>(std::floor(samplesPerBeat / (1 << std::clamp(quadrant, 0, kQuadrants - 1))));
}

bool Looper::RanPastSlice(int position, int start, int slice, int clipSamples) {
    // The sum is taken in 64 bits, as a start near the top of int plus a slice could overflow.
    const long long end = static_cast<long long>(start) + slice;
    if (position > end) return true;
    // Below `start` the loop has wrapped round the clip's end. With start 900, slice 200 and clip
    // 1000, the end 1100 wraps to 100, so position 50 is still inside the slice and 150 is past
    // it.
    return position < start && clipSamples > 0 && position > end % clipSamples;
}

int Looper::ReturnPosition(int start, int clickStart, int clickNow, int clickSamples, int clipSamples) {
    if (clipSamples <= 0) return 0;
    long long elapsed = static_cast<long long>(clickNow) - clickStart;
    // A click track of 1000 samples that went from 900 to 100 gives -800, which becomes 200. A
    // loop held at 300 in a clip of 400 then belongs at 500 % 400 = 100.
    if (elapsed < 0) elapsed += clickSamples;
    const long long position = (start + elapsed) % clipSamples;
    return static_cast<int>(position < 0 ? position + clipSamples : position);
}

void Looper::Start(const LoopManager& manager) {
    held.clear();
    clickStart = manager.SampleTime();
    // Silent loops are not held; they run on untouched.
    for (const LoopManager::Loop& loop : manager.Loops())
        if (loop.source && loop.source->volume > 0) held.push_back({loop.source, loop.source->timeSamples()});
}

void Looper::Update(const LoopManager& manager, int quadrant) {
    const int slice = SliceLength(manager.SamplesPerBeat(), quadrant);
    const auto ranPast = [slice](const Held& loop) {
        return loop.source && RanPastSlice(loop.source->timeSamples(), loop.start, slice, ClipSamples(*loop.source));
    };
    // One loop past its slice sends all held loops back in the same call, which keeps them in step
    // with each other.
    if (!std::ranges::any_of(held, ranPast)) return;
    for (const Held& loop : held)
        if (loop.source) loop.source->SetTimeSamples(loop.start);
}

void Looper::End(const LoopManager& manager) {
    const engine::AudioSource& click = manager.ClickTrack();
    for (const Held& loop : held) {
        if (!loop.source) continue;
        loop.source->SetTimeSamples(ReturnPosition(loop.start, clickStart, manager.SampleTime(), ClipSamples(click),
                                                   ClipSamples(*loop.source)));
    }
    // With the list empty, a later Update finds nothing to send back.
    held.clear();
}

}  // namespace Dj
