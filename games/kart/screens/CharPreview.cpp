/*
 * Builds and steps one racer's mirrored picture on a world canvas and keeps its lock look in step
 * with the save. The constructor reads the lock state, hangs the animation on the canvas and finds
 * the image; RefreshState repeats the reading, and both end in ApplyLock.
 */
#include "games/kart/screens/CharPreview.h"

#include <fmt/format.h>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/save/SaveManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Zipwick {
namespace {

constexpr const char* kLockMaterial = "Select_Char_2D_Lock";

// A missing save or a racer without a record counts as not locked.
bool ShownLocked(const DataVehicle& data) {
    const auto save = SaveManager::instance();
    const RacerState* state = save ? save->GetRacerState(data.vehicleId) : nullptr;
    return state &&
           (state->currState == DataVehicle::State::Locked || state->currState == DataVehicle::State::ComingSoon);
}

}  // namespace

CharPreview::CharPreview(engine::SceneObject& go, const DataVehicle& data, engine::Camera& cam)
    : root(go), canvas(go.GetComponentInChildren<engine::Canvas>()), locked(ShownLocked(data)) {
    if (canvas) canvas->SetWorldCamera(cam);
    clip = engine::MakeOwned<Pavo::SAnimation>(fmt::format("gui_screens_char_render_{:02}", data.guiId));
    clip->SetScale(kScale);
    // Has to follow SetScale, whose result it negates.
    clip->SetScaleX(-clip->scaleX());  // seen from behind: see CanvasCarouselElement
    // The image is looked up before ApplyLock, which does nothing without it.
    if (const auto picture = clip->gameObject()) img = picture->GetComponentInChildren<engine::Image>();
    if (const auto picture = clip->gameObject(); picture && canvas) {
        clip->SetParent(canvas->object(), false);
        // Drawn by the carousel's camera, which sees the canvas's layer only.
        Pavo::Common::SetLayerRecursively(*picture, canvas->object().layer());
    }
    ApplyLock();
}

void CharPreview::Update(float dt) {
    if (clip) clip->Update(dt);
}

void CharPreview::RefreshState(const DataVehicle& data) {
    locked = ShownLocked(data);
    ApplyLock();
}

// Works from the stored `locked`, so that flag must be set first; a null material takes the lock
// look off.
void CharPreview::ApplyLock() {
    if (!img) return;
    img->material =
        locked ? Pavo::AssetManager::Load<engine::Material>(Pavo::AssetType::COMMON, kLockMaterial) : nullptr;
}

}  // namespace Zipwick
