#pragma once

#include <optional>

#include "platform/core/ScreenShape.h"
#include "platform/ui/Layout.h"

namespace engine {

/// Sizes its object to what its text, image or layout group prefers.
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void Apply() override;

    bool fitsWidth = false;
    bool fitsHeight = false;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its object's width over its height at a ratio.
class AspectRatioFitter final : public LayoutController {
public:
    static void Describe(Type<AspectRatioFitter>& type);

    AspectMode aspectMode() const { return mode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return ratio; }
    void SetAspectRatio(float value);

    void Apply() override;

private:
    void OnEnable() override { Apply(); }

    AspectMode mode = AspectMode::None;
    float ratio = 1;
};

/// Scales its object evenly until it covers its parent, so that a picture or a whole scene made for one shape of screen
/// fills any other: the long sides are cut evenly, and the object keeps its anchors and size, and its children their
/// places on it. It never shrinks the object: a picture made wider than the screen, to be panned, keeps its overhang.
/// Its object sits centred in its parent.
class CoverFitter final : public LayoutController {
public:
    void Apply() override;

private:
    void OnEnable() override { Apply(); }
};

/// Scales its object evenly until it fits inside its parent, so that a panel laid out for a roomy screen stands whole
/// where its parent leaves less room: its parts shrink together and keep their places on it. It never grows the
/// object, and it scales about the object's pivot, so an object pinned by its top edge keeps that edge where it is.
class FitInsideFitter final : public LayoutController {
public:
    void Apply() override;

private:
    void OnEnable() override { Apply(); }
};

/// Gives its object a second place for a screen that stands upright (taller than wide), so that a layout made
/// sideways can stand its parts in a column: anchored at `anchor` of its parent, `position` from it, of `size` where
/// that is not zero, and scaled evenly by `scale`. With `anchorMax` set, the object spans from `anchor` to it, and
/// `size` is what it adds to that span, as a stretched object's size delta: a part that should fill the room the
/// screen's length leaves, as above a card, grows with it. With `narrowerThan` set, a sideways screen whose width over
/// height is below it, as a tablet's, gives the object a third place, the `narrow` ones: a scene that leaves room
/// beside its middle for its parts on a phone can stand them above and below it where the screen is too narrow for
/// that. With `slimmerThan` set, an upright screen whose width over height is below it, as a phone's, moves the object
/// to `slimPosition` from the same anchor and scales it by `slimScale`: a part that a tablet has no height to grow can
/// grow on the phone's longer screen. Held sideways on any other screen, the object keeps the place its scene gave it.
/// The place is written only as the screen changes shape, so code may move the object afterwards.
class UprightLayout final : public LayoutController {
public:
    static constexpr float kAtAnchor = -1;

    static void Describe(Type<UprightLayout>& type);

    void Apply() override;

    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchorMax{kAtAnchor, kAtAnchor};  ///< Below zero, the same as `anchor`.
    Vec2 position;
    Vec2 size;  ///< Zero keeps the object's own, unless the object spans from `anchor` to `anchorMax`.
    float scale = 1;
    float narrowerThan = 0;  ///< Width over height; 0 gives no narrow place.
    Vec2 narrowAnchor{0.5f, 0.5f};
    Vec2 narrowPosition;
    Vec2 narrowSize;  ///< Zero keeps the object's own.
    float narrowScale = 1;
    float slimmerThan = 0;  ///< Width over height of an upright screen; 0 gives no slim place.
    Vec2 slimPosition;
    float slimScale = 1;

private:
    struct Place {
        Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
        Vec3 scale;
        Vec2 size;  ///< Of its rectangle.
    };

    void OnEnable() override { Apply(); }
    void Take(const Place& place);

    bool IsSlim() const;

    ScreenShape shape = ScreenShape::Sideways;
    bool slim = false;
    std::optional<Place> sideways;  ///< The scene's place, kept while the object stands in another.
};

/// Anchors its object to the screen's safe area. Its parent must cover the screen.
class SafeAreaFitter final : public LayoutController {
public:
    void Apply() override;

private:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
