#pragma once

#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/flow/LoaderControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// The title screen. The selfie scene opens once the title has been spoken.
class TitleControl final : public engine::Component {
public:
    static void Describe(engine::Type<TitleControl>& type);

    /// The play button.
    void InitialLoad();

    engine::Ref<engine::SceneObject> audioPlayerPrefab;
    engine::Ref<engine::SceneObject> titleBox;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<LoaderControl> loader;
    engine::Ref<engine::AudioClip> titleClip, buttonSFX;

private:
    void OnStart() override;

    engine::Ref<AudioPlayer> audioPlayer;
};

}  // namespace com::lantermoss::kestroar
