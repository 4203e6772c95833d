#pragma once

#include <algorithm>

#include "platform/scene/Component.h"

namespace com::ostrin::achievementstest {

/// A component whose object is hidden and used again rather than destroyed.
class IPoolable : public engine::Component {
public:
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void SetParent(engine::Transform& parent) { transform().SetParent(parent, engine::Keep::Local); }
};

/// The objects of one kind that are in play, and the hidden spares.
template <std::derived_from<IPoolable> T>
class Pool {
public:
    /// A hidden object that now counts as in play: the oldest spare or, without one, a copy of `prefab`.
    T& GetNew(const engine::SceneObject& prefab, engine::Transform& parent) {
        if (available.empty()) {
            T& made = Clone(prefab).template RequireComponent<T>();
            made.SetParent(parent);
            made.Hide();
            available.emplace_back(made);
        }
        used.push_back(available.front());
        available.erase(available.begin());
        return *used.back();
    }

    void Hide(T& item) {
        item.Hide();
        if (std::erase(used, &item) > 0) available.emplace_back(item);
    }

    void HideAll() {
        for (const engine::Ref<T>& item : std::vector(used)) {
            if (item) Hide(*item);
        }
    }

    const std::vector<engine::Ref<T>>& inPlay() const { return used; }

private:
    std::vector<engine::Ref<T>> available;
    std::vector<engine::Ref<T>> used;
};

}  // namespace com::ostrin::achievementstest
