#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/video/VideoPlayer.h"

namespace SigilIDCreator {

/// The result screen: plays the recording, saves or shares it, and deletes it as the screen is left.
class ResultController final : public engine::Component {
public:
    static void Describe(engine::Type<ResultController>& type);

    void LoadVideo();
    void PlayVideo();
    void SaveVideo();
    void GoToRecord();

    engine::Ref<engine::VideoPlayer> previewPlayer;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> saveButton;  ///< Its animator draws attention to it.
    engine::Ref<engine::SceneObject> saveFeedback;
    float thumbnailPreviewStillTime = 1;  ///< The second that shows after a playback.
    bool turnOnShare = false;             ///< The save button opens the share sheet instead.

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnPlayerPrepareComplete(engine::VideoPlayer& sender);
    engine::Routine PlayVO();
    engine::Routine VideoPlaying();

    bool playingVideo = false;
};

}  // namespace SigilIDCreator
