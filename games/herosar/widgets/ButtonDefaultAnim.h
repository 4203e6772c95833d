#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

/// Shrinks a button while it is pressed. The first press also ends the pulse that was calling for it. A button hidden
/// while a finger holds it comes back at rest.
class ButtonDefaultAnim final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonDefaultAnim>& type);

    /// Starts a pulse, and hands it to the button's press animation if it has one.
    static void Pulse(engine::SceneObject& button, int times = engine::Tween::kForever);

    void SetSequence(engine::Sequence seq);

    bool useStartingScaleAsDefault = false;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { engine::Tween::KillAll(transform()); }

    void ButtonDown();
    void ButtonUp();
    void KillMotion();

    float startScale = 1;
    engine::Sequence runSequence;
    bool isHeld = false;  ///< Pressed, and not yet let go.
};

}  // namespace com::lantermoss::kestroar
