#pragma once

#include "tools/content/Node.h"

namespace content {

/// All that an AR scene needs, as an object "Ar" with the children "ArSession" and "ArOrigin" (with its ray caster and
/// planes). The main camera is "ArOrigin/ArCamera".
Node ArRig();

/// A main camera, "SelfieCamera", that shows the front camera's picture behind the scene. `anchor` may name an object
/// to keep on the face.
Node SelfieCamera(std::string_view anchor = {});

}  // namespace content
