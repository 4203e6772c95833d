#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class FlowGraphOwner;
}  // namespace engine

namespace Selfie {

/// The title's choice of how the child starts. Without the camera permission the play button explains it in a
/// popup; with it and no face saved yet, the face play button leads straight to making one; otherwise the play
/// button's own graph takes the child into the app.
class TitleScreenFlow final : public engine::Component {
public:
    static void Describe(engine::Type<TitleScreenFlow>& type);

    /// Face making, in the gallery's face collection.
    void GoToMakeAFace();
    /// The popup shows exactly when the two play buttons do not.
    void ShowPermissionsPopup(bool showPopup);
    /// Both play buttons show again.
    void ClosePermissionsPopup();

    engine::Ref<engine::SceneObject> m_facePlayButton;     ///< Its click is bound to `GoToMakeAFace`.
    engine::Ref<engine::SceneObject> m_defaultPlayButton;  ///< Carries a button and the graph that leads on.
    engine::Ref<engine::SceneObject> m_permissionsPopup;

    /// The scene that face making opens.
    static constexpr const char* kGalleryScene = "Assets/Scenes/Gallery.orvant";

private:
    void OnCreate() override;
    void SetUpDefaultPlayButton(bool permitted);
    void OnDefaultPlayPermitted();
    void OnDefaultPlayRefused();

    engine::Ref<engine::Button> m_defaultButton;
    engine::Ref<engine::FlowGraphOwner> m_defaultBlackboardComponent;
};

/// Whether the hub opens showing its menu of modes.
class SetShowModeSelect final : public engine::Component {
public:
    static void Describe(engine::Type<SetShowModeSelect>& type);

    static void ShowModeSelect(bool showMenu);
};

}  // namespace Selfie
