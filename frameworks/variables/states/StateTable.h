#pragma once

#include <utility>
#include <vector>

#include "frameworks/variables/states/GameState.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Variables {

/// States mapped to scene objects, each state at most once, walked in the order of the scene's lists. Scenes store it
/// as two parallel lists, `m_keys` and `m_values`.
class StateTable {
public:
    using Entry = std::pair<engine::Ref<GameState>, engine::Ref<engine::SceneObject>>;

    /// Whether a pair without a state is left out, or kept under no state.
    enum class EmptyKeys { Skip, Keep };

    explicit StateTable(EmptyKeys emptyKeys) : emptyKeys(emptyKeys) {}

    /// Describes the table `member` of a component as its two lists.
    template <class Holder>
    static void DescribeIn(engine::Type<Holder>& type, StateTable Holder::* member) {
        type.Property(
                "m_keys", [member](const Holder& holder) { return (holder.*member).Keys(); },
                [member](Holder& holder, std::vector<engine::Ref<GameState>> keys) {
                    (holder.*member).SetKeys(std::move(keys), holder);
                })
            .Property(
                "m_values", [member](const Holder& holder) { return (holder.*member).Values(); },
                [member](Holder& holder, std::vector<engine::Ref<engine::SceneObject>> values) {
                    (holder.*member).SetValues(std::move(values), holder);
                });
    }

    const std::vector<Entry>& entries() const { return map; }
    /// The entry of `state`, by identity; null if there is none.
    const Entry* Find(const engine::Ref<GameState>& state) const;

    std::vector<engine::Ref<GameState>> Keys() const;
    std::vector<engine::Ref<engine::SceneObject>> Values() const;
    // Each rebuilds the map from both lists, up to the shorter; a state listed twice ends it with an error.
    void SetKeys(std::vector<engine::Ref<GameState>> keys, const engine::Object& holder);
    void SetValues(std::vector<engine::Ref<engine::SceneObject>> values, const engine::Object& holder);

private:
    void Rebuild(const engine::Object& holder);

    EmptyKeys emptyKeys;
    std::vector<engine::Ref<GameState>> storedKeys;
    std::vector<engine::Ref<engine::SceneObject>> storedValues;
    std::vector<Entry> map;
};

}  // namespace Variables
