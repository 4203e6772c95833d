#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <span>
#include <type_traits>

#include "module/Module.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace rig {

/// A class that has a `Describe`, as the build found it in a header. Only components and data assets can be named by
/// a scene, so only those must be registered; a record described for JSON and saves needs no name.
struct DescribedClass {
    const engine::TypeInfo& (*type)();
    const std::type_info& id;
    bool sceneCanName;
    const char* header;
    const char* registerFile;  ///< The Register that belongs to the class's folder.
};

template <class T>
DescribedClass Described(const char* header, const char* registerFile) {
    constexpr bool kSceneCanName =
        (std::derived_from<T, engine::Component> || std::derived_from<T, engine::Asset>) && !std::is_abstract_v<T>;
    return {&engine::TypeOf<T>, typeid(T), kSceneCanName, header, registerFile};
}

/// Fails once for each class that a scene could name but that `game` does not register, naming the class, its header
/// and the Register that should add it. Every game's tests run this, written by the build from its headers.
void ExpectRegistered(orvant::RegisterGame game, const char* gameName, std::span<const DescribedClass> described);

}  // namespace rig
