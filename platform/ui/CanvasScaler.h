#pragma once

#include "platform/scene/Component.h"

namespace engine {

enum class ScreenMatch {
    WidthOrHeight,  ///< Blends, by `match`, between keeping the reference width (0) and height (1).
    Expand,         ///< The canvas is never smaller than the reference.
    Shrink,         ///< The canvas is never larger.
};

/// Beside a root canvas: scales it with the screen, so that it is laid out in the units of a reference resolution.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vec2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vec2 size);
    ScreenMatch screenMatch() const { return mode; }
    void SetScreenMatch(ScreenMatch value);
    float match() const { return heightShare; }
    void SetMatch(float value);

    /// Pixels to a canvas unit on a screen of that size.
    float ScaleFor(Vec2 pixels) const;

    float referencePixelsPerUnit = 100;  ///< Canvas units to one unit of a sprite: it sets images' native size.

private:
    void OnEnable() override { Refit(); }
    void Refit();

    Vec2 reference{800, 600};
    ScreenMatch mode = ScreenMatch::WidthOrHeight;
    float heightShare = 0;
};

}  // namespace engine
