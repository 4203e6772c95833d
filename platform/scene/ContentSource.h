#pragma once

#include <optional>

#include "platform/scene/Asset.h"

namespace engine {

struct SceneFile {
    std::string path;  ///< "Scenes/Menu", with or without extensions. The scene's name is its last part, without them.
    Json content;
};

/// Where scene files, and the assets that they name, come from: in practice, a bundle.
class ContentSource : public Object {
public:
    /// The asset of that name and kind, here or in what this source depends on. Absent if there is none.
    /// A template is asked for as a `Template`. May throw `FormatError`.
    virtual Ref<Asset> FindAsset(std::string_view name, const RefKind& kind) = 0;

    /// The scene with that name or path. May throw `FormatError`.
    virtual std::optional<SceneFile> FindScene(std::string_view nameOrPath) = 0;
};

}  // namespace engine
