/*
 * Cuts an atlas page into pictures, one sprite for each entry and in the order of the list, so a
 * picture is found by its position. A malformed entry throws from the constructor, which leaves no
 * half-built group behind.
 */
#include "frameworks/pavo/kinetra/TextureGroup.h"

#include <fmt/format.h>

#include <set>

#include "frameworks/pavo/kinetra/KinetraFields.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"

namespace Pavo {
using namespace engine;
namespace {

DataImage CutImage(Texture& texture, const KinetraFields& entry) {
    DataImage image{entry.Int("x"),   entry.Int("y"),   entry.Int("w"),     entry.Int("h"),
                    entry.Float("p"), entry.Float("q"), MakeOwned<Sprite>()};
    // Checked before the pivot is worked out, since that divides by both sides.
    if (image.width <= 0 || image.height <= 0) throw FormatError("an image has no area");

    const Vec2 corner{float(image.x), float(image.y)};
    const Vec2 size{float(image.width), float(image.height)};
    image.sprite->texture = texture;
    // The entry counts y from the top and the sprite's rectangle from the bottom: on a page 256
    // high, y 10 and height 40 give 206.
    image.sprite->SetRect({corner.x, texture.size().y - corner.y - size.y, size.x, size.y});
    image.sprite->pivot = {image.centerX / size.x, image.centerY / size.y};
    return image;
}

}  // namespace

std::string DataImage::ToString() const {
    return fmt::format("IMAGE x:{} y:{} w:{} h:{} p:{} q:{}", x, y, width, height, centerX, centerY);
}

TextureGroup::TextureGroup(Ref<Texture> texture, const Json& entries) {
    // Tested before the texture, so a malformed page throws even when it has none. Null passes as
    // an empty page.
    if (!entries.IsArray() && !entries.IsNull()) throw FormatError("a page is not a list");
    if (!texture) return;

    std::set<std::string_view> names;
    for (const Json& item : entries.items()) {
        const KinetraFields entry(item);
        const std::string& name = entry.Text("n");
        // Images without a name may repeat.
        if (!name.empty() && !names.insert(name).second)
            throw FormatError("two images are named " + engine::Strings::Excerpt(name));
        images.push_back(std::make_shared<const DataImage>(CutImage(*texture, entry)));
    }
}

std::shared_ptr<const DataImage> TextureGroup::GetDataImage(int image) const {
    return image >= 0 && image < std::ssize(images) ? images[image] : nullptr;
}

}  // namespace Pavo
