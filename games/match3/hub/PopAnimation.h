#pragma once

#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Match3 {

/// Scales its object between a rest size and a popped size, shaped by a curve over 0 to 1. It rests from creation.
class PopAnimation : public engine::Component {
public:
    static void Describe(engine::Type<PopAnimation>& type);

    void Pop();
    void Shrink();
    /// At the popped size at once.
    void SetPopped();

    float m_startScale = 0.8f;
    float m_endScale = 1.1f;
    float m_popInTime = 0.5f;  ///< Seconds.
    engine::Curve m_popInAnimation = engine::Curve::EaseInOut(0, 0, 1, 1);
    float m_shrinkTime = 0.5f;  ///< Seconds.
    engine::Curve m_shrinkAnimation = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::SceneObject> m_rectTransform;  ///< Its own object when the scene names none.

private:
    void OnCreate() override;
    engine::Routine Scale(float from, float to, float seconds, engine::Curve curve);
    void SetScale(float scale);
};

/// A location card's pop.
class LocationImageAnimation final : public PopAnimation {
public:
    static void Describe(engine::Type<LocationImageAnimation>& type) { type.Base<PopAnimation>(); }
};

/// The task list's pop, for its elements.
class TaskListAnimation final : public PopAnimation {
public:
    static void Describe(engine::Type<TaskListAnimation>& type) { type.Base<PopAnimation>(); }
};

}  // namespace Match3
