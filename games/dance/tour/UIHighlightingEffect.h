#pragma once

#include "platform/scene/Component.h"

namespace Tressol::Nivra::UI {

/// Draws the eye to an element while the tour is about it.
class UIHighlightingEffect : public engine::Component {
public:
    static void Describe(engine::Type<UIHighlightingEffect>& type);

    virtual void StartAnimation() {}
    virtual void StopAnimation() {}

    bool playOnStart = false;

protected:
    void OnStart() override;
};

/// Swells and shrinks without end.
class Pulsing final : public UIHighlightingEffect {
public:
    static void Describe(engine::Type<Pulsing>& type);

    void StartAnimation() override;
    void StopAnimation() override;

    float endScale = 1.1f;
    float duration = 1;

private:
    void OnStart() override;

    engine::Vec3 initialScale = engine::Vec3::One;
};

}  // namespace Tressol::Nivra::UI
