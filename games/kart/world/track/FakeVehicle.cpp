#include "games/kart/world/track/FakeVehicle.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

engine::Ref<engine::SceneObject> Named(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (child->object().name() == name) return child->object();
        if (auto found = Named(child->object(), name)) return found;
    }
    return nullptr;
}

}  // namespace

FakeVehicle::FakeVehicle(const TrackRails& rails, engine::SceneObject& sceneObject, float halfWidth, float frontLength,
                         float backLength, float distance, float horizontal, bool /*won*/)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0) {
    if (const auto character = Named(sceneObject, "charModel")) animator = character->GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger("Idle");
}

void FakeVehicle::Update(float deltaTime) {
    Distance(LapDist().Value() + SPEED * deltaTime);
    LocateSceneObject(true, true);
}

}  // namespace Zipwick
