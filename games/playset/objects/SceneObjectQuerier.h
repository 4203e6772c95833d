#pragma once

#include <span>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/objects/SceneService.h"
#include "platform/scene/Component.h"

namespace Playset {

class Character;
class RepulsorArea;

/// What lies under a point, without physics: every object that can receive, hold, repel or support another registers
/// here, and each query tests them one by one, in registration order. Choosing among the results is the caller's.
/// Lists keep duplicates; unregistering removes one entry. Areas stay listed for the life of the querier.
class DisableOnDressingRoom;

class SceneObjectQuerier final : public engine::Component, public SceneService<SceneObjectQuerier> {
public:
    static void Describe(engine::Type<SceneObjectQuerier>& type);

    void RegisterStandableArea(StandableArea& area);
    void RegisterRepulsorArea(RepulsorArea& area);
    void RegisterObjectHolder(FerritObject& holder);
    bool UnregisterObjectHolder(FerritObject& holder);
    void RegisterCharacter(Character& character);
    bool UnregisterCharacter(Character& character);
    void RegisterDropTarget(IDropTarget& target);
    bool UnRegisterDropTarget(IDropTarget& target);
    void RegisterHoverTarget(IHoverTarget& target);
    bool UnRegisterHoverTarget(IHoverTarget& target);
    void RegisterDisableOnDressingRoom(DisableOnDressingRoom& marked);
    bool UnregisterDisableOnDressingRoom(DisableOnDressingRoom& marked);

    std::vector<engine::Ref<StandableArea>> GetStandableAreas(engine::Vec2 pos) const;
    std::vector<engine::Ref<RepulsorArea>> GetRepulsorAreasOverlappingPosition(engine::Vec2 pos) const;
    /// The i-th position is tested against the i-th registered area only; none when the counts differ.
    std::vector<engine::Ref<RepulsorArea>> GetRepulsorAreasOverlappingExtents(
        const std::vector<engine::Vec2>& positions) const;
    /// By holder, then by attach point. A holder that is gone is dropped from the list with a warning.
    std::vector<engine::Ref<IDropTarget>> GetObjectAttachmentPoints(engine::Vec2 pos);
    /// The characters among the holders whose collider contains `pos`.
    std::vector<engine::Ref<Character>> GetCharactersOverlappingPosition(engine::Vec2 pos) const;
    /// The same into `results`, from its start, without allocating; gives how many it wrote.
    int GetCharactersOverlappingPositionNoAlloc(engine::Vec2 pos, std::span<engine::Ref<Character>> results) const;
    std::vector<engine::Ref<IDropTarget>> GetDropTargetsOverlappingPosition(engine::Vec2 pos) const;
    std::vector<engine::Ref<IHoverTarget>> GetHoverTargetsOverlappingPosition(engine::Vec2 pos) const;

    const std::vector<engine::Ref<StandableArea>>& StandableAreas() const { return m_standableAreas; }
    const std::vector<engine::Ref<RepulsorArea>>& RepulsorAreas() const { return m_repulsorAreas; }
    const std::vector<engine::Ref<FerritObject>>& ObjectHolders() const { return m_objectHolders; }
    const std::vector<engine::Ref<Character>>& Characters() const { return m_characters; }
    const std::vector<engine::Ref<IDropTarget>>& DropTargets() const { return m_dropTargets; }
    const std::vector<engine::Ref<IHoverTarget>>& HoverTargets() const { return m_hoverTarget; }
    const std::vector<engine::Ref<DisableOnDressingRoom>>& DisableOnDressingRoomInstances() const {
        return m_disableOnDressingRoom;
    }

private:
    void OnCreate() override { Claim(*this, "SceneObjectQuerier"); }
    void OnDestroy() override { Release(*this); }

    std::vector<engine::Ref<StandableArea>> m_standableAreas;
    std::vector<engine::Ref<RepulsorArea>> m_repulsorAreas;
    std::vector<engine::Ref<FerritObject>> m_objectHolders;
    std::vector<engine::Ref<Character>> m_characters;
    std::vector<engine::Ref<IDropTarget>> m_dropTargets;
    std::vector<engine::Ref<IHoverTarget>> m_hoverTarget;
    std::vector<engine::Ref<DisableOnDressingRoom>> m_disableOnDressingRoom;
};

}  // namespace Playset
