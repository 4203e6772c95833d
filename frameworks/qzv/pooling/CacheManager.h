#pragma once

#include <typeindex>

#include "frameworks/qzv/pooling/ICacheable.h"
#include "platform/core/Owned.h"

namespace QZV {

class Cache;

/// Pools of ready-made copies, one for each class of component, under a root object of the active scene.
///
///     pools.AddCache(*pieTemplate, 5, 5, 5);
///     Pie& pie = pools.Request<Pie>();  // Inactive: place it and show it.
///     pie.Dispose();                    // Back into its pool.
class CacheManager {
public:
    CacheManager();

    /// Copies nothing yet. Throws `std::invalid_argument` if the template's class already has a pool.
    template <std::derived_from<ICacheable> T>
    void AddCache(T& original, int cacheSize, int cacheInit, int resizeStep) {
        Add(original, cacheSize, cacheInit, resizeStep);
    }

    /// Makes up to `amount` copies for the first pool that lacks some; below 1, all that are missing.
    /// Returns true when it found every pool filled.
    bool ProcessFill(int amount);

    /// Makes a copy if none is idle. Throws `std::out_of_range` if exactly this class has no pool.
    template <class T>
    T& Request() {
        return *Take(typeid(T)).template As<T>();
    }

    /// Destroys the idle copies, the containers and the root.
    void Dispose();

private:
    struct Entry {
        std::type_index type;
        engine::Owned<Cache> cache;
    };

    void Add(engine::Component& original, int cacheSize, int cacheInit, int resizeStep);
    engine::Ref<ICacheable> Take(std::type_index type);

    std::vector<Entry> caches;
    engine::Ref<engine::SceneObject> root;
};

}  // namespace QZV
