#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/variables/states/StateTable.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/accessories/WornAccessories.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace Variables {
class GameEvent;
class GameState;
}  // namespace Variables

namespace Selfie {

class AccessoryButton;
class AccessoryStateManager;
class MiniGameHandler;

/// One accessory: the state that it belongs to, its button's picture, whether it can be edited, and whether it is a
/// microgame.
class AccessoryData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AccessoryData>& type);

    const engine::Ref<Variables::GameState>& GameState() const { return m_gameState; }
    const engine::Ref<engine::Sprite>& Icon() const { return m_icon; }
    bool IsEditable() const { return m_isEditable; }
    bool IsMinigame() const { return m_isMinigame; }

    engine::Ref<Variables::GameState> m_gameState;
    engine::Ref<engine::Sprite> m_icon;
    bool m_isEditable = false;
    bool m_isMinigame = false;
};

/// On the root of every accessory template: which accessory it shows, which may be worn with it while it is the first
/// worn, whether it goes first when it is worn second, and whether it keeps its own render layers.
class AccessoryDataInfo final : public engine::Component {
public:
    static void Describe(engine::Type<AccessoryDataInfo>& type);

    const engine::Ref<AccessoryData>& Data() const { return m_data; }
    const std::vector<engine::Ref<AccessoryData>>& ComplatibleAccessories() const { return m_compatibleAccessories; }
    bool IsPriority() const { return m_isPriority; }
    bool KeepLayers() const { return m_keepLayers; }

    engine::Ref<AccessoryData> m_data;
    std::vector<engine::Ref<AccessoryData>> m_compatibleAccessories;
    bool m_isPriority = false;
    bool m_keepLayers = false;
};

/// A part of an accessory that is worn under one of the scene's shared objects (a hat under the head, say) rather
/// than inside the accessory.
class SetParentFromInventory final : public engine::Component {
public:
    static void Describe(engine::Type<SetParentFromInventory>& type);
    const std::string& ParentName() const { return m_parentName; }

    std::string m_parentName;
};

/// Wears accessories on the tracked face. An accessory is made under the object that stands for its state (or under
/// `AccessoryParent` when its state has none), its named parts go under the shared objects, its state, editable flag
/// and template are published, and a microgame is handed to the microgame handler.
///
/// At most two are worn: a first, and one that the first lists as compatible, which goes first when it is priority
/// and replaces an earlier second. Anything else replaces everything worn. Each accessory that leaves takes every part
/// of it that was moved under a shared object back with it. Each frame the buttons show whether their accessory is
/// still worn.
class ActiveAccessoryManager final : public engine::Component {
public:
    static void Describe(engine::Type<ActiveAccessoryManager>& type);

    /// `button` may be absent: a one-off accessory has none.
    void SetActiveAccessory(AccessoryData& newAccessoryData, engine::SceneObject& prefab,
                            engine::Ref<AccessoryButton> selectedButton);
    /// Takes off what was worn through the button; the data is not read.
    void DeactivateCurrentAccessory(engine::Ref<AccessoryData> buttonAccessoryData, AccessoryButton& selectedButton);

    /// Worn instances, the first shown first.
    const std::vector<engine::Ref<engine::SceneObject>>& Worn() const { return Accessories; }

    engine::Ref<Variables::GameStateVariable> CurrentAccessoryState;
    engine::Ref<Variables::BoolVariable> IsCurrentAccessoryEditable;
    engine::Ref<Variables::PrefabVariable> SelectedAccessoryPrefab;
    engine::Ref<engine::SceneObject> LastAccessory;
    engine::Ref<engine::Transform> AccessoryParent;
    std::vector<engine::Ref<AccessoryButton>> ButtonInstances;
    engine::Ref<MiniGameHandler> m_minigameHandler;
    engine::Ref<engine::SceneObject> m_minigameUI;
    engine::Ref<AccessoryStateManager> m_accessoryStateManager;
    engine::Ref<Variables::GameEvent> m_filterTutorial;
    engine::Ref<Variables::GameEvent> m_minigameTutorial;

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> Make(AccessoryData& data, engine::SceneObject& prefab);
    void MovePartsToSharedObjects(engine::SceneObject& instance);
    void StartMinigameOrNot(const AccessoryData& data, engine::SceneObject& instance);
    void Publish(const AccessoryData& data, engine::SceneObject& prefab);
    WornAccessories::Accessory RuleOf(engine::SceneObject& instance);
    /// Takes away the instances that leave, each with every part of it that went under a shared object.
    void Remove(const std::vector<int>& leaving);
    void Refresh();
    int NumberOf(engine::SceneObject& object);
    engine::Ref<engine::SceneObject> Numbered(int number) const;  ///< None for 0.
    int DataNumber(const engine::Ref<AccessoryData>& data);

    std::vector<engine::Ref<engine::SceneObject>> Accessories;
    WornAccessories worn;
    std::vector<engine::Ref<engine::SceneObject>> numbered;  ///< Instances and moved parts, by number less 1.
    std::map<int, int> reparentedAccessories;                ///< Moved part to the instance it came from.
    std::vector<engine::Ref<AccessoryData>> dataNumbers;
};

/// The objects that hold and show the accessories of each state: one shows exactly while an accessory of its state
/// is worn. States match by name.
class AccessoryStateManager final : public engine::Component {
public:
    static void Describe(engine::Type<AccessoryStateManager>& type);

    engine::Ref<engine::SceneObject> GetParent(const engine::Ref<Variables::GameState>& state) const;
    void OnStateChanged(const std::vector<engine::Ref<engine::SceneObject>>& appliedaccessories);

    /// Stored as the two lists `m_keys` and `m_values`; a pair without a state is left out.
    Variables::StateTable m_states{Variables::StateTable::EmptyKeys::Skip};
};

/// One accessory of the panel. Its spawner fills `manager`, `data` and `prefab` and calls `Initialize`.
class AccessoryButton final : public engine::Component {
public:
    static void Describe(engine::Type<AccessoryButton>& type);

    void Initialize();
    void OnClick();
    void OnUnClick();
    void Select();
    void Deselect();

    engine::Ref<ActiveAccessoryManager> manager;
    engine::Ref<AccessoryData> data;
    engine::Ref<engine::SceneObject> prefab;
    engine::Ref<engine::SceneObject> AccessoryInstance;  ///< The worn instance; none while not worn.
    engine::Ref<engine::SceneObject> m_unselectedBtn;
    engine::Ref<engine::SceneObject> m_selectedBtn;
    std::vector<engine::Ref<engine::Image>> m_images;
    engine::Ref<engine::Animator> m_minigameAnimator;

private:
    void SetMinigameTrigger();
};

/// Shares each direct child of its object under the child's name, as it starts.
class InventoryChildren final : public engine::Component {
public:
    static void Describe(engine::Type<InventoryChildren>&) {}

private:
    void OnStart() override;
};

}  // namespace Selfie
