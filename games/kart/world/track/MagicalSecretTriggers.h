#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/kart/world/track/Interactable.h"

namespace engine {
class Animator;
}

namespace Zipwick {

class Vehicle;

// A track's magical secret opens to the child's kart once it has a full set of magical tokens (the aura is ready):
// driving through these zones changes the scenery, pops up a pet, puts effects and coins around the kart and shows
// a pop-up at the secret's door. None reacts before the first lap has begun. Every contact is remembered until the
// kart leaves; the objects they act on belong to the track's scene, and any may be absent.

/// Shows the secret's pet beside the road once in a race, while the child's kart passes under the aura.
class TriggerSmirkle final : public Interactable {
public:
    enum class TypeOfPet { Smirkle = 0, UFO = 1 };
    static constexpr std::array<std::string_view, 2> charSound{"SMIRKLECAT", "UFO"};

    TriggerSmirkle(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                   float frontLength, float backLength, float distance, float horizontal, float vertical,
                   engine::Ref<engine::SceneObject> currentSmirkle, TypeOfPet currentValueTypePet);

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    engine::Ref<engine::SceneObject> smirkle;
    engine::Ref<engine::Animator> smirkleAnimator;
    bool alreadyActivated = false;
    TypeOfPet typePet;
    std::string currentSound;
};

/// Lights the disco spots on the child's kart while it drives through with the aura ready.
class TriggerDiscoSpotLight final : public Interactable {
public:
    using Interactable::Interactable;

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;
};

/// Puts copies of the track's effects on the child's kart at every pass with the aura ready, and hides them when it
/// leaves. The copies of earlier passes stay on the kart, hidden.
class TriggerInstantiateVFX final : public Interactable {
public:
    TriggerInstantiateVFX(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                          float frontLength, float backLength, float distance, float horizontal, float vertical,
                          std::vector<std::string> sObjectsToInstantiate);

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    std::vector<std::string> sObjectsToInstantiate;
    std::vector<engine::Ref<engine::SceneObject>> currentObjects;
};

/// The secret's door: the scenery takes its secret materials, a portal lights, hazards go, and the kart's aura comes
/// on (coins count double); when the kart leaves, the secret's coins appear. Once in a race.
class TriggerMagicalSecret final : public Interactable {
public:
    /// What the door acts on, each a scene object whose children it changes.
    struct Scenery {
        engine::Ref<engine::SceneObject> tpAnimator, tpCoinsMagicalSecret, tpPortalToMagicalSecret, tpChangeMaterial,
            tpHazardsToHide;
        std::vector<engine::Ref<engine::SceneObject>> tpParticleSystems;
        std::vector<engine::Ref<engine::SceneObject>> objectsToShowAndHidde;  ///< The first shown, the second hidden.
    };

    TriggerMagicalSecret(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                         float frontLength, float backLength, float distance, float horizontal, float vertical,
                         Scenery scenery);

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    /// A material's secret counterpart in the track's bundle: "_BC (Instance)" becomes "_BC_MS"; none for a
    /// material that is not a base colour.
    static std::string SecretMaterialName(std::string_view name);

    Scenery scenery;
    bool alreadyActivated = false;

private:
    void ChangeMaterials() const;
};

/// Tells the race screen that the child's kart has reached the secret's door, once in a race.
class TriggerPopUpMagicalSecret final : public Interactable {
public:
    using Interactable::Interactable;

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    bool alreadyActivated = false;
};

}  // namespace Zipwick
