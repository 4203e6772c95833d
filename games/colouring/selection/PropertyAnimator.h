#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

/// The zoom and fade of a franchise tile.
class PropertyAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<PropertyAnimator>& type);

    /// "up" zooms the chosen tile, "down" shrinks the others; both fade out.
    void ZoomFade(const std::string& direction);
    void FadeUp();
    void SetAlphaToZero();
    void UpdateAlpha();
    void Reset();

    bool isFadingDown = false;
    bool isFadingUp = false;
    float alpha = 1;

private:
    void OnUpdate() override;
    void SetImageAlpha(float value);
};

namespace VelmoraColoring {

/// A page tile: the page that it opens, and what analytics hears of it.
class PageSelectionItem final : public engine::Component {
public:
    static void Describe(engine::Type<PageSelectionItem>& type);

    std::string page;
    std::string analyticsIP;
};

/// A holder of a franchise's name on its button; nothing reads it.
class PropertySelectButton final : public engine::Component {
public:
    static void Describe(engine::Type<PropertySelectButton>& type);
    std::string propertyName;
};

/// A still background of a franchise; it has no behaviour.
class PropertyBGStillImage final : public engine::Component {
public:
    static void Describe(engine::Type<PropertyBGStillImage>& type);
    engine::Ref<engine::Image> backgroundImage;
};

}  // namespace VelmoraColoring
