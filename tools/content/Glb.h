#pragma once

#include "platform/render/MeshData.h"
#include "platform/storage/Bytes.h"

namespace content {

/// The mesh as a binary glTF 2.0 file, in that format's right-handed space.
engine::Bytes WriteGlb(const engine::MeshData& mesh);

}  // namespace content
