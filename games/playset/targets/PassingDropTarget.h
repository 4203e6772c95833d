#pragma once

#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace Playset {

/// A drop target that does something with what it is given and keeps nothing: a bin, a pot, the character panel.
/// It is a drop target of the scene from its start until it is destroyed.
class PassingDropTarget : public engine::Component, public IDropTarget {
public:
    static void Describe(engine::Type<PassingDropTarget>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    bool HasAttachedObject(FerritObject*) const override { return false; }
    engine::Ref<FerritObject> RemoveObject(FerritObject*) override { return nullptr; }
    engine::Ref<FerritObject> GetAttachedObject() const override { return nullptr; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_owner; }

    int m_priority = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<FerritObject> m_owner;
};

}  // namespace Playset
