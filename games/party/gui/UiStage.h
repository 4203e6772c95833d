#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Pavo {
class AssetType;
}

namespace QEL::Gui {

/// The screens' stage for 3D things in the interface: character models and particles drawn with the UI through the
/// UI camera on the framework's canvas "KORVANE_PAVO", lit by the UI light.
struct UiStage {
    static engine::Ref<engine::Camera> FindCamera(std::string_view objectName);
    /// The UI camera draws the framework's canvas; with `light`, the UI light is on.
    static void Attach(bool light = false);
    /// The framework's canvas goes back to its own camera, and the UI camera is off.
    static void Detach();

    /// A copy of an effect template under `parent`, playing with its children; absent when there is no such template.
    static engine::Ref<engine::SceneObject> PlayEffect(Pavo::AssetType type, const std::string& name,
                                                       engine::SceneObject& parent, engine::Vec3 local);
    /// The same, standing under `parent` where the template's own local pose puts it.
    static engine::Ref<engine::SceneObject> PlayEffectInPlace(Pavo::AssetType type, const std::string& name,
                                                              engine::SceneObject& parent);
    /// A character's interface model under `parent`, turned to face the player and playing `state`; absent when the
    /// character's bundle is not loaded.
    static engine::Ref<engine::SceneObject> CreateModel(int characterId, engine::SceneObject& parent,
                                                        engine::Vec3 local, float scale, std::string_view state,
                                                        float speed = 1);
    /// Plays an effect's particles again, its children's too.
    static void Replay(engine::SceneObject* effect);
    static void PlayState(engine::SceneObject* model, std::string_view state, float speed = 1);
    static void DestroyModel(engine::Ref<engine::SceneObject>& model);
};

}  // namespace QEL::Gui
