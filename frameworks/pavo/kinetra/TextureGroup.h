#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Owned.h"

namespace engine {
class Json;
class Sprite;
class Texture;
}  // namespace engine

namespace Pavo {

/// One picture of an atlas page, in pixels from the page's top-left corner.
struct DataImage {
    std::string ToString() const;

    int x = 0, y = 0, width = 0, height = 0;
    float centerX = 0, centerY = 0;  ///< The pivot, from the picture's top-left corner.
    /// Its pivot's y counts from the top, as the file's does.
    engine::Owned<engine::Sprite> sprite;
};

/// One page of a clip file's atlas, cut into sprites. The texture stays its loader's.
class TextureGroup {
public:
    /// Without a texture the page has no images. Throws `FormatError` for a malformed entry.
    TextureGroup(engine::Ref<engine::Texture> texture, const engine::Json& entries);

    /// Null if there is no such image.
    std::shared_ptr<const DataImage> GetDataImage(int image) const;

private:
    std::vector<std::shared_ptr<const DataImage>> images;
};

}  // namespace Pavo
