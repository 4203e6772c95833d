#pragma once

#include <span>

#include "platform/render/MeshData.h"

namespace engine {

class AssetFile;

/// The meshes of a binary glTF 2.0 file as one mesh: a submesh for each primitive, in the order of the nodes, and
/// mirrored in x into the engine's left-handed space. Throws for anything malformed; never opens another file.
MeshData ReadGlb(std::span<const std::uint8_t> file);
/// The same for a file of a bundle, which reserves what the reader takes before it takes it: what the mesh holds for
/// as long as the file's assets last, and what the reader uses on the way until it is done with it.
MeshData ReadGlb(AssetFile& file);

}  // namespace engine
