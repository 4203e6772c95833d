#pragma once

#include <string>
#include <vector>

#include "frameworks/selfievariables/BackButton.h"
#include "games/selfie/meme/MemeOptions.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Selfie {

class TutorialController_AccessoryCrafting;

/// The steps of the meme and the scene modes. The numbers are fixed: scene data compares them.
enum class MemeDecorationState : std::int32_t { BACKGROUND, FACE_CHOICE, DECORATION, REVIEW };

std::string_view NameOf(MemeDecorationState state);
/// Where the back button leads from a step; the first step stays where it is.
MemeDecorationState StepBack(MemeDecorationState state);

/// Which option arrows show, for the option shown among `count`.
struct OptionArrows {
    bool left, right;
    static OptionArrows For(int index, int count) { return {index > 0, index < count - 1}; }
};

/// The meme and the scene modes of the photo scene, step by step: choose a background of the brand, then the faces
/// (in the meme mode), decorate, and look it over before saving. The buttons call the step operations; the back
/// button steps back.
///
///     BACKGROUND --choose--> FACE_CHOICE --next--> DECORATION --next or review--> REVIEW
///         ^------ back ---------'   ^---- back ------'   ^------- back --------------'
class MemeStateManager final : public engine::Component, public Variables::MemeFlow {
public:
    static void Describe(engine::Type<MemeStateManager>& type);

    static bool IsMakeAScene();

    void ResetDecorationPhase();
    void Back() override;
    void ShowCurrentObjectGroup();
    void SetupBackgroundSceneOptions();
    void SetupMemeSceneOptions();
    void GoPrevMemeBackground();
    void GoNextMemeBackground();
    void UpdateBackgroundOption(int lastIndex);
    void ChooseBackgroundOption();
    /// Not bounded: a call in the review would leave every step; the buttons do not offer it there.
    void NextDecorationPhase();
    void GoToReview();

    MemeDecorationState state() const { return m_currentMemeState; }
    int backgroundIndex() const { return m_backgroundIndex; }
    const std::vector<engine::Ref<engine::SceneObject>>& options() const { return m_backgroundOptions; }
    /// The chosen background's object; absent before the choice.
    engine::Ref<engine::SceneObject> chosen() const { return m_chosenObject; }

    engine::Ref<engine::SceneObject> m_btnMemeNextState;
    engine::Ref<engine::SceneObject> m_btnPhotoNextState;
    engine::Ref<engine::SceneObject> m_btnConfirmPhoto;
    engine::Ref<engine::SceneObject> m_btnConfirmFace;
    engine::Ref<engine::SceneObject> m_btnLeftArrow, m_btnRightArrow;
    engine::Ref<TutorialController_AccessoryCrafting> m_tutorialController;
    engine::Ref<engine::Transform> m_sceneOptionsContainer;
    engine::Ref<engine::Transform> m_chosenOptionContainer;
    engine::Ref<engine::SceneObject> m_sceneOptionPrefab;
    engine::Ref<engine::SceneObject> m_decorBackground;
    engine::Ref<engine::SceneObject> m_decorPhrases, m_decorFeatures, m_decorStickers;
    engine::Ref<engine::RectTransform> m_pointerFinger;
    engine::Ref<engine::Camera> m_cameraToUseForPosition;
    engine::Ref<engine::Toggle> m_toggleCharactersOnMakeAScene;
    engine::Ref<engine::Toggle> m_toggleFeaturesOffMakeAScene;
    engine::Ref<engine::Camera> m_backgroundCamera;
    engine::Ref<engine::RectTransform> m_canvasRect;
    std::string m_makeASceneChooseBackgroundText;
    std::string m_makeAMemeChoosePictureText;
    engine::Ref<engine::Text> m_promptForSelection;

private:
    void OnCreate() override;
    void ReportMissingLinks() const;
    void HideArrowsAndConfirmFace();
    void SetupOptions(bool scene);
    template <class Background>
    void SpawnSceneOptionsFromBrand(const MemeOptionCollection* options);
    void PointAtTheFirstFace(const class MemeScene& meme);
    void SetPrompt(const std::string& text);

    std::vector<engine::Ref<engine::SceneObject>> m_backgroundOptions;
    int m_backgroundIndex = 0;
    MemeDecorationState m_currentMemeState = MemeDecorationState::BACKGROUND;
    engine::Ref<engine::Component> m_memeSceneRef;  ///< The chosen background's `ISceneBackground`.
    engine::Ref<engine::SceneObject> m_chosenObject;
};

}  // namespace Selfie
