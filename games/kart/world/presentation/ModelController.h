#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Renderer;
class Transform;
}  // namespace engine

namespace Zipwick {

class Vehicle;

/// Chooses which of a racer model's car and driver meshes are drawn: for a computer's kart the level of detail by
/// its distance from the race camera, the normal or the super-charged body, the upgrade level's paint job, the
/// ghost form's materials, and the shrink ray and keytar props that move while their power-up is held.
///
///     ModelController models(kart, upgrades.Level());  // by the kart's constructor
///     models.Update();                                  // each frame while the kart moves
///     models.SetSuperCharge(true);                      // by the super charge's effect
///
/// The kart owns it. The model must carry "CarNormalLOD0" to "CarNormalLOD2", "CarSuperChargeLOD0" to
/// "CarSuperChargeLOD2" and "CharacterLOD0" to "CharacterLOD2", each with a renderer; a model with a
/// "staticModel" keeps whatever it shows. The child's kart has one slot of meshes (the LOD0s), a computer's two.
class ModelController {
public:
    static constexpr float DISTANCE_FOR_CAR_LOD2 = 20, DISTANCE_FOR_CHAR_LOD2 = 30;

    ModelController(Vehicle& vehicle, int level);

    void Update();
    void SetSuperCharge(bool active);
    void SetGhostForm(bool active);

    /// Where the shrink ray's effect is made; absent without a "ShrinkRay".
    engine::Ref<engine::Transform> ShrinkRayTransform;

    int CarLod() const { return currentCarLodIndex; }
    int CharLod() const { return currentCharLodIndex; }
    const std::vector<engine::Ref<engine::Renderer>>& BaseModel() const { return baseModel; }
    const std::vector<engine::Ref<engine::Renderer>>& ExtraModel() const { return extraModel; }
    const std::vector<engine::Ref<engine::Renderer>>& Character() const { return character; }

private:
    void InitializeModels();
    engine::Ref<engine::Renderer> Required(std::string_view family, int lod) const;
    engine::Ref<engine::Renderer> Optional(std::string_view name) const;
    void UpdateCarLOD(int newLod);
    void UpdateCharLOD(int newLod);
    void SetActiveFire(bool super);

    Vehicle& vehicle;  ///< Owns the controller.
    std::vector<engine::Ref<engine::Renderer>> baseModel;
    std::vector<engine::Ref<engine::Renderer>> extraModel;  ///< Empty when the racer swaps materials instead.
    std::vector<engine::Ref<engine::Renderer>> character;
    int level;
    int currentCarLodIndex = 0, currentCharLodIndex = 0;
    engine::Ref<engine::Animator> shrinkRayAnimator, keytarAnimator;
    bool isStatic = false;
};

}  // namespace Zipwick
