#pragma once

#include <cstdint>
#include <vector>

#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace Playset {

class CycleSprites;

/// What picture-cycling reactions share: the pictures beside them, and the step that they wait for.
class SpriteStateReaction : public engine::Component, public ITappable {
public:
    std::uint32_t m_targetIndex = 0;

protected:
    /// Finds the pictures and the prop, and holds the target to the last picture.
    void FindCycle(std::string_view className);
    /// Whether the pictures show the target step as this tap arrives.
    bool AtTarget() const;

    engine::Ref<CycleSprites> m_cycleSpritesComponent;
    engine::Ref<FerritObject> m_ferritObjectComponent;
};

/// Plays its events, with the prop's taps off meanwhile, when a tap finds the pictures at the target step.
class SpriteStateEvent final : public SpriteStateReaction {
public:
    static void Describe(engine::Type<SpriteStateEvent>& type);
    void Tap() override;

    std::vector<FerritEvent> m_events;

private:
    void OnCreate() override { FindCycle("SpriteStateEvent"); }
};

/// A component to switch, and the state to give it.
struct ComponentToChangeStatus {
    static void Describe(engine::Type<ComponentToChangeStatus>& type);

    engine::Ref<engine::Component> Behaviour;
    bool Active = true;
};

/// Switches components on or off when a tap finds the pictures at the target step.
class EnableDisableComponentsOnSpriteState final : public SpriteStateReaction {
public:
    static void Describe(engine::Type<EnableDisableComponentsOnSpriteState>& type);
    void Tap() override;

    std::vector<ComponentToChangeStatus> m_componentsToDisableOnTargetIndexReached;

private:
    void OnCreate() override { FindCycle("EnableDisableComponentsOnSpriteState"); }
};

}  // namespace Playset
