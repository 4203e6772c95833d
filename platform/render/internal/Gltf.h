#pragma once

#include <span>

#include "platform/render/MeshData.h"

namespace engine {

/// The meshes of a binary glTF 2.0 file as one mesh: a submesh for each primitive, in the order of the nodes, and
/// mirrored in x into the engine's left-handed space. Throws for anything malformed; never opens another file.
MeshData ReadGlb(std::span<const std::uint8_t> file);

}  // namespace engine
