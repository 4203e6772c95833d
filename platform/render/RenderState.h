#pragma once

namespace engine {

enum class Blend { Opaque, Alpha, Additive, Multiply, Premultiplied, Erase };
enum class Cull { Off, Front, Back };
enum class Compare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement, Invert };

/// What is drawn sooner and later within one sorting order. Up to kLastOpaque all comes first, near to far.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kOpaque = 2000;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// How a shader's colours meet what is already drawn. Front faces are wound clockwise.
struct RenderState {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    Compare depthTest = Compare::LessEqual;
    bool depthWrite = false;
    bool colorWrite = true;
    Compare stencilTest = Compare::Disabled;
    StencilOp stencilPass = StencilOp::Keep;
    int stencilValue = 0;

    bool operator==(const RenderState&) const = default;
};

}  // namespace engine
