/*
 * Works out a replacement material's name from the name a slot holds now, loads that material and
 * puts it in the slot. The level and super-charge swaps do this slot by slot through SwapName and
 * GetSwapMaterial, so their result depends on what the renderer wears when they are called. The
 * total swaps give all slots one material, which loses the per-slot names; RevertRacerMaterials
 * brings them back by copying whole lists from the menu model. Nothing is remembered between
 * calls, and a part or material that can't be found leaves the renderer as it was.
 */
#include "games/kart/world/presentation/MaterialSwapper.h"

#include <algorithm>
#include <array>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/data/Settings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Pavo::AssetType;

constexpr std::string_view kCarBody = "CarNormalLOD0", kDriver = "CharacterLOD0";

// The search restarts at the front after each cut, so a match formed by joining the two sides goes
// too: "aabb" without "ab" becomes "ab", then "". An empty part has to return early, because it
// would be found at 0 forever while erasing nothing.
std::string WithoutEvery(std::string name, std::string_view part) {
    if (part.empty()) return name;
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part)) name.erase(at, part.size());
    return name;
}

engine::Ref<engine::Renderer> RendererOf(const engine::SceneObject& model) {
    return model.GetComponent<engine::Renderer>();
}

// Null both when the racer has no such child and when the child has no renderer, so callers need a
// single check.
engine::Ref<engine::Renderer> PartRenderer(const engine::SceneObject& racer, std::string_view part) {
    const auto found = Pavo::Common::FindChild(racer.transform(), part);
    return found ? RendererOf(found->object()) : nullptr;
}

// Keeps the number of slots, except that a renderer with none gets one, as the fill alone would
// leave it without the material.
void FillWith(engine::Renderer& renderer, const engine::Ref<engine::Material>& material) {
    std::ranges::fill(renderer.sharedMaterials, material);
    if (renderer.sharedMaterials.empty()) renderer.sharedMaterials.push_back(material);
}

/// The vehicle id of the racer's record; the racer's own id when the configuration does not know it.
std::string VehicleIdOf(std::string_view racerId) {
    const auto settings = Settings::instance();
    const DataVehicle* record = settings ? Settings::data().GetDataVehicle(std::string(racerId)) : nullptr;
    return record ? record->vehicleId : std::string(racerId);
}

}  // namespace

std::string MaterialSwapper::SwapName(std::string_view matName, int level, bool superCharge,
                                      std::string_view addPrefix) {
    // The infix goes first because it is added again at the end. Left in, "Body_X_Lv0_Mat" with
    // "_X" would have the base "Body_X" and come out as "Body_X_X_Lv2_Mat".
    const std::string name = WithoutEvery(std::string(matName), addPrefix);
    const auto has = [&](std::string_view marker) { return name.find(marker) != std::string::npos; };
    const std::array markers{LEVEL_SUFFIX, CHROME_SUFFIX, SUPERCHARGE_SUFFIX, MAT_SUFFIX};
    std::size_t baseEnd = name.size();
    // The base ends at the earliest marker, in whatever order they stand. A marker that is absent
    // gives npos, which is larger than any size and so never wins the min; a name without markers
    // is all base.
    for (const std::string_view marker : markers) baseEnd = std::min(baseEnd, name.find(marker));

    const std::string levelTail = std::string(LEVEL_SUFFIX) + std::to_string(level) + std::string(MAT_SUFFIX);
    std::string tail;
    if (has(LEVEL_SUFFIX) && has(CHROME_SUFFIX)) {
        // Chrome paint keeps its chrome and changes level alone, whatever superCharge says:
        // "Body_Chrome_Lv0_Mat" at level 2 becomes "Body_Chrome_Lv2_Mat".
        tail = std::string(CHROME_SUFFIX) + levelTail;
    } else if (has(LEVEL_SUFFIX)) {
        // At level 2, "Body_Lv0_Mat" becomes "Body_Lv2_Mat", or "Body_Supercharge_Mat" when
        // supercharged. The level is dropped from the latter name, so the way back needs it passed
        // in again.
        tail = superCharge ? std::string(SUPERCHARGE_SUFFIX) + std::string(MAT_SUFFIX) : levelTail;
    } else if (has(CHROME_SUFFIX)) {
        tail = std::string(CHROME_SUFFIX) + std::string(MAT_SUFFIX);
    } else if (has(SUPERCHARGE_SUFFIX)) {
        // The way back from the super charge: "Body_Supercharge_Mat" at level 2 gives
        // "Body_Lv2_Mat". The flag isn't consulted here.
        tail = levelTail;
    } else {
        // With no level in the name there is none to change: "Body_Mat" stays "Body_Mat" at any
        // level, with just the infix added.
        tail = MAT_SUFFIX;
    }
    return name.substr(0, baseEnd) + std::string(addPrefix) + tail;
}

engine::Ref<engine::Material> MaterialSwapper::GetSwapMaterial(std::string_view matName, std::string_view racerId,
                                                               int level, bool superCharge,
                                                               std::string_view addPrefix) {
    return Pavo::AssetManager::LoadVehicleAsset<engine::Material>(Zipwick::BundleKinds::UI_KART, racerId,
                                                                  SwapName(matName, level, superCharge, addPrefix));
}

void MaterialSwapper::SwapInModel(engine::Renderer& renderer, std::string_view racerId, int level, bool superCharge,
                                  std::string_view addPrefix) {
    std::vector<engine::Ref<engine::Material>> swapped = renderer.sharedMaterials;
    for (engine::Ref<engine::Material>& slot : swapped) {
        // An empty slot has no name to derive from and stays empty, which keeps the other
        // materials at their own indices.
        if (!slot) continue;
        if (auto replacement = GetSwapMaterial(slot->name(), racerId, level, superCharge, addPrefix)) {
            slot = replacement;
        }
    }
    renderer.sharedMaterials = std::move(swapped);
}

void MaterialSwapper::SwapInModel(engine::SceneObject& model, std::string_view racerId, int level, bool superCharge,
                                  std::string_view addPrefix) {
    if (const auto renderer = RendererOf(model)) SwapInModel(*renderer, racerId, level, superCharge, addPrefix);
}

void MaterialSwapper::SwapInRacer(engine::SceneObject& racer, std::string_view racerId, int level, bool superCharge,
                                  std::string_view addPrefix) {
    for (const std::string_view part : {kCarBody, kDriver}) {
        if (const auto renderer = PartRenderer(racer, part)) {
            SwapInModel(*renderer, racerId, level, superCharge, addPrefix);
        }
    }
}

void MaterialSwapper::SwapInModelTotal(engine::SceneObject& model, std::string_view material) {
    const auto renderer = RendererOf(model);
    // The renderer is changed only if both it and the material are found, so a wrong material name
    // can't blank the model.
    const auto found = Pavo::AssetManager::Load<engine::Material>(AssetType::COMMON, material);
    if (renderer && found) FillWith(*renderer, found);
}

void MaterialSwapper::SwapInModelTotal(engine::SceneObject& model, std::string_view material,
                                       std::string_view assetBundle) {
    const auto renderer = RendererOf(model);
    const auto found = Pavo::AssetManager::Load<engine::Material>(assetBundle, material);
    if (renderer && found) FillWith(*renderer, found);
}

void MaterialSwapper::SwapInRacerTotal(engine::SceneObject& racer, std::string_view material) {
    for (const std::string_view part : {kCarBody, kDriver}) {
        if (const auto found = Pavo::Common::FindChild(racer.transform(), part)) {
            SwapInModelTotal(found->object(), material);
        }
    }
}

void MaterialSwapper::RevertRacerMaterials(engine::SceneObject& racer, std::string_view racerId) {
    const auto car = PartRenderer(racer, kCarBody);
    const auto driver = PartRenderer(racer, kDriver);
    // A missing part becomes an empty list, which the other overload passes over while it still
    // restores the other part.
    RevertRacerMaterials(car ? std::vector{car} : std::vector<engine::Ref<engine::Renderer>>{},
                         driver ? std::vector{driver} : std::vector<engine::Ref<engine::Renderer>>{}, racerId);
}

void MaterialSwapper::RevertRacerMaterials(const std::vector<engine::Ref<engine::Renderer>>& carRenderers,
                                           const std::vector<engine::Ref<engine::Renderer>>& charRenderers,
                                           std::string_view racerId) {
    const std::string vehicleId = VehicleIdOf(racerId);
    // The menu model is only read here, as the source of the stock lists. Without it the method
    // returns before touching a renderer.
    const auto menuModel = Pavo::AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::UI_KART,
                                                                                     vehicleId, "ui_" + vehicleId);
    if (!menuModel) return;
    const auto stock = [&](std::string_view part, const std::vector<engine::Ref<engine::Renderer>>& renderers) {
        const auto source = PartRenderer(*menuModel, part);
        if (!source) return;
        for (const auto& renderer : renderers) {
            // The whole list is replaced, so the slot count becomes the source's too. The source
            // is the menu model's LOD0 part, whichever level of detail the target renderer draws.
            if (renderer) renderer->sharedMaterials = source->sharedMaterials;
        }
    };
    stock(kCarBody, carRenderers);
    stock(kDriver, charRenderers);
}

}  // namespace Zipwick
