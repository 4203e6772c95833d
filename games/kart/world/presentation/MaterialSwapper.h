#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace Zipwick {

/// Changes a racer's look by replacing its renderers' materials by name: the paint job of an upgrade level, the
/// super-charge paint, one material over the whole model (the ghost form, a locked racer), or back to the racer's
/// stock materials. A material is named base [infix] ["_Chrome"] ["_Lv" level | "_Supercharge"] "_Mat", and its
/// replacement is looked up by name in the racer's menu-kart bundle; a name that is not there leaves its slot alone.
///
///     MaterialSwapper::SwapInModel(renderer, "Pip", 2, /*superCharge*/ false, "");  // "Body_Lv0_Mat" ->
///     "Body_Lv2_Mat"
class MaterialSwapper {
public:
    static constexpr std::string_view LEVEL_SUFFIX = "_Lv", SUPERCHARGE_SUFFIX = "_Supercharge", MAT_SUFFIX = "_Mat",
                                      CHROME_SUFFIX = "_Chrome";

    /// The name that `matName` takes at `level`, supercharged or not, with `addPrefix` as its infix.
    static std::string SwapName(std::string_view matName, int level, bool superCharge, std::string_view addPrefix);
    static engine::Ref<engine::Material> GetSwapMaterial(std::string_view matName, std::string_view racerId, int level,
                                                         bool superCharge, std::string_view addPrefix);

    static void SwapInModel(engine::Renderer& renderer, std::string_view racerId, int level, bool superCharge,
                            std::string_view addPrefix);
    static void SwapInModel(engine::SceneObject& model, std::string_view racerId, int level, bool superCharge,
                            std::string_view addPrefix);
    /// The car body "CarNormalLOD0", and the driver "CharacterLOD0" when it has a renderer.
    static void SwapInRacer(engine::SceneObject& racer, std::string_view racerId, int level, bool superCharge,
                            std::string_view addPrefix);
    /// Every slot of the object's renderer becomes `material` of the common assets, or of `assetBundle`.
    static void SwapInModelTotal(engine::SceneObject& model, std::string_view material);
    static void SwapInModelTotal(engine::SceneObject& model, std::string_view material, std::string_view assetBundle);
    static void SwapInRacerTotal(engine::SceneObject& racer, std::string_view material);
    /// The stock materials of the racer's menu model "ui_<vehicle id>".
    static void RevertRacerMaterials(engine::SceneObject& racer, std::string_view racerId);
    static void RevertRacerMaterials(const std::vector<engine::Ref<engine::Renderer>>& carRenderers,
                                     const std::vector<engine::Ref<engine::Renderer>>& charRenderers,
                                     std::string_view racerId);
};

}  // namespace Zipwick
