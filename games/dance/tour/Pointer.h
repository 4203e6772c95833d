#pragma once

#include "platform/animation/ParentConstraint.h"
#include "platform/scene/RectTransform.h"

namespace Tressol::Nivra::UI {

/// Where the pointer sits against its target.
enum class PointerPosition { top, bottom, left, right, topLeft };

/// The tour's hand. It rests on one target, or glides to and fro between two.
class Pointer final : public engine::Component {
public:
    static void Describe(engine::Type<Pointer>& type);

    /// Also shows the picture.
    void SetOrientation(PointerPosition side);
    /// `second` may be absent.
    void SetSourceObject(engine::RectTransform& target, engine::Ref<engine::RectTransform> second);
    void HidePointer() { imageRT->object().SetActive(false); }

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> imageRT;
    PointerPosition position = PointerPosition::top;
    engine::Ref<engine::ParentConstraint> constraint;
    float lerpDuration = 1.5f;
    // The first target's weight at the two ends of a glide.
    float startValue = 0;
    float endValue = 1;

private:
    void OnCreate() override { SetOrientation(position); }
    void OnUpdate() override;

    float timeElapsed = 0;
};

}  // namespace Tressol::Nivra::UI
