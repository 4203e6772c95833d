#pragma once

#include "games/playset/dressing/DressingRoom.h"
#include "games/playset/targets/ObjectAttachPoint.h"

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
    engine::Ref<engine::Scrollbar> m_horizontalScrollbar;  ///< Scrolls the item row; may be absent.
    engine::Ref<engine::AudioSource> m_audioClip;          ///< May be absent.
    bool m_hasSpawnedItems = false;
};

/// A menu for a wearable target of the character: the hat menu for the first one that takes hats, the face menu for
/// the first one that takes face items.
class WearableSelectUIManager : public DressingRoomPropUIManager {
protected:
    using Accepts = bool FilterFlags::*;
    WearableSelectUIManager(Accepts accepts, const char* missingOnCopy, const char* missingOnCounterpart)
        : m_accepts(accepts), m_missingOnCopy(missingOnCopy), m_missingOnCounterpart(missingOnCounterpart) {}

private:
    bool GetTargetObjectAttachPointForPlaysetCharacter(engine::Ref<ObjectAttachPoint>& attachPoint,
                                                       engine::Ref<Character>& character) override;
    engine::Ref<ObjectAttachPoint> SelectDropTarget() override;
    engine::Ref<ObjectAttachPoint> TargetOn(const Character& character) const;

    Accepts m_accepts;
    const char* m_missingOnCopy;         ///< A format taking the menu, the step and the copy's name.
    const char* m_missingOnCounterpart;  ///< A format taking the playset character's name.
};

class HatSelectUIManager final : public WearableSelectUIManager {
public:
    static void Describe(engine::Type<HatSelectUIManager>& type);
    HatSelectUIManager();
};

class FaceItemSelectUIManager final : public WearableSelectUIManager {
public:
    static void Describe(engine::Type<FaceItemSelectUIManager>& type);
    FaceItemSelectUIManager();
};

/// The held-item menu of one hand. The right-hand menu fills the character's left-hand attach point, which is on the
/// viewer's right; every other state fills the right-hand one.
class HoldablesSelectUIManager final : public DressingRoomPropUIManager {
public:
    static void Describe(engine::Type<HoldablesSelectUIManager>& type);

private:
    bool GetTargetObjectAttachPointForPlaysetCharacter(engine::Ref<ObjectAttachPoint>& attachPoint,
                                                       engine::Ref<Character>& character) override;
    engine::Ref<ObjectAttachPoint> SelectDropTarget() override;
    engine::Ref<ObjectAttachPoint> HandOf(const Character& character) const;
    bool IsHandState() const;
    void ReportDefaulting() const;
};

}  // namespace Playset
