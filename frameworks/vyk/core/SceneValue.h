#pragma once

#include <memory>

#include "frameworks/vyk/core/CollectionValue.h"
#include "platform/scene/Scenes.h"

namespace VYK {

/// The name of a scene.
class SceneValue final : public CollectionValue {
public:
    using CollectionValue::CollectionValue;

    std::shared_ptr<engine::SceneLoad> LoadAsync(engine::LoadMode mode) const;
    /// Absent when no scene of that name is loaded.
    std::shared_ptr<engine::Operation> UnloadAsync() const;
    bool IsLoaded() const;
};

using SceneEnumTemplate = CollectionEnum<SceneValue>;

}  // namespace VYK
