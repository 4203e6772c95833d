#pragma once

#include "frameworks/musicvideo/player/VideoPlayerController.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// Shows an object for a while from some song time on, with a short intro picture the first time.
class TimeCodeDrivenGameObject final : public engine::Component {
public:
    static void Describe(engine::Type<TimeCodeDrivenGameObject>& type);

    void HideGO() { timeCodeGO->SetActive(false); }

    engine::Ref<VideoPlayerController> vpc;
    engine::Ref<engine::SceneObject> timeCodeGO;
    bool isHiddenByDefault = false;  ///< Otherwise it is there from the start, and never finishes.
    bool caresAboutIndex = false;    ///< It shows only at the angle position `targetVideoIndex`.
    int targetVideoIndex = 0;
    float spawnTime = 0;
    float duration = 0;  ///< Of the window in which it can spawn, and again of its life from then on.
    engine::Ref<engine::Image> introIMG;
    engine::Ref<engine::Image> introFillIMG;  ///< Catches touches during the intro.

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Routine Live();
    void Show();
    void PlayIntro();

    bool spawned = false;
    bool finished = false;
    bool hasPlayedIntro = false;
};

}  // namespace MusicVideo
