#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Portals {

/// Names a part of a trophy template that the Trophy Room shows the first time the trophy stands unlocked. The item
/// viewer only asks whether a trophy carries one.
class ObjectReference final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectReference>& type);

    engine::Ref<engine::SceneObject> GetTargetGO() const { return target; }

    engine::Ref<engine::SceneObject> target;  ///< May be absent.
};

/// On each slot of a round's item tray: the collectible that the slot stands for, by name.
class ItemSlotReference final : public engine::Component {
public:
    static void Describe(engine::Type<ItemSlotReference>& type);

    std::string interactableNameReference;
};

}  // namespace Portals
