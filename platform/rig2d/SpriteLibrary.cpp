/*
 * Looks up sprites by a category and label pair and puts the result on the components that show
 * it. A resolver stores the pair, asks its library for the sprite, then hands it to the renderer
 * and skin on its own object. Changing the pair while active triggers that lookup at once.
 */
#include "platform/rig2d/SpriteLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/SpriteSkin.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void SpriteLibrary::Entry::Describe(Type<Entry>& type) {
    type.Field("category", &Entry::category).Field("label", &Entry::label).Field("sprite", &Entry::sprite);
}

void SpriteLibrary::Describe(Type<SpriteLibrary>& type) { type.Field("entries", &SpriteLibrary::entries); }

Ref<Sprite> SpriteLibrary::Find(std::string_view category, std::string_view label) const {
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.category == category && entry.label == label; });
    // With duplicate pairs the earliest entry wins. Null means either no match or a matching entry
    // without a sprite.
    return found != entries.end() ? found->sprite : nullptr;
}

std::vector<std::string> SpriteLibrary::LabelsOf(std::string_view category) const {
    std::vector<std::string> labels;
    for (const Entry& entry : entries) {
        if (entry.category == category) labels.push_back(entry.label);
    }
    return labels;
}

void SpriteResolver::Describe(Type<SpriteResolver>& type) {
    type.Field("library", &SpriteResolver::library)
        .Field("category", &SpriteResolver::category)
        .Field("label", &SpriteResolver::label)
        .Method("SetLabel", &SpriteResolver::SetLabel);
}

void SpriteResolver::SetCategoryAndLabel(std::string newCategory, std::string newLabel) {
    // Compared before the moves below overwrite the old pair.
    const bool isNew = newCategory != category || newLabel != label;
    category = std::move(newCategory);
    label = std::move(newLabel);
    // An inactive resolver only stores the names; repeating the current pair does no new lookup.
    if (isNew && IsActiveAndEnabled()) Resolve();
}

void SpriteResolver::Resolve() {
    if (!library) return;
    const Ref<Sprite> sprite = library->Find(category, label);
    // Returning here leaves the previous sprite showing.
    if (!sprite) {
        return Log::Warning("{}: the sprite library {} has no \"{}\" / \"{}\"", object().Path(),
                            Strings::Excerpt(library->name()), Strings::Excerpt(category), Strings::Excerpt(label));
    }
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    if (const Ref<SpriteSkin> skin = GetComponent<SpriteSkin>()) skin->sprite = sprite;
}

}  // namespace engine
