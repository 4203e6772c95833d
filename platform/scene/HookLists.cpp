#include "platform/scene/HookLists.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

// Content can make an OnStart clone its own object. The second limit ends a circle that forks.
constexpr int kMaxGenerations = 100;
constexpr std::size_t kMaxOffspring = 20'000;

int RunOrderOf(const Component* component) { return component->typeInfo()->runOrder(); }

}  // namespace

void HookLists::SortByRunOrder(std::vector<Component*>& components) {
    if (!std::ranges::is_sorted(components, {}, RunOrderOf)) std::ranges::stable_sort(components, {}, RunOrderOf);
}

void HookLists::Add(Component& component) {
    if (component.isStarted) return Enlist(component);
    unstarted.emplace_back(component);
}

void HookLists::Remove(Component& component) {
    for (int hook = 0; hook < Component::kHookCount; ++hook) Delist(component, hook);
}

void HookLists::NoteUnused(Component& component, int hook) {
    component.typeInfo()->unusedHooks |= 1u << hook;
    Delist(component, hook);
}

void HookLists::RunStarts() {
    std::size_t offspring = 0;
    for (int generation = 0; !unstarted.empty(); ++generation) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : unstarted) {
            if (component) batch.push_back(component.Get());
        }
        unstarted.clear();
        if (generation > 1) offspring += batch.size();
        if (!batch.empty() && (generation == kMaxGenerations || offspring > kMaxOffspring)) {
            return Log::Error("{}: components make others without end as they start", batch.front()->Path());
        }
        SortByRunOrder(batch);
        for (Component* component : batch) {
            if (!component->isLive || component->isStarted || SceneTree::IsDoomed(*component)) continue;
            component->isStarted = true;
            Enlist(*component);
            Guard(component, [&] { component->OnStart(); });
        }
    }
}

void HookLists::Enlist(Component& component) {
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if (component.typeInfo()->unusedHooks & 1u << hook) continue;
        List& list = lists[hook];
        const Component* last = list.members.empty() ? nullptr : list.members.back();
        if (last && RunOrderOf(last) > RunOrderOf(&component)) list.needsTidying = true;
        component.listed[hook] = static_cast<int>(list.members.size());
        list.members.push_back(&component);
    }
}

void HookLists::Delist(Component& component, int hook) {
    const int index = std::exchange(component.listed[hook], -1);
    if (index < 0) return;
    lists[hook].members[index] = nullptr;
    lists[hook].needsTidying = true;
}

void HookLists::Tidy(int hook) {
    List& list = lists[hook];
    if (!std::exchange(list.needsTidying, false)) return;
    std::erase(list.members, nullptr);
    SortByRunOrder(list.members);
    for (int index = 0; Component * member : list.members) member->listed[hook] = index++;
}

void HookLists::Run(int hook, void (Component::*method)()) {
    RunStarts();
    Tidy(hook);
    // Components that are enabled during the pass join the end of the list, and wait for the next pass.
    const std::vector<Component*>& members = lists[hook].members;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) Guard(component, [&] { (component->*method)(); });
    }
}

}  // namespace engine
