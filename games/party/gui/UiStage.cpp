/*
 * Puts 3D models and particles into the interface: it points the framework's canvas at the shared
 * UI camera, copies loaded templates under interface objects and starts their particles or
 * animation. Attach and Detach work on the camera and light kept in the shared game state, so they
 * act for the whole interface and not for one screen. The creating calls return null when the
 * template cannot be loaded, and the replaying ones accept null.
 */
#include "games/party/gui/UiStage.h"

#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/Global.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace QEL::Gui {
namespace {

// Degrees about the vertical axis: half a turn.
constexpr float kFacePlayer = 180;

engine::Ref<engine::Canvas> FrameworkCanvas() {
    const engine::Ref<engine::SceneObject> stage = engine::SceneObject::Find("KORVANE_PAVO");
    return stage ? stage->GetComponent<engine::Canvas>() : nullptr;
}

}  // namespace

engine::Ref<engine::Camera> UiStage::FindCamera(std::string_view objectName) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(objectName);
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

void UiStage::Attach(bool light) {
    GlobalState& global = Global::Shared();
    // Without a UI camera the canvas is left alone, but the light can still go on.
    if (global.uiCamera) {
        global.uiCamera->SetEnabled(true);
        if (const engine::Ref<engine::Canvas> canvas = FrameworkCanvas()) canvas->SetWorldCamera(global.uiCamera);
    }
    if (light && global.uiLight) global.uiLight->SetActive(true);
}

void UiStage::Detach() {
    const engine::Ref<engine::Canvas> canvas = FrameworkCanvas();
    // With no canvas the UI camera keeps its state too.
    if (!canvas) return;
    canvas->SetWorldCamera(nullptr);
    if (Global::Shared().uiCamera) Global::Shared().uiCamera->SetEnabled(false);
}

engine::Ref<engine::SceneObject> UiStage::PlayEffect(Pavo::AssetType type, const std::string& name,
                                                     engine::SceneObject& parent, engine::Vec3 local) {
    // The particles have already been started when the copy is moved; the given position replaces
    // the template's own, while rotation and scale stay.
    const engine::Ref<engine::SceneObject> effect = PlayEffectInPlace(type, name, parent);
    if (effect) effect->transform().SetLocalPosition(local);
    return effect;
}

engine::Ref<engine::SceneObject> UiStage::PlayEffectInPlace(Pavo::AssetType type, const std::string& name,
                                                            engine::SceneObject& parent) {
    const engine::Ref<engine::SceneObject> prefab = Pavo::AssetManager::Load<engine::SceneObject>(type, name);
    if (!prefab) return nullptr;
    engine::SceneObject& effect = engine::Clone(*prefab);
    // Keep::Local leaves the template's local pose as it is, now read relative to the parent.
    effect.transform().SetParent(parent.transform(), engine::Keep::Local);
    Replay(&effect);
    return effect;
}

void UiStage::Replay(engine::SceneObject* effect) {
    if (!effect) return;
    for (const engine::Ref<engine::ParticleSystem>& particles :
         effect->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play();
}

engine::Ref<engine::SceneObject> UiStage::CreateModel(int characterId, engine::SceneObject& parent, engine::Vec3 local,
                                                      float scale, std::string_view state, float speed) {
    const engine::Ref<engine::SceneObject> prefab = GameBundles::LoadCharacter<engine::SceneObject>(
        Global::GetPrefabStr(characterId), Global::GetCharName(characterId));
    if (!prefab) return nullptr;
    engine::SceneObject& model = engine::Clone(*prefab);
    model.transform().SetParent(parent.transform(), engine::Keep::Local);
    // Depth only orders a model among the interface's layers; the canvas draws it flat at its own depth.
    model.transform().SetLocalPosition({local.x, local.y, 0});
    model.transform().SetLocalScale(engine::Vec3{scale, scale, scale});
    model.transform().SetLocalEulerAngles({0, kFacePlayer, 0});
    PlayState(&model, state, speed);
    return model;
}

void UiStage::PlayState(engine::SceneObject* model, std::string_view state, float speed) {
    if (!model) return;
    // A model without an animator stays in the pose it was copied with.
    if (const engine::Ref<engine::Animator> animator = model->GetComponentInChildren<engine::Animator>()) {
        // The speed is set on the animator as a whole, not only for this state.
        animator->speed = speed;
        animator->Play(state);
    }
}

void UiStage::DestroyModel(engine::Ref<engine::SceneObject>& model) {
    // At once: one destroyed as the frame ends is still drawn in it, under the model that takes its place.
    engine::DestroyNow(model);
    // The caller's own reference is cleared, so it does not go on pointing at the destroyed model.
    model = nullptr;
}

}  // namespace QEL::Gui
