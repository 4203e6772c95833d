#pragma once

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

/// Anchors its object to the screen's safe area. Its parent must cover the screen.
class SafeAreaFitter final : public LayoutController {
public:
    void Apply() override;

private:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
