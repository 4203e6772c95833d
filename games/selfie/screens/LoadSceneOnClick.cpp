/*
 * Passes the scene name in its data to the app's loading flow when the button on the same object
 * is clicked. The button is looked up once at creation, and enabling and disabling add and remove
 * the same listener.
 */
#include "games/selfie/screens/LoadSceneOnClick.h"

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Selfie {

void LoadSceneOnClick::Describe(engine::Type<LoadSceneOnClick>& type) {
    type.Field("m_sceneToLoad", &LoadSceneOnClick::m_sceneToLoad)
        .Field("m_loadSceneMode", &LoadSceneOnClick::m_loadSceneMode)
        .Field("m_isAsync", &LoadSceneOnClick::m_isAsync);
}

void LoadSceneOnClick::OnCreate() { m_button = GetComponent<engine::Button>(); }

// Without a button, enabling and disabling both do nothing.
void LoadSceneOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &LoadSceneOnClick::OnClick);
}

void LoadSceneOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &LoadSceneOnClick::OnClick);
}

void LoadSceneOnClick::OnClick() { Quillstep::LoadNextScene(Quillstep::App::Of("ARSelfieApp"), m_sceneToLoad); }

}  // namespace Selfie
