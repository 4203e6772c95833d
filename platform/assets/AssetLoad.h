#pragma once

#include "platform/core/Operation.h"

namespace engine {

/// The loading of one asset from a bundle.
class AssetLoad final : public Operation {
public:
    /// Absent until it is done, and when there was no such asset or it is not a `T`.
    template <class T = Object>
    Ref<T> asset() const {
        return loaded.As<T>();
    }

private:
    friend class BundleLibrary;

    Ref<Object> loaded;
};

}  // namespace engine
