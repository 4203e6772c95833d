#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Component.h"

namespace engine {

/// For each per-frame hook, the enabled components that override it. Internal to this folder.
class HookLists final : public Service {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Each of these first starts the components that are new.
    void RunStarts();
    void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
    void RunGui() { Run(Component::kGui, &Component::OnGui); }

    /// The component's class does not override the hook, so no component of that class is listed for it again.
    void NoteUnused(Component& component, int hook);

    static void SortByRunOrder(std::vector<Component*>& components);

private:
    struct List {
        std::vector<Component*> members;  ///< Null where one was removed: a component leaves before it is destroyed.
        bool needsTidying = false;
    };

    void Enlist(Component& component);
    void Delist(Component& component, int hook);
    void Tidy(int hook);
    void Run(int hook, void (Component::*method)());

    std::array<List, Component::kHookCount> lists;
    std::vector<Ref<Component>> unstarted;
};

}  // namespace engine
