#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "frameworks/musicvideo/scenes/SceneLoader.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// Leaves the preload scene once enough clips are in. The rest go on loading behind the next scenes.
class PreloadController final : public CopyComponent {
public:
    static void Describe(engine::Type<PreloadController>& type);

    /// The clips to wait for; 0 means all. It falls with the queue, so failures never hold the scene back.
    int amount = 1;
    float waitForSeconds = 2;  ///< From then until the scene changes.
    SceneNames target = SceneNames::Preload;

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine Continue();

    bool done = false;
};

/// Colours the loading screen.
class LoadingStyle final : public engine::Component {
public:
    static void Describe(engine::Type<LoadingStyle>& type);

    engine::Ref<engine::Image> backgroundFill;
    engine::Ref<engine::Image> circleImage;
    engine::Color bgFillColor;
    engine::Color circleColor;

private:
    void OnCreate() override;
};

}  // namespace MusicVideo
