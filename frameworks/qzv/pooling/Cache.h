#pragma once

#include <unordered_set>

#include "frameworks/qzv/pooling/ICacheable.h"
#include "frameworks/qzv/pooling/ManagedArray.h"

namespace QZV {

/// The idle copies of one template, under a container object. The copy that came back last goes out first.
class Cache final : public engine::Object {
public:
    /// `original` is an `ICacheable`.
    Cache(engine::SceneObject& root, engine::Component& original, int cacheSize, int cacheInit, int resizeStep);

    /// Makes up to `amount` copies, or all that are missing if that is below 1. Returns false if it used up `amount`.
    bool FillCache(int amount);
    engine::Ref<ICacheable> Request();
    /// Destroys the idle copies and the container.
    void Dispose();

private:
    void MakeCopy();
    void TakeBack(ICacheable& copy);

    engine::Ref<engine::Component> original;
    engine::Ref<engine::SceneObject> container;
    ManagedArray<engine::Ref<ICacheable>> store;
    std::unordered_set<engine::Ref<ICacheable>> idle;  ///< The same copies, to know one that comes back twice.
    int initFill;
};

}  // namespace QZV
