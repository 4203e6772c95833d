#pragma once

#include <string_view>

#include "platform/core/Codec.h"

namespace engine {

struct BundleContent;

/// Assets that are part of the module itself. They are named as a bundle's are, and any scene may refer to them. The
/// clean-up drops what was decoded, so ask again instead of keeping one from game to game.
struct Resources {
    /// Absent when there is none of that name and type.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, RefKind::Of<T>()).template As<T>();
    }
    static Ref<Object> Load(std::string_view path, const RefKind& kind);

    /// Adds files for as long as the engine lasts.
    static void Add(const BundleContent& files);
};

}  // namespace engine
