/*
 * Carries settings and values held in variables over to the engine's screen, camera and scene
 * loader. The components share no state: each takes its value in an engine callback, a click or a
 * scene event and passes it on. SetAutoRotateTo alone also listens to its variable while it is
 * enabled. The picture's width and the loading screen come from the app through TheAppHooks, and
 * both hooks are tested before use, since either may be empty.
 */
#include "frameworks/variables/screen/ScreenComponents.h"

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"

namespace Variables {

template <engine::Orientation kOrientation>
void SetAutoRotateTo<kOrientation>::OnEnable() {
    // Applied by hand before listening, so that the screen is right at once and does not wait for
    // the first write.
    engine::Screen::SetAutoRotation(kOrientation, m_target.Variable()->Value());
    Listen(m_target, *this, &SetAutoRotateTo::OnValueChanged);
}

template <engine::Orientation kOrientation>
void SetAutoRotateTo<kOrientation>::OnDisable() {
    StopListening(m_target, *this, &SetAutoRotateTo::OnValueChanged);
}

template <engine::Orientation kOrientation>
void SetAutoRotateTo<kOrientation>::OnValueChanged(bool current, bool) {
    engine::Screen::SetAutoRotation(kOrientation, current);
}

// The member functions are defined in this source file, so an orientation links only if it is
// instantiated in this list; a new alias in the header needs a line here too.
template class SetAutoRotateTo<engine::Orientation::LandscapeLeft>;
template class SetAutoRotateTo<engine::Orientation::LandscapeRight>;
template class SetAutoRotateTo<engine::Orientation::Portrait>;
template class SetAutoRotateTo<engine::Orientation::PortraitUpsideDown>;

void SetScreenOrientationFromVariable::Describe(engine::Type<SetScreenOrientationFromVariable>& type) {
    type.Field("m_target", &SetScreenOrientationFromVariable::m_target);
}

void SetScreenOrientationFromVariable::OnEnable() { engine::Screen::SetOrientation(m_target.Value()); }

void SetFitterAspectRatio::Describe(engine::Type<SetFitterAspectRatio>& type) {
    type.Field("m_mode", &SetFitterAspectRatio::m_mode);
}

void SetFitterAspectRatio::OnCreate() { m_fitter = GetComponent<engine::AspectRatioFitter>(); }

void SetFitterAspectRatio::OnStart() {
    m_fitter->SetAspectMode(m_mode);
    // Both sides become floats before the division: 1080 by 1920 gives 0.5625, where whole numbers
    // would give 0.
    m_fitter->SetAspectRatio(static_cast<float>(engine::Screen::Width()) /
                             static_cast<float>(engine::Screen::Height()));
}

void SetScaleToScreenSize::Describe(engine::Type<SetScaleToScreenSize>& type) {
    type.Field("m_target", &SetScaleToScreenSize::m_target)
        .Field("widthOfFacePicture", &SetScaleToScreenSize::widthOfFacePicture);
}

void SetScaleToScreenSize::OnCreate() {
    const engine::Ref<engine::SceneObject> target = m_target.Value();
    if (!target) return;
    const auto facePictureWidth = TheAppHooks().faceModePictureWidth;
    // The app's width counts only if the flag is set and the hook is there; otherwise 0 stands for
    // no picture, and the screen's width is used. On a 1080 by 1920 screen, a hook that returns
    // 720 gives the scale (720, 1920, 1), and one that returns 0 gives (1080, 1920, 1).
    const int pictureWidth = widthOfFacePicture && facePictureWidth ? facePictureWidth() : 0;
    const int width = pictureWidth > 0 ? pictureWidth : engine::Screen::Width();
    target->transform().SetLocalScale({static_cast<float>(width), static_cast<float>(engine::Screen::Height()), 1});
}

void SetOrthographicSize::Describe(engine::Type<SetOrthographicSize>& type) {
    type.Field("m_camera", &SetOrthographicSize::m_camera);
}

// A height of 1920 gives 960, and so does 1921, since SizeFor halves whole numbers and drops the
// rest.
void SetOrthographicSize::OnCreate() { m_camera.Value()->orthographicSize = SizeFor(engine::Screen::Height()); }

void LoadSceneOnClick::Describe(engine::Type<LoadSceneOnClick>& type) {
    type.Field("m_sceneToLoad", &LoadSceneOnClick::m_sceneToLoad)
        .Field("m_loadSceneMode", &LoadSceneOnClick::m_loadSceneMode)
        .Field("m_isAsync", &LoadSceneOnClick::m_isAsync)
        .Field("throughTheLoadingScreen", &LoadSceneOnClick::throughTheLoadingScreen);
}

void LoadSceneOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

// A scene button without its button is a setup error, reported by the engine when it is enabled.
void LoadSceneOnClick::OnEnable() { m_button->onClick.Add(this, &LoadSceneOnClick::OnClick); }

void LoadSceneOnClick::OnDisable() {
    // Disabling must also work where no button was found, so the reference is tested first.
    if (m_button) m_button->onClick.Remove(this, &LoadSceneOnClick::OnClick);
}

void LoadSceneOnClick::OnClick() {
    if (throughTheLoadingScreen) {
        // Without the hook the click does nothing; it does not fall back to loading the scene
        // directly.
        if (const auto load = TheAppHooks().loadScene) load(m_sceneToLoad);
        return;
    }
    // Whatever is not Additive becomes Single, also a stored number outside the enum.
    const engine::LoadMode mode =
        m_loadSceneMode == LoadSceneMode::Additive ? engine::LoadMode::Additive : engine::LoadMode::Single;
    if (m_isAsync) {
        engine::Scenes::LoadAsync(m_sceneToLoad, mode);
    } else {
        engine::Scenes::Load(m_sceneToLoad, mode);
    }
}

void SceneChanger::Describe(engine::Type<SceneChanger>& type) {
    type.Method("LoadSceneSingle", &SceneChanger::LoadSceneSingle)
        .Method("LoadSceneAdditive", &SceneChanger::LoadSceneAdditive)
        .Method("LoadSceneSingleAsync", &SceneChanger::LoadSceneSingleAsync)
        .Method("LoadSceneAdditiveAsync", &SceneChanger::LoadSceneAdditiveAsync);
}

// No mode is passed here, so the loader's default decides; the two additive methods name theirs.
void SceneChanger::LoadSceneSingle(const std::string& scene) { engine::Scenes::Load(scene); }
void SceneChanger::LoadSceneAdditive(const std::string& scene) {
    engine::Scenes::Load(scene, engine::LoadMode::Additive);
}
void SceneChanger::LoadSceneSingleAsync(const std::string& scene) { engine::Scenes::LoadAsync(scene); }
void SceneChanger::LoadSceneAdditiveAsync(const std::string& scene) {
    engine::Scenes::LoadAsync(scene, engine::LoadMode::Additive);
}

void ExitApp::Describe(engine::Type<ExitApp>& type) { type.Method("TriggerExitApp", &ExitApp::TriggerExitApp); }

void ExitApp::TriggerExitApp() { engine::Application::Quit(); }

}  // namespace Variables
