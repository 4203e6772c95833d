#pragma once

#include <vector>

#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Playset {

/// A place that plays event lists while a prop is carried over it: on enter, on every stay step and on exit. A drop
/// target on the same object limits them to the props it would take.
class GenericPlayHoverEvents final : public engine::Component, public IHoverTarget {
public:
    static void Describe(engine::Type<GenericPlayHoverEvents>& type);

    void OnHoverEnter(FerritObject* object) override { PlayFor(object, m_playOnHoverEnter); }
    void OnHoverStay(FerritObject* object) override { PlayFor(object, m_playOnHoverStay); }
    void OnHoverExit(FerritObject* object) override { PlayFor(object, m_playOnHoverExit); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    bool CanAcceptObject(FerritObject&) override { return true; }
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_hoverPriority; }
    void SetPriority(int priority) override { m_hoverPriority = priority; }

    int m_hoverPriority = 0;
    std::vector<FerritEvent> m_playOnHoverEnter;
    std::vector<FerritEvent> m_playOnHoverStay;
    std::vector<FerritEvent> m_playOnHoverExit;
    engine::Ref<engine::Collider2D> m_thisCollider;  ///< The object's own when not set.

private:
    void OnStart() override;
    void OnDestroy() override;
    void PlayFor(FerritObject* object, const std::vector<FerritEvent>& events);

    engine::Ref<IDropTarget> m_genericDropTarget;  ///< May be absent.
};

}  // namespace Playset
