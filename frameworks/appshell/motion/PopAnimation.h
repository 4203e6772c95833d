#pragma once

#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Quillstep {

/// Scales its object between a rest size and a popped size, shaped by a curve over 0 to 1: a carousel's centred tile
/// pops, and shrinks as it leaves the centre. It rests from creation. Each app names it after its own carousel.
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
    engine::Curve m_popInAnimation = engine::Curve::Linear(0, 0, 1, 1);
    float m_shrinkTime = 0.5f;  ///< Seconds.
    engine::Curve m_shrinkAnimation = engine::Curve::Linear(0, 0, 1, 1);
    engine::Ref<engine::SceneObject> m_rectTransform;  ///< Its own object when the scene names none.

private:
    void OnCreate() override;
    /// Each starts from its own start value, whatever the scale is now.
    engine::Routine Scale(float from, float to, float seconds, engine::Curve curve);
    void SetScale(float scale);
};

}  // namespace Quillstep
