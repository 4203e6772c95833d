#pragma once

#include "platform/core/Event.h"
#include "platform/core/math/Rect.h"

namespace engine {

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// The surface that the module draws on, in pixels from its bottom-left corner.
struct Screen {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();  ///< Width over height.
    static float Dpi();
    static int RefreshRate();  ///< In hertz; 60 unless the host says otherwise.
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();

    static Orientation CurrentOrientation();  ///< Never `Automatic`.
    /// Turns the screen at once: width and height swap if they do not suit.
    static void SetOrientation(Orientation orientation);
    /// Whether the screen may turn by itself to an orientation as the phone turns. All four may at first, and the
    /// clean-up allows them again; `Automatic` is never allowed.
    static bool AutoRotatesTo(Orientation orientation);
    static void SetAutoRotation(Orientation orientation, bool allowed);

    /// Seconds until the device dims, or one of the two constants. The clean-up restores it.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// Raised when the size or the safe area has changed.
    static Event<>& Changed();

    // For the host.
    static void Resize(int width, int height);
    static void SetSafeInsets(float left, float bottom, float right, float top);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hertz);
};

}  // namespace engine
