#pragma once

#include "platform/scene/Component.h"

namespace QZV {

/// What a component offers so that a `CacheManager` can pool it.
class ICacheable {
public:
    using ReturnFunction = engine::Callback<ICacheable&>;

    /// Hides the object, and hands it to its return function.
    virtual void Dispose() = 0;
    /// Destroys the object for good.
    virtual void DestroyObject() = 0;
    virtual engine::Transform& rootTransform() const = 0;
    virtual void SetReturnFunction(ReturnFunction function) = 0;

protected:
    ~ICacheable() = default;
};

}  // namespace QZV
