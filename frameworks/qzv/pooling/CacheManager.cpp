/*
 * Finds the pool for a class and passes fills, requests and disposal on to it. Pools stay in the
 * order they were added, which is also the order of filling.
 */
#include "frameworks/qzv/pooling/CacheManager.h"

#include <algorithm>

#include "frameworks/qzv/pooling/Cache.h"

namespace QZV {

CacheManager::CacheManager() : root(engine::SceneObject::Create("CacheManager")) {}

void CacheManager::Add(engine::Component& original, int cacheSize, int cacheInit, int resizeStep) {
    // Through a reference this is the object's actual class, even when the template is passed as a
    // base.
    const std::type_index type = typeid(original);
    if (std::ranges::find(caches, type, &Entry::type) != caches.end()) {
        throw std::invalid_argument("a second pool for the class of " + original.Path());
    }
    caches.push_back({type, engine::MakeOwned<Cache>(*root, original, cacheSize, cacheInit, resizeStep)});
}

bool CacheManager::ProcessFill(int amount) {
    // Stops at the first pool that uses up `amount`. A pool that lacks fewer is filled, and the
    // next gets a full `amount` in the same call.
    return std::ranges::all_of(caches, [amount](const Entry& entry) { return entry.cache->FillCache(amount); });
}

engine::Ref<ICacheable> CacheManager::Take(std::type_index type) {
    const auto found = std::ranges::find(caches, type, &Entry::type);
    if (found == caches.end()) throw std::out_of_range("a request for a class that has no pool");
    return found->cache->Request();
}

void CacheManager::Dispose() {
    for (const Entry& entry : caches) entry.cache->Dispose();
    engine::Destroy(root);
}

}  // namespace QZV
