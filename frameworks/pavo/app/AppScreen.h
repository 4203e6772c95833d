#pragma once

#include "platform/core/math/Rect.h"

namespace Pavo {

/// The framework's view of the screen; reached as `SApplication::width()`.
class AppScreen {
public:
    static constexpr int ORIENTATION_UNKNOWN = 0;
    static constexpr int ORIENTATION_LANDSCAPE = 1;
    static constexpr int ORIENTATION_PORTRAIT = 2;
    /// The height of a simulated notch, as a fraction of the screen's.
    static constexpr float NOTCH_FACTOR_HEIGHT = 0.0542f;

    // The size that every screen is laid out for, in canvas units.
    static float width();
    static float height();
    static float halftWidth() { return width() / 2; }
    static float halfHeight() { return height() / 2; }
    static float relativeWidth() { return width(); }
    static float relativeHeight() { return height(); }

    static int RealHeight();  ///< In pixels, as last measured.
    /// Screen pixels to a canvas unit, as last measured: the framework's canvases are never smaller than the reference,
    /// so they scale with the height where the screen is wider than the reference, and with the width elsewhere.
    static float PixelsPerUnit();
    static int screenOrientation();
    static bool isLandscape() { return screenOrientation() == ORIENTATION_LANDSCAPE; }
    static bool isPortrait() { return screenOrientation() == ORIENTATION_PORTRAIT; }

    /// In pixels from the bottom-left corner: the device's, unless a notch is being simulated.
    static engine::Rect safeArea();
    static bool isFakeNotchEnabled();
    static void SetFakeNotchEnabled(bool enable);

    static bool isLTR();  ///< Whether text runs left to right; true at first.
    static void SetLTR(bool leftToRight);

    // For the application object. The checks tell the router of what has changed.
    static void MeasureScreen();
    /// Whether a new size was taken over.
    static bool CheckScreenResolution(bool simulateNotchArea);
    static void CheckScreenOrientation();
};

}  // namespace Pavo
