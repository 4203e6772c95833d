#pragma once

#include <string>
#include <vector>

#include "games/kart/world/markers/EditorStaticObject.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Zipwick {

/// The door of a track's magical secret: what it changes once the child's kart arrives with the aura ready. Each
/// object is one whose children it acts on; any may be absent.
class EditorTriggerMagicalSecret final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorTriggerMagicalSecret>& type);

    bool isActivated = false;  ///< Kept for the scenes that set it; the race does not read it.
    engine::Ref<engine::SceneObject> tpAnimators, tpCoinsMagicalSecret, tpPortalToMagicalSecret, tpChangeMaterial,
        tpHazardsToHide;
    std::vector<engine::Ref<engine::SceneObject>> tpParticleSystems;
    std::vector<engine::Ref<engine::SceneObject>> objectsToShowAndHidde;  ///< The first is shown, the second hidden.
};

/// Where the secret's pet pops up beside the road.
class EditorTriggerSmirkle final : public EditorStaticObject {
public:
    enum class TypeOfPet { Smirkle = 0, UFO = 1 };

    static void Describe(engine::Type<EditorTriggerSmirkle>& type);

    bool isActivated = false;  ///< Kept for the scenes that set it; the race does not read it.
    engine::Ref<engine::SceneObject> smirkle;
    TypeOfPet typePet = TypeOfPet::Smirkle;
};

/// Where the race screen shows its pop-up at the secret's door.
class EditorTriggerPopUpMagicalSecret final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorTriggerPopUpMagicalSecret>& type);
};

/// Where the child's kart lights its disco spots while the aura is ready.
class EditorTriggerDiscoSpotLight final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorTriggerDiscoSpotLight>& type);
};

/// Where effects from the track's bundle appear around the child's kart.
class EditorTriggerInstantiateVFX final : public EditorStaticObject {
public:
    static void Describe(engine::Type<EditorTriggerInstantiateVFX>& type);

    std::vector<std::string> sObjectsToInstantiate;
};

}  // namespace Zipwick
