/*
 * Decides which play button the title screen offers and what a press on it does. The choice rests
 * on two facts read once, on creation: whether the camera is permitted and whether a face photo is
 * saved. They select the visible button, the click handler of the default one and whether that
 * button's graph runs. Making a face leaves for the gallery scene through global modes set
 * beforehand.
 */
#include "games/selfie/title/TitleScreenFlow.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/brand/BrandSelection.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "platform/core/Strings.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Selfie {
namespace {

// Accepts an unset reference, so OnCreate can log a missing button or popup and still set up the
// rest.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TitleScreenFlow::Describe(engine::Type<TitleScreenFlow>& type) {
    type.Field("m_facePlayButton", &TitleScreenFlow::m_facePlayButton)
        .Field("m_defaultPlayButton", &TitleScreenFlow::m_defaultPlayButton)
        .Field("m_permissionsPopup", &TitleScreenFlow::m_permissionsPopup)
        .Method("GoToMakeAFace", &TitleScreenFlow::GoToMakeAFace)
        .Method("ShowPermissionsPopup", &TitleScreenFlow::ShowPermissionsPopup)
        .Method("ClosePermissionsPopup", &TitleScreenFlow::ClosePermissionsPopup);
}

void TitleScreenFlow::OnCreate() {
    const bool faceSaved = !Quillstep::ARSaveUtility::GetFacePhotoFiles().empty();
    const bool permitted = CheckPlatformPermissions::HasCameraPermissions();
    const std::string& name = object().name();

    // Must come before the call, since SetUpDefaultPlayButton uses the reference without testing
    // it.
    if (m_defaultPlayButton) {
        SetUpDefaultPlayButton(permitted);
    } else {
        Debug::LogError("Missing m_defaultPlayButton on " + engine::Strings::Excerpt(name));
    }
    if (!m_facePlayButton) Debug::LogError("Missing m_facePlayButton on " + engine::Strings::Excerpt(name));
    if (!m_permissionsPopup) Debug::LogError("Missing m_permissionsPopup on " + engine::Strings::Excerpt(name));

    // The face button shows only with permission and no saved face. Without permission the default
    // button shows even if there is no face yet, because its click is what opens the permissions
    // popup.
    const bool makeAFaceFirst = permitted && !faceSaved;
    SetShown(m_defaultPlayButton, !makeAFaceFirst);
    SetShown(m_facePlayButton, makeAFaceFirst);
}

// Exactly one click handler is added, chosen by the permission at creation. The button and its
// graph are looked up separately, so if one is missing that is logged and the other is still set
// up.
void TitleScreenFlow::SetUpDefaultPlayButton(bool permitted) {
    const std::string& name = object().name();
    m_defaultButton = m_defaultPlayButton->GetComponent<engine::Button>();
    if (!m_defaultButton)
        Debug::LogError("Failed getting button component on m_defaultPlayButton on " + engine::Strings::Excerpt(name));
    m_defaultBlackboardComponent = m_defaultPlayButton->GetComponent<engine::FlowGraphOwner>();
    if (!m_defaultBlackboardComponent)
        Debug::LogError("Failed getting FSM Owner component on m_defaultPlayButton on " +
                        engine::Strings::Excerpt(name));

    // Without the permission the button only explains it: its graph, which would lead on, stays off.
    if (m_defaultButton) {
        if (permitted) {
            m_defaultButton->onClick.Add(this, &TitleScreenFlow::OnDefaultPlayPermitted);
        } else {
            m_defaultButton->onClick.Add(this, &TitleScreenFlow::OnDefaultPlayRefused);
        }
    }
    if (m_defaultBlackboardComponent) m_defaultBlackboardComponent->SetEnabled(permitted);
}

// Loads no scene itself: the button's own graph, enabled in this case, leads on.
void TitleScreenFlow::OnDefaultPlayPermitted() {
    SetShowModeSelect::ShowModeSelect(false);
    // A reference into the save, so the flip is kept there and each press alternates the value:
    // false, then true, then false.
    bool& alternates = Quillstep::ARSaveUtility::Save().m_showAlternateImages;
    alternates = !alternates;
}

void TitleScreenFlow::OnDefaultPlayRefused() { ShowPermissionsPopup(true); }

// The modes and the menu flag are set before the scene change, so that they already hold when the
// gallery scene starts.
void TitleScreenFlow::GoToMakeAFace() {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAFace;
    Quillstep::selfieGlobals->currentGalleryMode = Quillstep::GalleryMode::FACE_COLLECTION;
    IPSelectionUI::SetDefaultShowModeMenu(false);
    Quillstep::LoadNextScene(Quillstep::App::Of("ARSelfieApp"), kGalleryScene);
}

// The popup takes the place of both buttons: while it is open neither can be pressed.
void TitleScreenFlow::ShowPermissionsPopup(bool showPopup) {
    SetShown(m_permissionsPopup, showPopup);
    SetShown(m_defaultPlayButton, !showPopup);
    SetShown(m_facePlayButton, !showPopup);
}

void TitleScreenFlow::ClosePermissionsPopup() { ShowPermissionsPopup(false); }

void SetShowModeSelect::Describe(engine::Type<SetShowModeSelect>& type) {
    // ShowModeSelect is static and needs no instance, so the lambda drops the component it is
    // given.
    type.Method("ShowModeSelect", [](SetShowModeSelect&, bool showMenu) { ShowModeSelect(showMenu); });
}

// Static, so that TitleScreenFlow can set the same default without having this component at hand.
void SetShowModeSelect::ShowModeSelect(bool showMenu) { IPSelectionUI::SetDefaultShowModeMenu(showMenu); }

}  // namespace Selfie
