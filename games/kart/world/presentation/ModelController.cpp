/*
 * Picks a kart's renderers once, at construction, and afterwards only switches them on and off or
 * changes their materials. The lists for body, alternative body and driver are indexed by the same
 * slots, and the current slot indices say which entry may be visible. Update moves those indices
 * with the camera distance, and SetSuperCharge relies on them to show the right body. Paint goes
 * through MaterialSwapper and is applied to hidden slots as well, so a later change of detail
 * shows the same look.
 */
#include "games/kart/world/presentation/ModelController.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/world/presentation/MaterialSwapper.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr std::string_view kNormal = "CarNormal", kSuperCharge = "CarSuperCharge", kCharacter = "CharacterLOD";
constexpr int kBaseSeries = 0, kTopLevel = 3;
constexpr std::string_view kSkyhop = "Skyhop", kWispel = "Wispel";

// The lists can hold null for a mesh the model lacks, so switching one is a no-op, and Enabled
// reports it as not shown.
void Enable(const engine::Ref<engine::Renderer>& renderer, bool enabled) {
    if (renderer) renderer->SetEnabled(enabled);
}

bool Enabled(const engine::Ref<engine::Renderer>& renderer) { return renderer && renderer->enabled(); }

}  // namespace

ModelController::ModelController(Vehicle& vehicle, int level) : vehicle(vehicle), level(level) {
    engine::SceneObject& root = *vehicle.sceneObject;
    // Must be known before InitializeModels, which reads it to decide whether it may turn meshes
    // on. That method also reads the kart's data, series, isPlayer and scene object, so the kart
    // has to set these before it constructs the controller.
    isStatic = Pavo::Common::FindChild(root.transform(), "staticModel") != nullptr;
    InitializeModels();
    const auto animatorOf = [&](std::string_view name) -> engine::Ref<engine::Animator> {
        const auto part = Pavo::Common::FindChild(root.transform(), name);
        return part ? part->object().GetComponent<engine::Animator>() : nullptr;
    };
    if (const auto ray = Pavo::Common::FindChild(root.transform(), "ShrinkRay")) ShrinkRayTransform = ray;
    shrinkRayAnimator = animatorOf("ShrinkRay");
    keytarAnimator = animatorOf("Keytar");
}

engine::Ref<engine::Renderer> ModelController::Optional(std::string_view name) const {
    const auto part = Pavo::Common::FindChild(vehicle.sceneObject->transform(), name);
    return part ? part->object().GetComponent<engine::Renderer>() : nullptr;
}

// Builds names such as "CarNormalLOD1" from "CarNormal" and 1, and asserts that the renderer
// exists. Used for the base body, while the driver and the alternative body go through Optional.
engine::Ref<engine::Renderer> ModelController::Required(std::string_view family, int lod) const {
    engine::Ref<engine::Renderer> renderer = Optional(fmt::format("{}LOD{}", family, lod));
    Pavo::SApplication::Assert(static_cast<bool>(renderer),
                               fmt::format("Couldnt find car LOD{} in {}", lod, vehicle.Data().vehicleId));
    return renderer;
}

// The child's kart draws the LOD0 meshes; a computer's the LOD1 ones near the camera and the LOD2 ones further off.
void ModelController::InitializeModels() {
    const bool player = vehicle.isPlayer;
    // A slot is not a LOD number: slot 0 is LOD0 for the child's kart but LOD1 for a computer's,
    // whose slot 1 is LOD2. Missing meshes are still pushed as null to keep this mapping.
    const std::vector<int> lods = player ? std::vector{0} : std::vector{1, 2};
    for (const int lod : lods) character.push_back(Optional(fmt::format("{}{}", kCharacter, lod)));
    if (!player && !isStatic) {
        Enable(Optional(fmt::format("{}0", kCharacter)), false);
        Enable(character.front(), true);
    }

    const std::string_view id = vehicle.Data().vehicleId;
    // The super-charged body is the everyday one only at level 3, outside series 0 and not for
    // "Skyhop". Level 2 in series 1 keeps the normal body; level 3 in series 1 takes the other.
    const bool normalIsBase = level < kTopLevel || vehicle.series == kBaseSeries || id == kSkyhop;
    const std::string_view base = normalIsBase ? kNormal : kSuperCharge;
    const std::string_view other = normalIsBase ? kSuperCharge : kNormal;
    for (const int lod : lods) baseModel.push_back(Required(base, lod));
    // Has to come before the next line: for the child's kart with a normal base this is the same
    // renderer as baseModel.front(), and the reverse order would hide it.
    Enable(Optional("CarNormalLOD0"), false);
    if (!isStatic) Enable(baseModel.front(), true);

    // Series 0 has a second body at every level, other racers only at level 3. For series 1 at
    // level 2 the list stays empty, and SetSuperCharge then swaps materials on the base body.
    if (vehicle.series == kBaseSeries || (level == kTopLevel && id != kSkyhop)) {
        for (const int lod : lods) extraModel.push_back(Optional(fmt::format("{}LOD{}", other, lod)));
    }
    const auto paint = [&](const std::vector<engine::Ref<engine::Renderer>>& renderers, bool superCharge) {
        for (const auto& renderer : renderers) {
            if (renderer) MaterialSwapper::SwapInModel(*renderer, id, level, superCharge, "");
        }
    };
    // At level 0 the body keeps the materials it came with. When the super-charged body is the
    // base, the normal one is what shows during a super charge, so it gets the "_Supercharge"
    // paint up front.
    if (normalIsBase && level >= 1) paint(baseModel, false);
    if (!normalIsBase) paint(extraModel, true);
}

void ModelController::Update() {
    const auto race = RailsGame::instance();
    const auto camera = race ? race->Camera() : nullptr;
    if (!vehicle.isPlayer && !isStatic && camera) {
        // The engine's level-of-detail bias keeps the finer models further off.
        const float d = (vehicle.sceneObject->transform().position() - camera->transform().position()).Length() /
                        engine::Quality::Current().lodBias;
        // Both comparisons are strict, so at exactly 20 the current slot stays. Car and driver
        // switch separately: at 25 the car is on its coarser mesh while the driver still has the
        // finer one.
        if (d > DISTANCE_FOR_CAR_LOD2 && currentCarLodIndex == 0) {
            UpdateCarLOD(1);
        } else if (d < DISTANCE_FOR_CAR_LOD2 && currentCarLodIndex == 1) {
            UpdateCarLOD(0);
        }
        if (d > DISTANCE_FOR_CHAR_LOD2 && currentCharLodIndex == 0) {
            UpdateCharLOD(1);
        } else if (d < DISTANCE_FOR_CHAR_LOD2 && currentCharLodIndex == 1) {
            UpdateCharLOD(0);
        }
    }
    // Outside the camera check, so the props also follow the held power-up on the child's kart and
    // while there is no camera.
    const Powerup held = vehicle.Powerups().CurrentPowerup();
    if (shrinkRayAnimator) shrinkRayAnimator->SetBool("Active", held == Powerup::ShrinkRay);
    if (keytarAnimator) keytarAnimator->SetBool("Active", held == Powerup::Keytar);
}

// The new slot shows what the old one showed, so a hidden body stays hidden.
void ModelController::UpdateCarLOD(int newLod) {
    const auto hand = [&](std::vector<engine::Ref<engine::Renderer>>& slots) {
        if (slots.empty()) return;
        // The old slot's state is read before it is switched off. newLod must differ from the
        // current index, or the second call would hide the mesh just shown; Update ensures this by
        // testing the index.
        Enable(slots.at(static_cast<std::size_t>(newLod)),
               Enabled(slots.at(static_cast<std::size_t>(currentCarLodIndex))));
        Enable(slots.at(static_cast<std::size_t>(currentCarLodIndex)), false);
    };
    hand(baseModel);
    hand(extraModel);
    // Set after both lists are handed over, since each reads the old index.
    currentCarLodIndex = newLod;
}

void ModelController::UpdateCharLOD(int newLod) {
    const auto now = static_cast<std::size_t>(currentCharLodIndex), next = static_cast<std::size_t>(newLod);
    Enable(character.at(next), Enabled(character.at(now)));
    Enable(character.at(now), false);
    currentCharLodIndex = newLod;
}

void ModelController::SetSuperCharge(bool active) {
    if (!extraModel.empty()) {
        // Shows one body in the current slot and hides everything else. The state is set outright
        // rather than toggled, so repeating a call changes nothing here.
        for (std::size_t slot = 0; slot < baseModel.size(); ++slot) {
            const bool current = static_cast<int>(slot) == currentCarLodIndex;
            Enable(baseModel[slot], current && !active);
            if (slot < extraModel.size()) Enable(extraModel[slot], current && active);
        }
    } else {
        // Without a second body the super charge is a change of paint. Hidden slots are painted
        // too, since the distance may bring them into view while it lasts.
        for (const auto& renderer : baseModel) {
            if (renderer) MaterialSwapper::SwapInModel(*renderer, vehicle.Data().vehicleId, level, active, "");
        }
    }
    if (vehicle.Data().vehicleId == kWispel) SetActiveFire(active);
}

// Shows one of the two fires and hides the other; either may be missing from the model.
void ModelController::SetActiveFire(bool super) {
    if (!vehicle.mainModel) return;
    if (const auto fire = Pavo::Common::FindChild(vehicle.mainModel->transform(), "SuperFire")) {
        fire->object().SetActive(super);
    }
    if (const auto fire = Pavo::Common::FindChild(vehicle.mainModel->transform(), "NormalFire")) {
        fire->object().SetActive(!super);
    }
}

void ModelController::SetGhostForm(bool active) {
    const std::string& id = vehicle.Data().vehicleId;
    if (!active) {
        // The stock materials must return before the level paint. A name like
        // "Car_Pip_GhostForm_Mat" has no level marker, so SwapName would give it back unchanged
        // and the ghost would stay.
        MaterialSwapper::RevertRacerMaterials(baseModel, character, id);
        for (const auto& renderer : baseModel) {
            if (renderer) MaterialSwapper::SwapInModel(*renderer, id, level, false, "");
        }
        return;
    }
    const std::string bundle = Pavo::AssetManager::GetVehicleBundle(Zipwick::BundleKinds::UI_KART, id);
    for (const auto& renderer : baseModel) {
        // For the id "Pip" the car gets "Car_Pip_GhostForm_Mat" and the driver
        // "Pip_GhostForm_Mat", both from that kart's menu bundle.
        if (renderer) MaterialSwapper::SwapInModelTotal(renderer->object(), "Car_" + id + "_GhostForm_Mat", bundle);
    }
    for (const auto& renderer : character) {
        if (renderer) MaterialSwapper::SwapInModelTotal(renderer->object(), id + "_GhostForm_Mat", bundle);
    }
}

}  // namespace Zipwick
