#pragma once

#include <array>
#include <optional>

#include "platform/core/math/Color.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Rect.h"

namespace engine {

class Camera;
class Material;
class RenderTarget;

struct Lighting {
    static constexpr int kMaxLights = 4;

    Color ambient = Color::White;
    int count = 0;
    std::array<Vec4, kMaxLights> positions;  ///< With w = 0, the direction towards the light.
    std::array<Vec4, kMaxLights> colors;     ///< w is one over the range.
    Color fogColor;
    float fogStart = 0;
    float fogPerUnit = 0;
};

/// Where one run of drawing goes, and how it sees the world. It lasts only for that run.
struct View {
    /// One unit to a pixel of the whole target, with no depth.
    static View Flat(RenderTarget& target);

    RenderTarget& target;
    Rect viewport;  ///< In whole pixels.
    Mat4 viewProjection;
    const Camera* camera = nullptr;
    Vec3 eye;
    bool hasDepth = false;
    /// It lies at the far plane, and shows only where nothing has been drawn: it neither writes nor skips the test.
    bool isBackdrop = false;
    Lighting lighting;
    /// Draws everything with this material in place of its own, as a camera's recorded commands and its depth
    /// picture do.
    const Material* replacement = nullptr;
    /// What a mesh must reach into to be drawn; absent: viewProjection.
    std::optional<Mat4> culling;
};

/// False when all of the box lies beyond one side of clip space.
bool ReachesClipSpace(const Bounds& box, const Mat4& toClip);

/// Whether the matrix turns things inside out, as a negative scale does, so that their fronts face the other way.
bool Mirrors(const Mat4& m);

}  // namespace engine
