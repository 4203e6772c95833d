#pragma once

#include <algorithm>
#include <utility>

#include "frameworks/pavo/sound/AudioSourceItem.h"

/// What the emitters' maps of `AudioSourceItem`s share, whatever their key.
namespace Pavo::SourcePool {

inline constexpr float kUpkeepSeconds = 0.15f;  ///< How often the sources are aged.
inline constexpr float kMaxIdleSeconds = 4;     ///< An idle source is kept this long.

/// The source that stopped last (the first of equals), or `end()` when every source plays.
template <class Pool>
typename Pool::iterator FreshestIdle(Pool& pool) {
    const auto freshest = std::ranges::min_element(
        pool, {}, [](const auto& entry) { return std::pair(entry.second.IsBusy(), entry.second.IdleTime()); });
    return freshest != pool.end() && !freshest->second.IsBusy() ? freshest : pool.end();
}

/// Moves an entry to another key.
template <class Pool, class Key>
AudioSourceItem& Rekey(Pool& pool, typename Pool::iterator entry, const Key& key) {
    auto node = pool.extract(entry);
    node.key() = key;
    return pool.insert(std::move(node)).position->second;
}

/// One upkeep step: ages the idle sources, and destroys those idle for too long.
template <class Pool>
void Upkeep(Pool& pool) {
    for (auto& [key, item] : pool) item.Update(kUpkeepSeconds);
    std::erase_if(pool, [](const auto& entry) {
        if (entry.second.IdleTime() <= kMaxIdleSeconds) return false;
        engine::Destroy(entry.second.Source());
        return true;
    });
}

}  // namespace Pavo::SourcePool
