#pragma once

#include <vector>

#include "games/playset/characters/HeldEvents.h"
#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/rules/FillLevels.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Playset {

/// One fill level of a container, with the events that show and hide its contents.
struct FillRequirements : FillLevel {
    static void Describe(engine::Type<FillRequirements>& type);

    /// Marks the level filled and plays its fill actions to their end; nothing when it is filled already.
    engine::Routine PerformFill();
    engine::Routine PerformUnFill();
    /// Shows the level as it stands: the fill actions when filled, else the un-fill actions.
    engine::Routine Initialize() const;

    FerritEvent FillActions;
    FerritEvent UnFillActions;
};

/// The name that fill levels and recipes match: the prop name, or the object's name without prop data.
std::string NameForMatching(const FerritObject& object);

/// What a cup, bowl or glass shows inside it. Its levels fill when an object whose name they name comes over it
/// (enter), stays over it (stay, after the carried object's own hover time) or leaves it (exit). The carried object's
/// hover callbacks are told each phase.
class FillableContents final : public engine::Component, public IHoverTarget {
public:
    static void Describe(engine::Type<FillableContents>& type);

    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject* object) override;
    void OnHoverExit(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    bool CanAcceptObject(FerritObject&) override { return true; }
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_hoverPriority; }
    void SetPriority(int priority) override { m_hoverPriority = priority; }

    engine::Ref<FerritObject> Owner() const { return m_owner; }
    bool IsFull() const;
    bool IsEmpty() const { return !IsFull(); }
    void ForceEmptyAll();
    /// Every level: the enter, stay and exit lists joined in that order.
    const std::vector<FillRequirements*>& Levels() const { return m_masterFillRequirementList; }

    bool m_canHaveMultipleFilledAtOnce = true;
    int m_hoverPriority = 0;
    std::vector<FillRequirements> m_enterActionRequirements;
    std::vector<FillRequirements> m_stayActionRequirements;
    std::vector<FillRequirements> m_exitActionRequirements;
    engine::Ref<engine::Collider2D> m_thisCollider;
    engine::Ref<FerritObject> m_owner;

private:
    struct Match {
        bool matched = false;
        FillRequirements* level = nullptr;  ///< None with a match of an empty list.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    static Match MatchIn(std::vector<FillRequirements>& list, const FerritObject& object);
    void Fill(std::vector<FillRequirements>& list, FillRequirements& chosen);

    bool m_canFunctionInternal = true;
    bool m_playedStayEvent = false;
    std::vector<FillRequirements*> m_masterFillRequirementList;
};

/// A source that fills what is carried over it: a tap, a tree. The fillable matches the source's name.
class FillOnHover final : public engine::Component, public IHoverTarget {
public:
    static void Describe(engine::Type<FillOnHover>& type);

    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject* object) override;
    void OnHoverExit(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    bool CanAcceptObject(FerritObject&) override { return true; }
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }

    int m_priority = 0;
    engine::Ref<FerritObject> m_owner;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Collider2D> m_collider;
    bool m_canFunction = false;
    engine::Ref<FillableContents> m_cachedFillable;
};

/// Fills its fillable while an attach point of a source holds it (a cup under a machine's spout): every frame of
/// the hold is a stay over the holder, and taking it away is an exit.
class FillOnHeldEvents final : public HeldEvents {
public:
    static void Describe(engine::Type<FillOnHeldEvents>& type);

    void OnHold(const HoldingInfo& info) override;
    void OnDetach(const HoldingInfo& info) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<FillableContents> m_fillableContents;
    std::optional<HoldingInfo> m_cachedInfo;
    bool m_canFunction = false;
};

}  // namespace Playset
