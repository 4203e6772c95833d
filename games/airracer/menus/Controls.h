#pragma once

#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

/// Lets each arrow be pressed only while there is a page on its side.
void EnableArrows(const engine::PagedScrollView& view, engine::Button& previous, engine::Button& next);

/// Shows the sprite at its own size.
void ShowNative(engine::Image& image, engine::Ref<engine::Sprite> sprite);

/// Replaces every `token` in the label's text.
void FillIn(engine::Text& label, std::string_view token, std::string_view value);

}  // namespace TQVarlowRacer
