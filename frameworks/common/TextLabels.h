#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Common {

/// Writes a label that the scene may not have: a screen whose author left one out still shows the rest. A label is
/// anything with a `text` field: a UI text or a text mesh in the world.
template <typename Label>
void SetText(const engine::Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace Common
