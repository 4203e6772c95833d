#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace Variables {

/// The meme and scene flow, as the back button sees it: it steps back one step.
class MemeFlow {
public:
    virtual void Back() = 0;

protected:
    ~MemeFlow() = default;
};

/// The selfie flow, as the back button sees it: its next and confirm buttons, either of which may be absent.
class SelfieFlow {
public:
    virtual engine::Ref<engine::SceneObject> NextButton() const = 0;
    virtual engine::Ref<engine::SceneObject> ConfirmButton() const = 0;

protected:
    ~SelfieFlow() = default;
};

/// The selfie app's back button. The kit keeps no history of states: going back writes an earlier state again, chosen
/// by the selfie mode. In the meme and scene modes it writes `m_stateMeme` and then steps the meme flow back, so the
/// state's followers react first; in the face and selfie modes it writes `m_stateSelfie`, and in the selfie mode it
/// also shows the selfie flow's confirm button again and hides its next button. A link that is not set is passed over.
class SetGameStateOnBack final : public engine::Component {
public:
    static void Describe(engine::Type<SetGameStateOnBack>& type);

    void OnClick();

    GameStateReference m_stateMeme;
    GameStateReference m_stateSelfie;
    GameStateField m_target;
    engine::Ref<engine::Component> m_memeManager;    ///< A `MemeFlow`.
    engine::Ref<engine::Component> m_selfieManager;  ///< A `SelfieFlow`.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> m_button;
};

}  // namespace Variables
