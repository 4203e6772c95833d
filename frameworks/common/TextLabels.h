#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace Common {

/// Writes a label that the scene may not have: a screen whose author left one out still shows the rest.
inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace Common
