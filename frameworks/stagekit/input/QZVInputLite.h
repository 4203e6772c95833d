#pragma once

#include "frameworks/stagekit/Hub.h"
#include "platform/scene/Component.h"

namespace StageKit {

/// Turns touches into the hub's swipes and, if the profile asks, its taps and drags. It follows one stroke for all
/// fingers, in screen pixels and scaled time, and decides when a finger is lifted.
class QZVInputLite final : public engine::Component {
public:
    static void Describe(engine::Type<QZVInputLite>& type);

    float VerticalMove() const { return std::abs(strokeEnd.y - strokeStart.y); }
    float HorizontalMove() const { return std::abs(strokeEnd.x - strokeStart.x); }

    float TIME_THRESHOLD = 0.25f;   ///< A longer stroke is neither a swipe nor a tap.
    float DISTANCE_THRESHOLD = 20;  ///< A swipe goes further, and a tap less far.

private:
    void OnUpdate() override;

    void BeginStroke(engine::Vec2 position);
    void CheckSwipe();
    SWIPE Direction() const;
    void Drag(engine::Vec2 position);
    void SetDragging(bool dragging);

    engine::Vec2 strokeStart;
    engine::Vec2 strokeEnd;
    engine::Vec2 lastDragged;
    float swipeTimer = 0;
    bool isDragging = false;
};

}  // namespace StageKit
