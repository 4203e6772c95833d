/*
 * Builds one ordered list of pairs from two lists that arrive separately. Either setter stores its
 * list and rebuilds the pairs from both, so the order in which the lists are set does not matter.
 * Look-ups and read-backs use the built pairs, not the stored lists.
 */
#include "frameworks/variables/states/StateTable.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Variables {

const StateTable::Entry* StateTable::Find(const engine::Ref<GameState>& state) const {
    const auto found = std::ranges::find_if(map, [&](const Entry& entry) { return entry.first == state; });
    // The pointer leads into the vector, so it holds only until the next rebuild.
    return found == map.end() ? nullptr : &*found;
}

// Keys that were skipped or left out in the rebuild do not come back from here.
std::vector<engine::Ref<GameState>> StateTable::Keys() const {
    std::vector<engine::Ref<GameState>> keys;
    for (const Entry& entry : map) keys.push_back(entry.first);
    return keys;
}

std::vector<engine::Ref<engine::SceneObject>> StateTable::Values() const {
    std::vector<engine::Ref<engine::SceneObject>> values;
    for (const Entry& entry : map) values.push_back(entry.second);
    return values;
}

void StateTable::SetKeys(std::vector<engine::Ref<GameState>> keys, const engine::Object& holder) {
    storedKeys = std::move(keys);
    Rebuild(holder);
}

void StateTable::SetValues(std::vector<engine::Ref<engine::SceneObject>> values, const engine::Object& holder) {
    storedValues = std::move(values);
    Rebuild(holder);
}

void StateTable::Rebuild(const engine::Object& holder) {
    map.clear();
    // After the first of the two setters the other list may still be empty, which gives no pairs
    // and no error.
    const std::size_t pairs = std::min(storedKeys.size(), storedValues.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const engine::Ref<GameState>& state = storedKeys[i];
        // The index still moves on in both lists, so the later states keep their own objects.
        if (!state && emptyKeys == EmptyKeys::Skip) continue;
        // The pairs before the repeat stay: the keys A, B, A, C give only A and B. Where empty
        // keys are kept, a second empty one is a repeat too.
        if (Find(state)) {
            engine::Log::Error(holder.Path() + " maps state " +
                               (state ? engine::Strings::Excerpt(state->name()) : "none") +
                               " twice; the pairs after it are left out");
            return;
        }
        map.emplace_back(state, storedValues[i]);
    }
}

}  // namespace Variables
