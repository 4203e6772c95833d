/*
 * Keeps a current index and an offset in layout units, and derives the place of every item from
 * the two. A press frees the strip, swipes add to the offset, and a release starts a snap that
 * eases the offset back to 0. Update advances the snap clock, lays out, and only then changes the
 * offset or index, so those last changes show in the next frame.
 */
#include "frameworks/pavo/gui/ContentStrip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/math/Math.h"

namespace Pavo {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kMiddleOrder = 20;
constexpr int kOrderSpread = 5;

// Fast at first, slow at the end: 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
float CubicOut(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }

/// Into 0 to count - 1, however far round it is.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

// At least one item is kept, because the count is a divisor in Wrapped and LayOutCircular. The
// placements are sized from m_count, which must therefore stay declared before them.
ContentStrip::ContentStrip(int count, Mode mode)
    : mode(mode), m_count(std::max(count, 1)), m_placements(static_cast<std::size_t>(m_count)) {}

int ContentStrip::GetIndex() const { return Wrapped(m_currIndex, m_count); }

void ContentStrip::SetIndex(int index) {
    m_xOffset = 0;
    m_currIndex = index;
    OnChangeIndex(GetIndex());
}

void ContentStrip::SnapTo(int index) {
    if (index == m_currIndex) return;
    // The strip moves by as much as the index, so that nothing jumps on screen.
    m_xOffset = static_cast<float>((index - m_currIndex) * itemDistance);
    // The index is stored unwrapped. One step on from the last of five items is 5, a glide of one
    // place, where 0 would be a glide back over four.
    m_currIndex = index;
    OnChangeIndex(GetIndex());
    SnapBack();
}

void ContentStrip::SnapBack() {
    // With nothing to glide, the strip rests at once and OnEndSlide is not called.
    if (m_xOffset == 0) {
        state = SliderState::NEUTRAL;
        return;
    }
    m_oldX = m_xOffset;
    state = SliderState::SNAP;
    snapElapsed = 0;
    snapRunning = true;
}

void ContentStrip::SnapDuration(float milliseconds) {
    snapDuration = milliseconds;
    snapElapsed = 0;
    snapRunning = false;
}

// The position is that of the centre along the strip. With a distance of 150, index 2 and offset
// -100 it is 400: base 2, rest 100. That is past half, so the result is 3 with offset 50, and 3 *
// 150 - 50 is 400 again.
int ContentStrip::GetClosestIndex(float& offset) const {
    const auto d = static_cast<float>(itemDistance);
    const float position = d * static_cast<float>(m_currIndex) - m_xOffset;
    int base = engine::Math::FloorToInt(position / d);
    if (base < 0) base += m_count;
    float rest = std::fmod(position, d);
    // fmod keeps the sign of the position, so -50 with a distance of 150 becomes 100, measured
    // from the item to the left.
    if (rest < 0) rest += d;
    if (rest > static_cast<float>(itemDistance / 2)) {
        offset = d - rest;
        return base + 1;
    }
    offset = -rest;
    return base;
}

void ContentStrip::OnPress() {
    state = SliderState::FREE;
    snapRunning = false;
}

void ContentStrip::OnSwipe(float dx) {
    // OnStartSlide is called at the first movement of a drag, not at the press. The flag is
    // cleared on release.
    if (!m_hasSwiped) {
        m_hasSwiped = true;
        OnStartSlide();
    }
    m_xOffset += dx;
}

void ContentStrip::OnStopFreeMovement() {
    m_hasSwiped = false;
    // A snap that began while the finger was down runs on undisturbed.
    if (state == SliderState::SNAP) return;
    if (std::abs(m_xOffset) > static_cast<float>(itemDistance / 2)) FollowClosest();
    SnapBack();
}

void ContentStrip::FollowClosest() {
    float rest = 0;
    const int closest = GetClosestIndex(rest);
    if (closest == m_currIndex) return;
    SetIndex(closest);
    // This must follow SetIndex, which sets the offset to 0. Otherwise the strip would jump to the
    // new item.
    m_xOffset = rest;
}

void ContentStrip::OnSnapComplete() {
    m_xOffset = 0;
    state = SliderState::NEUTRAL;
    OnEndSlide();
}

void ContentStrip::Update(float dtMs) {
    if (snapRunning) {
        snapElapsed += dtMs;
        if (snapElapsed >= snapDuration) {
            snapElapsed = snapDuration;
            snapRunning = false;
            // Completing before the layout puts the items exactly at rest in this same frame.
            OnSnapComplete();
        }
    }
    if (mode == Mode::Circular) {
        LayOutCircular();
    } else {
        LayOutLateral();
    }
    switch (state) {
        case SliderState::FREE: FollowClosest(); break;
        case SliderState::SNAP: {
            const float progress = snapDuration > 0 ? snapElapsed / snapDuration : 1;
            // From an offset of 150, half the duration leaves 150 - 150 * 0.875 = 18.75.
            m_xOffset = m_oldX + (0 - m_oldX) * std::clamp(CubicOut(progress), 0.0f, 1.0f);
            break;
        }
        case SliderState::NEUTRAL: break;
    }
}

void ContentStrip::LayOutCircular() {
    const auto d = static_cast<float>(itemDistance);
    const float step = kTurn / static_cast<float>(m_count);
    for (int i = 0; i < m_count; ++i) {
        // The index needs no wrapping, as m_count steps make a full turn. Of four items, the one
        // opposite the current has depth -1, and by default gets scale 0.65, order 15 and neighbor
        // 2.
        const float angle = step * (m_xOffset / d) + step * static_cast<float>(i - m_currIndex);
        const float depth = std::cos(angle);
        m_placements[static_cast<std::size_t>(i)] = {
            .x = std::sin(angle) * d,
            .scale = std::max(0.0f, 1 - neighborScaleDelta * (1 - depth) / 2),
            .sortingOrder = static_cast<int>(static_cast<float>(kMiddleOrder) + kOrderSpread * depth),
            .neighbor = 1 - depth,
        };
    }
}

void ContentStrip::LayOutLateral() {
    for (Placement& placement : m_placements) placement.visible = false;
    const int current = GetIndex();
    const int limit = neighborDisplayLimit;
    const int middle = (2 * limit + 1) / 2;
    const auto d = static_cast<float>(itemDistance);
    // With fewer items than the window an item comes more than once. Its place nearest the middle counts, the later
    // of two as near: were it always the last, a list of one would show its only item far to the right.
    std::vector<int> nearest(m_placements.size(), 2 * limit + 1);
    for (int k = 0; k <= 2 * limit; ++k) {
        const int item = Wrapped(current - limit + k, m_count);
        const int away = std::abs(k - middle);
        // With two items and a limit of 1, the other item falls on slots 0 and 2, both one away
        // from the middle. Slot 2 wins, so it stands on the right.
        if (away > nearest[static_cast<std::size_t>(item)]) continue;
        nearest[static_cast<std::size_t>(item)] = away;
        const float distance = std::abs(static_cast<float>(k - middle) + m_xOffset / d);
        m_placements[static_cast<std::size_t>(item)] = {
            .x = m_xOffset + d * static_cast<float>(k - middle),
            .scale = std::max(0.0f, 1 - distance * neighborScaleDelta),
            .neighbor = distance,
            .visible = true,
        };
    }
}

}  // namespace Pavo
