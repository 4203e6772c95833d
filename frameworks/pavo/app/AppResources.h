#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frameworks/pavo/loading/ResourceContainers.h"
#include "platform/core/Owned.h"

namespace engine {
class SceneObject;
}

namespace Pavo {

struct DataAnimation;
class DisplayObject;
class SAnimation;

/// What the loader manager has loaded; reached as `SApplication::GetText(...)`.
///
/// A missing resource never stops the game: it is logged, and gives null JSON, an empty text or a stand-in clip.
class AppResources {
public:
    static ResourceContainers& resources();

    static const engine::Json& GetJSONData(std::string_view id);
    static const engine::Json& guiConfig();  ///< The file "gui".
    static const engine::Json& guiStyles();  ///< The file "styles".
    static const engine::Json& strings();    ///< The file "strings".
    static std::string GetText(std::string_view id);
    /// The text of `id`, or nothing, without a word in the log: for the texts that a kind may lack by design.
    static std::optional<std::string> FindText(std::string_view id);

    static const ById<engine::Ref<engine::Font>>& fonts() { return resources().fontResources; }

    // Of several files that hold an animation of one name, the first loaded wins.
    static bool ExistsAnimation(std::string_view id);
    static bool ClipExists(std::string_view name) { return ExistsAnimation(name); }
    static std::shared_ptr<DataKinetra> GetKinetraFileData(std::string_view animationName);
    static std::shared_ptr<const DataAnimation> GetAnimationData(std::string_view name);
    /// A new clip without a parent. Empty only in a game whose error clip is missing too.
    static engine::Owned<SAnimation> GetAnimation(std::string_view id, std::optional<bool> raycastTarget = {});
    static void UnloadKinetraData(std::string_view id);
    /// The bundle of a content group's first file, or "".
    static std::string GetKinetraAssetBundle(std::string_view kinetraBundle);

    /// A new object named `prefix` + `imageName` that shows a loaded texture; an empty one if there is no such texture.
    static engine::Owned<DisplayObject> GetLocalImageObject(std::string_view imageName, std::string_view prefix = "");
    static engine::Owned<DisplayObject> GetLocalizedImageObject(std::string_view imageName);

    /// A clone of a built-in template at (x, y), unturned. May be absent.
    static engine::Ref<engine::SceneObject> Instantiate(std::string_view resourceName, float x, float y);
};

}  // namespace Pavo
