#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {

/// Sprites by category and label: "Hat" / "crown", "Mouth" / "open". A character's skins and costumes are libraries.
class SpriteLibrary final : public DataAsset {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string category;
        std::string label;
        Ref<Sprite> sprite;
    };

    static void Describe(Type<SpriteLibrary>& type);

    /// Null where it has none of that category and label.
    Ref<Sprite> Find(std::string_view category, std::string_view label) const;
    /// The labels of a category, in the order of the entries.
    std::vector<std::string> LabelsOf(std::string_view category) const;

    std::vector<Entry> entries;
};

/// Shows the sprite of its category and label from its library on the `SpriteRenderer` or `SpriteSkin` beside it,
/// as it is enabled and whenever the label changes. A label that the library lacks leaves the sprite as it was, with a
/// warning.
class SpriteResolver final : public Component {
public:
    static void Describe(Type<SpriteResolver>& type);

    void SetCategoryAndLabel(std::string category, std::string label);
    void SetLabel(std::string label) { SetCategoryAndLabel(category, std::move(label)); }

    Ref<SpriteLibrary> library;
    std::string category;
    std::string label;

private:
    void OnEnable() override { Resolve(); }
    void Resolve();
};

}  // namespace engine
