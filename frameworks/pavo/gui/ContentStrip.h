#pragma once

#include <vector>

#include "platform/core/Callback.h"

namespace Pavo {

/// The arithmetic of a swipe carousel: a strip of `count` items round a current index, dragged by a finger or
/// stepped by its owner, that glides to the nearest item with a cubic ease-out when let go. Both layouts wrap: past
/// the last item come the first ones again. The screen that shows the items places each by `placements()`.
///
///     ContentStrip strip(tracks.size(), ContentStrip::Mode::Lateral);
///     strip.neighborDisplayLimit = 2;
///     strip.OnChangeIndex = {this, &TrackSelect::ShowTrack};
///     strip.Update(dt);  // each frame, in milliseconds
///
/// Distances are in layout units; a positive offset moves the items right.
class ContentStrip {
public:
    enum class Mode { Circular, Lateral };
    enum class SliderState { NEUTRAL, SNAP, FREE };

    /// Where one item goes this frame.
    struct Placement {
        float x = 0;
        float scale = 1;       ///< Across and up; the depth scale is 0.
        int sortingOrder = 0;  ///< Circular only: the front item is drawn over the others.
        float neighbor = 0;    ///< How far it is from the centre, for its own reaction.
        bool visible = true;   ///< Lateral only shows the items near the current one.
    };

    /// `count` must be at least 1.
    ContentStrip(int count, Mode mode);

    /// Runs the snap, lays the items out, then lets the current index follow a drag.
    void Update(float dtMs);
    const std::vector<Placement>& placements() const { return m_placements; }

    /// Jumps there at once, and reports it.
    void SetIndex(int index);
    void NextItem(int offset) { SnapTo(m_currIndex + offset); }
    /// Glides there from where the strip stands, and reports it.
    void SnapTo(int index);
    void SnapBack();
    int GetIndex() const;  ///< In 0 to count - 1.
    float GetPercOffset() const { return m_xOffset / static_cast<float>(itemDistance); }
    void AddXOffset(float offset) { m_xOffset += offset; }
    /// The item nearest the centre, and the offset that keeps the strip where it is when it becomes current.
    int GetClosestIndex(float& offset) const;
    /// While a finger drags it.
    bool IsBusy() const { return state != SliderState::NEUTRAL && m_hasSwiped; }
    float SnapDuration() const { return snapDuration; }
    /// Also stops a snap that is running: the strip rests where that snap began.
    void SnapDuration(float milliseconds);

    void OnPress();
    /// `dx`: the pointer's sideways movement of this step.
    void OnSwipe(float dx);
    void OnRelease() { OnStopFreeMovement(); }

    float neighborScaleDelta = 0.35f;
    int itemDistance = 150;        ///< Between neighbours; in `Circular` also the ring's radius.
    int neighborDisplayLimit = 0;  ///< `Lateral`: items shown on each side of the current one.
    engine::Callback<int> OnChangeIndex;
    engine::Callback<> OnStartSlide;
    engine::Callback<> OnEndSlide;
    SliderState state = SliderState::NEUTRAL;
    Mode mode;

private:
    void LayOutCircular();
    void LayOutLateral();
    void OnStopFreeMovement();
    void OnSnapComplete();
    void FollowClosest();

    int m_count;
    std::vector<Placement> m_placements;
    float m_oldX = 0;
    float m_xOffset = 0;
    int m_currIndex = 0;  ///< May lie outside 0 to count - 1.
    bool m_hasSwiped = false;
    float snapDuration = 500;
    float snapElapsed = 0;
    bool snapRunning = false;
};

}  // namespace Pavo
