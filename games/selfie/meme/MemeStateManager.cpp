/*
 * Takes the child from choosing a background to the review, for both the meme and the scene mode.
 * Each mode loads its own option collection of the current brand and clones it into a list,
 * through which the arrows move one shared index; choosing clones the shown option once more and
 * advances the step. The two modes run through the same code and differ in collection, background
 * component, prompt and tutorial. Later steps reach the chosen background through m_memeSceneRef,
 * which therefore has to be set before the step advances. Going back from the face step destroys
 * the chosen copy and builds the options anew.
 */
#include "games/selfie/meme/MemeStateManager.h"

#include <array>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/common/TextLabels.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/meme/MemePictures.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Selfie {
namespace {

using Quillstep::SelfieMode;

// Indexed by the number of the step, so the order has to follow MemeDecorationState.
constexpr std::array<std::string_view, 4> kStepNames{"BACKGROUND", "FACE_CHOICE", "DECORATION", "REVIEW"};

SelfieMode CurrentMode() { return Quillstep::selfieGlobals->currentSelfieMode; }
int CurrentBrand() { return Quillstep::App::Of("ARSelfieApp").currentBrand; }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The interface lets callers treat both kinds of background alike; they test the result for null
// before using it.
ISceneBackground* BackgroundOf(const engine::Ref<engine::Component>& component) {
    return engine::CastObject<ISceneBackground>(component.Get());
}

/// The option's background component of either kind.
engine::Ref<engine::Component> BackgroundComponent(engine::SceneObject& option) {
    // MemeScene is looked for first, so it wins on an option that carries both components.
    if (const auto meme = option.GetComponent<MemeScene>()) return engine::Ref<engine::Component>(*meme);
    if (const auto scene = option.GetComponent<BackgroundScene>()) return engine::Ref<engine::Component>(*scene);
    return nullptr;
}

/// The toggle is set (its listeners hear a change), and then its listeners hear the value once more, so that they
/// hear it even when it did not change.
void Announce(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (!toggle) return;
    toggle->SetIsOn(on);
    toggle->onValueChanged.Raise(on);
}

}  // namespace

// A number outside the four steps gives the text "4", whatever the number is; a negative one turns
// into a very large index and ends there too.
std::string_view NameOf(MemeDecorationState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kStepNames.size() ? kStepNames[index] : std::string_view("4");
}

MemeDecorationState StepBack(MemeDecorationState state) {
    switch (state) {
        case MemeDecorationState::REVIEW: return MemeDecorationState::DECORATION;
        case MemeDecorationState::DECORATION: return MemeDecorationState::FACE_CHOICE;
        // Covers the face step, the first step and any number outside the enum. Back does not come
        // here for the face step, because leaving it also means removing the chosen copy.
        default: return MemeDecorationState::BACKGROUND;
    }
}

void MemeStateManager::Describe(engine::Type<MemeStateManager>& type) {
    type.Field("m_btnMemeNextState", &MemeStateManager::m_btnMemeNextState)
        .Field("m_btnPhotoNextState", &MemeStateManager::m_btnPhotoNextState)
        .Field("m_btnConfirmPhoto", &MemeStateManager::m_btnConfirmPhoto)
        .Field("m_btnConfirmFace", &MemeStateManager::m_btnConfirmFace)
        .Field("m_btnLeftArrow", &MemeStateManager::m_btnLeftArrow)
        .Field("m_btnRightArrow", &MemeStateManager::m_btnRightArrow)
        .Field("m_tutorialController", &MemeStateManager::m_tutorialController)
        .Field("m_sceneOptionsContainer", &MemeStateManager::m_sceneOptionsContainer)
        .Field("m_chosenOptionContainer", &MemeStateManager::m_chosenOptionContainer)
        .Field("m_sceneOptionPrefab", &MemeStateManager::m_sceneOptionPrefab)
        .Field("m_decorBackground", &MemeStateManager::m_decorBackground)
        .Field("m_decorPhrases", &MemeStateManager::m_decorPhrases)
        .Field("m_decorFeatures", &MemeStateManager::m_decorFeatures)
        .Field("m_decorStickers", &MemeStateManager::m_decorStickers)
        .Field("m_pointerFinger", &MemeStateManager::m_pointerFinger)
        .Field("m_cameraToUseForPosition", &MemeStateManager::m_cameraToUseForPosition)
        .Field("m_toggleCharactersOnMakeAScene", &MemeStateManager::m_toggleCharactersOnMakeAScene)
        .Field("m_toggleFeaturesOffMakeAScene", &MemeStateManager::m_toggleFeaturesOffMakeAScene)
        .Field("m_backgroundCamera", &MemeStateManager::m_backgroundCamera)
        .Field("m_canvasRect", &MemeStateManager::m_canvasRect)
        .Field("m_makeASceneChooseBackgroundText", &MemeStateManager::m_makeASceneChooseBackgroundText)
        .Field("m_makeAMemeChoosePictureText", &MemeStateManager::m_makeAMemeChoosePictureText)
        .Field("m_promptForSelection", &MemeStateManager::m_promptForSelection)
        .Method("ResetDecorationPhase", &MemeStateManager::ResetDecorationPhase)
        .Method("Back", &MemeStateManager::Back)
        .Method("ShowCurrentObjectGroup", &MemeStateManager::ShowCurrentObjectGroup)
        .Method("SetupBackgroundSceneOptions", &MemeStateManager::SetupBackgroundSceneOptions)
        .Method("SetupMemeSceneOptions", &MemeStateManager::SetupMemeSceneOptions)
        .Method("GoPrevMemeBackground", &MemeStateManager::GoPrevMemeBackground)
        .Method("GoNextMemeBackground", &MemeStateManager::GoNextMemeBackground)
        .Method("UpdateBackgroundOption", &MemeStateManager::UpdateBackgroundOption)
        .Method("ChooseBackgroundOption", &MemeStateManager::ChooseBackgroundOption)
        .Method("NextDecorationPhase", &MemeStateManager::NextDecorationPhase)
        .Method("GoToReview", &MemeStateManager::GoToReview);
}

// False for every mode other than the scene mode, not just for the meme mode.
bool MemeStateManager::IsMakeAScene() { return CurrentMode() == SelfieMode::MakeAScene; }

void MemeStateManager::OnCreate() {
    ResetDecorationPhase();
    ReportMissingLinks();
}

// Missing links are only logged and nothing is switched off. The list holds some of the links; the
// arrows and the containers, for example, are not reported.
void MemeStateManager::ReportMissingLinks() const {
    const std::pair<const char*, bool> links[] = {
        {"m_pointerFinger", bool(m_pointerFinger)},
        {"m_cameraToUseForPosition", bool(m_cameraToUseForPosition)},
        {"m_backgroundCamera", bool(m_backgroundCamera)},
        {"m_canvasRect", bool(m_canvasRect)},
        {"m_toggleCharactersOnMakeAScene", bool(m_toggleCharactersOnMakeAScene)},
        {"m_toggleFeaturesOffMakeAScene", bool(m_toggleFeaturesOffMakeAScene)},
        {"m_promptForSelection", bool(m_promptForSelection)},
    };
    for (const auto& [name, set] : links)
        if (!set)
            Debug::LogError(std::string(name) + " missing reference in " + engine::Strings::Excerpt(object().name()) +
                            "!");
}

// SpawnSceneOptionsFromBrand shows arrows but does not hide them, so callers that rebuild the
// options call this first.
void MemeStateManager::HideArrowsAndConfirmFace() {
    SetShown(m_btnLeftArrow, false);
    SetShown(m_btnRightArrow, false);
    SetShown(m_btnConfirmFace, false);
}

void MemeStateManager::ResetDecorationPhase() {
    const SelfieMode mode = CurrentMode();
    // In other modes the call changes nothing, so OnCreate may run it whatever the mode is.
    if (mode != SelfieMode::MakeAMeme && mode != SelfieMode::MakeAScene) return;
    m_currentMemeState = MemeDecorationState::BACKGROUND;
    // Has to come before SetupOptions, which shows the arrows again where there is more than one
    // option; the other order would hide them.
    HideArrowsAndConfirmFace();
    ShowCurrentObjectGroup();
    SetupOptions(mode == SelfieMode::MakeAScene);
}

void MemeStateManager::SetupOptions(bool scene) {
    if (scene) return SetupBackgroundSceneOptions();
    SetupMemeSceneOptions();
}

// Only the background group depends on the step. The two photo buttons get the same state on every
// call.
void MemeStateManager::ShowCurrentObjectGroup() {
    SetShown(m_decorBackground, m_currentMemeState == MemeDecorationState::BACKGROUND);
    SetShown(m_btnPhotoNextState, false);
    SetShown(m_btnConfirmPhoto, true);
}

void MemeStateManager::SetPrompt(const std::string& text) { Common::SetText(m_promptForSelection, text); }

void MemeStateManager::SetupMemeSceneOptions() {
    const engine::Ref<MemeOptionCollection> options = LoadMemeOptionsAsset::LoadMemeOptions(CurrentBrand());
    // A missing collection is logged and the setup goes on: the prompt is still set, and the spawn
    // below clears the old options and leaves the list empty.
    if (!options)
        Debug::LogErrorFormat("{} > {} > Undefined asset '{}', programmer please fix.",
                              engine::Strings::Excerpt(object().name()), "SetupMemeSceneOptions",
                              BrandMemberName(CurrentBrand()));
    SetPrompt(m_makeAMemeChoosePictureText);
    SpawnSceneOptionsFromBrand<MemeScene>(options.Get());
}

void MemeStateManager::SetupBackgroundSceneOptions() {
    const engine::Ref<MemeOptionCollection> options = LoadMemeOptionsAsset::LoadSceneOptions(CurrentBrand());
    if (!options)
        Debug::LogErrorFormat("{} > {} > Undefined asset '{}', programmer please fix.",
                              engine::Strings::Excerpt(object().name()), "SetupBackgroundSceneOptions",
                              BrandMemberName(CurrentBrand()));
    // Characters on and features off are announced even if the toggles already stand so, because
    // their listeners have to bring the screen into line each time the options are built.
    Announce(m_toggleCharactersOnMakeAScene, true);
    Announce(m_toggleFeaturesOffMakeAScene, false);
    SetPrompt(m_makeASceneChooseBackgroundText);
    SpawnSceneOptionsFromBrand<BackgroundScene>(options.Get());
}

template <class Background>
void MemeStateManager::SpawnSceneOptionsFromBrand(const MemeOptionCollection* options) {
    // The old options go before the checks below, so a missing collection or container leaves an
    // empty list and not the options of an earlier setup.
    for (const engine::Ref<engine::SceneObject>& old : m_backgroundOptions)
        if (old) engine::Destroy(old);
    m_backgroundOptions.clear();
    if (!options || !m_sceneOptionsContainer) return;
    for (const engine::Ref<engine::SceneObject>& prefab : options->bgPrefabs) {
        // Empty prefabs are skipped, so m_backgroundIndex counts the spawned options, not the
        // entries of the collection.
        if (!prefab) continue;
        engine::SceneObject& option = engine::Clone(*prefab, *m_sceneOptionsContainer);
        // On the selection screen an option appears without its extra objects; for a
        // BackgroundScene this also keeps it from being dragged.
        if (const auto background = option.GetComponent<Background>()) background->EnableExtraneousObjects(false);
        m_backgroundOptions.push_back(option);
    }
    const int count = static_cast<int>(m_backgroundOptions.size());
    // The index is kept from setup to setup, so after a step back the child sees the option that
    // was chosen before.
    for (int i = 0; i < count; ++i) m_backgroundOptions[static_cast<std::size_t>(i)]->SetActive(i == m_backgroundIndex);
    // With one option or none there is nothing to page through, and the arrows stay as the caller
    // left them.
    if (count <= 1) return;
    // Of three options, index 0 shows only the right arrow, index 1 both and index 2 only the
    // left.
    const OptionArrows arrows = OptionArrows::For(m_backgroundIndex, count);
    SetShown(m_btnLeftArrow, arrows.left);
    SetShown(m_btnRightArrow, arrows.right);
}

void MemeStateManager::GoNextMemeBackground() {
    // The size is cast to int before the subtraction: an empty list gives -1 and the call returns,
    // where the unsigned size would wrap to a huge number.
    if (m_backgroundIndex >= static_cast<int>(m_backgroundOptions.size()) - 1) return;
    ++m_backgroundIndex;
    // Moving right means there is now an option to the left. This comes before
    // UpdateBackgroundOption, which only hides arrows, at the ends of the list. With two options,
    // going from 0 to 1 shows the left arrow and then hides the right one.
    SetShown(m_btnLeftArrow, true);
    UpdateBackgroundOption(m_backgroundIndex - 1);
}

void MemeStateManager::GoPrevMemeBackground() {
    if (m_backgroundIndex <= 0) return;
    --m_backgroundIndex;
    SetShown(m_btnRightArrow, true);
    UpdateBackgroundOption(m_backgroundIndex + 1);
}

void MemeStateManager::UpdateBackgroundOption(int lastIndex) {
    // An index outside the list gives an empty reference, which SetShown ignores, so any lastIndex
    // may be passed.
    const auto at = [this](int index) -> engine::Ref<engine::SceneObject> {
        return index >= 0 && index < static_cast<int>(m_backgroundOptions.size())
                   ? m_backgroundOptions[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    SetShown(at(lastIndex), false);
    SetShown(at(m_backgroundIndex), true);
    if (m_backgroundIndex == 0) SetShown(m_btnLeftArrow, false);
    if (m_backgroundIndex == static_cast<int>(m_backgroundOptions.size()) - 1) SetShown(m_btnRightArrow, false);
}

void MemeStateManager::ChooseBackgroundOption() {
    if (m_backgroundIndex < 0 || m_backgroundIndex >= static_cast<int>(m_backgroundOptions.size())) return;
    const engine::Ref<engine::SceneObject> option = m_backgroundOptions[static_cast<std::size_t>(m_backgroundIndex)];
    if (!option || !m_chosenOptionContainer) return;
    // The chosen background is a copy in another container, so Back can destroy it without
    // touching the option it came from.
    engine::SceneObject& copy = engine::Clone(*option, *m_chosenOptionContainer);
    copy.SetActive(true);
    m_chosenObject = copy;
    // Set before NextDecorationPhase at the end, which stops the effects through this reference.
    m_memeSceneRef = BackgroundComponent(copy);
    if (ISceneBackground* background = BackgroundOf(m_memeSceneRef)) {
        background->EnableExtraneousObjects(true);
        // The sparkle started here is stopped again by NextDecorationPhase within this same call.
        // What remains is the spots' idle clock, so the hint first appears after the idle timeout.
        background->TriggerVFXAndAssignReference();
    }
    if (IsMakeAScene()) {
        if (copy.GetComponent<BackgroundScene>() && m_tutorialController)
            m_tutorialController->PlayTutorial(SelfieTutorial::MAKEASCENE_BG_DRAG);
    } else if (const auto meme = copy.GetComponent<MemeScene>()) {
        PointAtTheFirstFace(*meme);
        if (m_tutorialController) m_tutorialController->PlayTutorial(SelfieTutorial::MAKEAMEME_CHANGE_FACE1);
    } else {
        // Only logged: the copy stays and the step still advances.
        Debug::LogError("Failed Cast to MemeScene m_memeSceneRef");
    }
    NextDecorationPhase();
}

void MemeStateManager::PointAtTheFirstFace(const MemeScene& meme) {
    if (meme.FaceSpots().empty() || !meme.FaceSpots().front() || !m_pointerFinger || !m_canvasRect) return;
    // The placeholder image is the target, since it is what a spot shows before the first tap.
    const engine::Ref<engine::Image> face = meme.FaceSpots().front()->DefaultFaceImage();
    if (!face) return;
    // The position passes through two cameras: the background camera takes the face from the world
    // to the screen, and the other camera takes that point into the canvas, where the pointer is
    // placed. If the second conversion fails the pointer stays where it was.
    const engine::Vec2 screen = engine::ScreenSpace::FromWorld(face->transform().position(), m_backgroundCamera);
    if (const auto local = engine::ScreenSpace::ToLocal(m_canvasRect->transform(), screen, m_cameraToUseForPosition))
        m_pointerFinger->transform().SetLocalPosition({local->x, local->y, 0});
}

// The step goes up by its number, for example from FACE_CHOICE (1) to DECORATION (2), so the order
// of the enum is the order of the flow.
void MemeStateManager::NextDecorationPhase() {
    m_currentMemeState = static_cast<MemeDecorationState>(static_cast<int>(m_currentMemeState) + 1);
    Debug::Log("Current Meme State = " + std::string(NameOf(m_currentMemeState)));
    // Each step forward silences the sparkle hints; before a background is chosen there is nothing
    // to stop.
    if (ISceneBackground* background = BackgroundOf(m_memeSceneRef)) background->ForceStopAllVFX();
    ShowCurrentObjectGroup();
}

// Sets the step alone: unlike NextDecorationPhase it neither stops the effects nor refreshes the
// buttons.
void MemeStateManager::GoToReview() { m_currentMemeState = MemeDecorationState::REVIEW; }

void MemeStateManager::Back() {
    // From the review and from decorating only the step changes and the chosen background stays
    // with its faces. In the first step the call has no effect.
    if (m_currentMemeState != MemeDecorationState::FACE_CHOICE) {
        m_currentMemeState = StepBack(m_currentMemeState);
        return;
    }
    if (m_chosenObject) engine::Destroy(m_chosenObject);
    // Both references are dropped along with the object, so chosen() reports nothing and later
    // calls do not reach into the destroyed copy.
    m_chosenObject = nullptr;
    m_memeSceneRef = nullptr;
    m_currentMemeState = MemeDecorationState::BACKGROUND;
    HideArrowsAndConfirmFace();
    ShowCurrentObjectGroup();
    SetupOptions(IsMakeAScene());
}

}  // namespace Selfie
