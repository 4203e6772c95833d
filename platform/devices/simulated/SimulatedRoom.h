#pragma once

#include <optional>
#include <span>

#include "platform/devices/Face.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"

namespace engine {

/// What the simulated cameras look at: a square room, in metres, centred on where the phone starts.
namespace SimulatedRoom {

constexpr float kFloorHeight = -1.4f;
constexpr float kCeilingHeight = 2.1f;
constexpr float kHalfWidth = 6;

/// Its floor, walls and ceiling as coloured quads, none hiding another from inside.
std::span<const Vertex> Quads();

/// A still picture of it, with a friendly face if there is one.
Bitmap Photograph(int width, int height, const std::optional<Face>& face);

}  // namespace SimulatedRoom

}  // namespace engine
