#pragma once

#include "platform/core/ScreenShape.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

/// Gives the camera beside it another `Camera::keepsWidthBelowAspect` while the screen is taller than wide: held
/// upright, a wide scene can then take more of the width than it leaves on a tablet, where things stand beside it.
/// It can also move the camera aside upright, so that a view which leaves room beside what it shows for a screen's
/// other parts, held sideways, centres it when those parts stand above and below it.
/// With `narrowerThan` set, a sideways screen whose width over height is below it, as a tablet's, gives the camera
/// `narrowRect` for its viewport: a view that shows its middle between margins that a phone's screen leaves for other
/// parts can keep the margin that those parts need there and no more, where the screen is too narrow for both.
/// With `slimmerThan` set, an upright screen whose width over height is below it, as a phone's, moves it by
/// `slimMovesBy` instead: a view that the phone's narrow picture must move as far as centres what it shows can then
/// move less on a tablet's wider one, and leave room beside it there. Such a screen also gives the camera its own
/// `slimKeepsWidthBelowAspect` and `slimKeptViewFromBottom`: a view that a tablet's shorter screen must keep wide and
/// high above its controls can then keep less width on a phone's long one, and see less of what lies above it.
/// Held sideways on any other screen, the camera keeps the values and the place that its scene gave it. All are
/// written only as the screen changes shape.
/// Beside no camera it only moves its object: a mark that a camera is moved to, say, then moves aside with it.
class UprightView final : public Component {
public:
    static void Describe(Type<UprightView>& type);

    float keepsWidthBelowAspect = 0;      ///< 0 keeps the height upright.
    float keptViewFromBottom = -1;        ///< The camera's, upright: below zero, the view kept stays in the middle.
    Vec3 movesBy;                         ///< Upright, from its sideways place, in its parent's space.
    float narrowerThan = 0;               ///< Width over height; 0 gives no narrow viewport.
    Rect narrowRect{0, 0, 1, 1};          ///< As fractions of the screen.
    float slimmerThan = 0;                ///< Width over height of an upright screen; 0 gives no slim place.
    Vec3 slimMovesBy;                     ///< Upright on a slim screen, from its sideways place.
    float slimKeepsWidthBelowAspect = 0;  ///< The camera's, upright on a slim screen.
    float slimKeptViewFromBottom = -1;    ///< The camera's, upright on a slim screen.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    bool IsSlim() const;

    ScreenShape shape = ScreenShape::Sideways;
    bool slim = false;
    float sidewaysKeeps = 0;  ///< The scene's values, kept while the screen has another shape.
    float sidewaysFromBottom = -1;
    Rect sidewaysRect;
};

}  // namespace engine
