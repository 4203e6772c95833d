#pragma once

#include <utility>
#include "platform/core/math/Vec.h"

namespace engine {
class Camera;
}

namespace BlockBoard {

/// Reads one finger as steps to the side or down, as a tap, or as resting in the drop zone under the board. Distances
/// are in reference units, of which the screen is 1280 high, or more on a screen narrower than 720 x 1280, where the
/// board keeps the width. A press on the UI is no gesture.
class TouchManager {
public:
    void SetDropZone(const engine::Camera& camera);
    engine::Vec2 GetCenterDropZone() const { return (dropZoneMin + dropZoneMax) / 2; }

    void Update();
    /// Drops the gesture in progress.
    void Reset();

    /// True once for each tap.
    bool Tapped() { return std::exchange(tapped, false); }
    bool InDropZone() const { return dropZone; }
    int HorizontalOffset() const { return horizontalOffset; }  ///< Pending steps; positive to the right.
    int VerticalOffset() const { return verticalOffset; }      ///< Negative downwards.
    // The swipe's origin moves along, so that steps that were taken are not counted again.
    void SetHorizontalOffset(int steps);
    void SetVerticalOffset(int steps);

private:
    void TryBegin();
    bool IsStillDown() const;
    void Follow(engine::Vec2 position);

    bool touching = false;
    bool usingMouse = false;
    engine::Vec2 initialPosition;
    engine::Vec2 lastPosition;
    float timeWithoutMoving = 0;
    bool dropZone = false;
    engine::Vec2 dropZoneMin;
    engine::Vec2 dropZoneMax;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    bool swiped = false;
    bool tapped = false;
};

}  // namespace BlockBoard
