#pragma once

#include <optional>
#include <utility>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// What centres the map's view on a height.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void GoTo(float position) = 0;
};

enum class ScrollDirection { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

/// Scrolls the map under the finger, on the fixed step: a drag moves it with the finger's speed up to a cap, a
/// release leaves it gliding to a stop, and the bounds of the screen's shape keep the view inside the map.
class ScrollHandler final : public engine::Component, public IScrollHandler {
public:
    static void Describe(engine::Type<ScrollHandler>& type);

    void GoTo(float position) override;
    bool isMoving() const { return _currentScrollSpeed > 0; }

    /// The lowest and highest height the target may take on a screen of that shape: wide ones use the first pair.
    static bool UsesWidePair(float width, float height) { return width / height > kWideRatio; }
    /// A drag is held at the bottom bound when below it, else at the top one when above it; a jump to a height is held
    /// under the top bound first and then over the bottom one. The two differ only where the bounds cross.
    static float KeepDragWithin(float y, std::optional<float> bottom, std::optional<float> top);
    static float KeepJumpWithin(float y, std::optional<float> bottom, std::optional<float> top);

    ScrollDirection _scrollDirection = ScrollDirection::VERTICAL;
    engine::Ref<engine::Transform> _scrollTarget;  ///< The handler's own transform when unset.
    float _speedMultiplier = 0.01f;                ///< World units a pixel of drag.
    float _speedCap = 0.5f;                        ///< World units a step.
    float _deccelerationRate = 2;                  ///< Speed lost a second while gliding.
    engine::Ref<engine::Transform> top1, bottom1, top2, bottom2;

    static constexpr float kWideRatio = 1.5f;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void SamplePointer();
    /// A drag begins where the finger lands, though the fixed steps may miss the frames of a lift and a new touch.
    void ForgetALiftedPointer();
    /// The heights of the bounds of the screen's shape, where they are set.
    std::pair<std::optional<float>, std::optional<float>> Bounds() const;
    engine::Transform& Target() const { return _scrollTarget ? *_scrollTarget : transform(); }

    engine::Vec3 _pointerPosition, _previousPointerPosition;
    float _direction = 1;
    float _currentScrollSpeed = 0;
    bool _isPointerActive = false;
    bool _initialPointer = true;
};

}  // namespace Wobbletons
