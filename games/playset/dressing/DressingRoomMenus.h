#pragma once

#include "games/playset/dressing/DressingRoom.h"

namespace engine {
class AudioSource;
}

namespace Playset {

class ObjectAttachPoint;

/// The costume menu: one item per costume of the chosen character. A costume chosen dresses the copy and the playset
/// character, is saved, and takes off what both wear on their heads and faces.
class CostumeSelectUIManager final : public DressingRoomUI {
public:
    static void Describe(engine::Type<CostumeSelectUIManager>& type);

    void ShowUI(engine::Ref<Character> character) override;
    void HideUI() override;
    void NotifySelection(FerritObject& costume) override;
    static void DropAllItemsOnCharacter(Character& character);

private:
    void Rebuild(const Character& character);

    std::vector<engine::Ref<DressingRoomCostumes>> m_costumes;
};

/// A menu of wearables for one attach point of the chosen character, with a "remove" item first. An item chosen is
/// given to the copy (fixed there) and to the playset character (which can then take it off by hand).
class DressingRoomPropUIManager : public DressingRoomUI {
public:
    static void Describe(engine::Type<DressingRoomPropUIManager>& type);

    void ShowUI(engine::Ref<Character> character) override;
    void HideUI() override;
    void NotifySelection(FerritObject& item) override;

protected:
    /// The playset character's attach point that mirrors the copy's; false when there is none.
    virtual bool GetTargetObjectAttachPointForPlaysetCharacter(engine::Ref<ObjectAttachPoint>& attachPoint,
                                                               engine::Ref<Character>& character);
    virtual engine::Ref<ObjectAttachPoint> SelectDropTarget() = 0;

    engine::Ref<ObjectAttachPoint> m_cachedDropTarget;

private:
    void BuildItems();
    void SpawnPropForAttachPoint(engine::Ref<FerritObject> wearable, engine::Ref<ObjectAttachPoint> attachPoint);
    void GiveCharacterDressingRoomItem(engine::Ref<Character> character, engine::Ref<ObjectAttachPoint> attachPoint,
                                       engine::Ref<FerritObject> objectToGive, bool selectable);
    void RemoveForAttachPoint(engine::Ref<ObjectAttachPoint> attachPoint);
    static bool TryRemove(ObjectAttachPoint& attachPoint);

    engine::Ref<WearableNameToWearablePrefabGroup> m_assetList;
    engine::Ref<engine::AudioSource> m_audioClip;  ///< May be absent.
    bool m_hasSpawnedItems = false;
};

/// The hat menu: fills the first wearable target that takes hats.
class HatSelectUIManager final : public DressingRoomPropUIManager {
public:
    static void Describe(engine::Type<HatSelectUIManager>& type);

private:
    bool GetTargetObjectAttachPointForPlaysetCharacter(engine::Ref<ObjectAttachPoint>& attachPoint,
                                                       engine::Ref<Character>& character) override;
    engine::Ref<ObjectAttachPoint> SelectDropTarget() override;
};

}  // namespace Playset
