#pragma once

#include <future>
#include <memory>
#include <optional>

#include "platform/scene/Asset.h"

namespace engine {

struct SceneFile {
    std::string path;  ///< "Scenes/Menu", with or without extensions. The scene's name is its last part, without them.
    Json content;
};

/// A scene file that has been found, and whose text may still be being read on a worker.
struct SceneReading {
    std::string path;
    std::future<Json> content;  ///< Its `get` throws `FormatError` for a damaged file.
    /// What the source keeps for the reading until the load has read the scene, such as the file's share of a budget.
    std::shared_ptr<const void> held;
};

/// Where scene files, and the assets that they name, come from: in practice, a bundle.
class ContentSource : public Object {
public:
    /// The asset of that name and kind, here or in what this source depends on. Absent if there is none.
    /// A template is asked for as a `Template`. May throw `FormatError`.
    virtual Ref<Asset> FindAsset(std::string_view name, const RefKind& kind) = 0;

    /// The scene with that name or path. May throw `FormatError`.
    virtual std::optional<SceneFile> FindScene(std::string_view nameOrPath) = 0;
    /// The scene that `FindScene` finds, read on a worker where the source can, so that the frame that asks for a
    /// load does not spend itself on a large file: the load, a frame later, takes what the worker made. By default
    /// read at once. Absent if there is none. May throw `FormatError`.
    virtual std::optional<SceneReading> StartReadingScene(std::string_view nameOrPath);
};

}  // namespace engine
