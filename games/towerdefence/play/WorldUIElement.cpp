/*
 * Turns a canvas in the level with the camera each frame and switches its drawing on or off, and
 * plays a framework screen on such an element. WorldUIEffect runs the base step first, then
 * advances its screen. Once the screen finishes, the object is destroyed, and OnDestroy frees the
 * screen.
 */
#include "games/towerdefence/play/WorldUIElement.h"

#include "frameworks/pavo/app/SApplication.h"

#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void WorldUIElement::Describe(engine::Type<WorldUIElement>& type) {
    type.Field("lookAtCamera", &WorldUIElement::lookAtCamera);
}

void WorldUIElement::OnStart() { canvas = object().GetComponent<engine::Canvas>(); }

void WorldUIElement::OnUpdate() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    const engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    if (!camera) return;
    if (canvas) {
        // The camera was reached through the game, so the game needs no check of its own here.
        const engine::Ref<Tutorial> tutorial = game->tutorial();
        const bool judged =
            (!tutorial || tutorial->IsFinished()) && camera->CurrentMode() != CameraController::Mode::POINT;
        // An element that is not judged is switched on again each frame, so none stays hidden
        // after a zoom in.
        canvas->SetEnabled(!judged || world->IsWithinDrawableAngle(transform().position(), DRAWABLE_RANGE));
    }
    if (!lookAtCamera) return;
    const engine::Ref<engine::Camera> lens = camera->Component();
    // Copying the camera's direction, rather than facing its position, keeps the element parallel
    // to the screen even at the sides.
    const engine::Vec3 forward = lens ? lens->transform().forward() : camera->transform().forward();
    transform().SetRotation(engine::Quat::LookRotation(forward));
}

void WorldUIEffect::SetScreen(engine::Owned<Pavo::SScreen> shown) {
    screen = std::move(shown);
    Place();
}

void WorldUIEffect::Place() {
    if (!screen) return;
    // A screen stands half the layout's size away from its clip's origin, which goes on the element's place.
    screen->SetParent(object());
    screen->SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
}

void WorldUIEffect::OnStart() {
    WorldUIElement::OnStart();
    // Covers a screen that was set before the start.
    Place();
}

void WorldUIEffect::OnUpdate() {
    WorldUIElement::OnUpdate();
    if (!screen) return;
    // Real frame time, not the framework's clamped step.
    screen->Update(engine::Time::Delta() * 1000);
    if (screen->IsFinished()) engine::Destroy(object());
}

void WorldUIEffect::OnDestroy() {
    if (screen) screen->Free();
}

}  // namespace Kz9Tower
