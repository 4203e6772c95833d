#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// Any screen that is narrower than 1.7 to 1.
bool IsTablet();
/// The same, and it logs the answer.
bool AnnounceTablet();

/// Beside an image: picks its picture by the screen's shape.
class SmartBackground final : public engine::Component {
public:
    static void Describe(engine::Type<SmartBackground>& type);

    engine::Ref<engine::Sprite> tabletBG;
    engine::Ref<engine::Sprite> phoneBG;

private:
    void OnCreate() override;
};

/// Beside an aspect-ratio fitter: makes it keep the shape that the rectangle has now.
class AspectRatioCalc final : public CopyComponent {
public:
    static void Describe(engine::Type<AspectRatioCalc>& type);

    void SetImageAspectRatio();
};

/// Beside a sprite renderer: stretches it over the view of the main camera, which is orthographic.
class SpriteScaler final : public engine::Component {
private:
    void OnStart() override;
};

/// Puts its object a panel's height below the top of the main camera's view.
class InitialYPlacement final : public engine::Component {
public:
    static void Describe(engine::Type<InitialYPlacement>& type);

    engine::Ref<engine::Image> Panel;
    engine::Ref<engine::Canvas> canvas;

private:
    void OnCreate() override;
};

}  // namespace MusicVideo
