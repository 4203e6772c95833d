#pragma once

#include "platform/core/TypeRegistry.h"

namespace MusicVideo {

/// Offers each copy's components and data assets under that copy's namespace: "NXB_Numbers.ToggleUV".
void Register(engine::TypeRegistry& types);

}  // namespace MusicVideo
