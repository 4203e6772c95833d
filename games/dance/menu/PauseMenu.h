#pragma once

#include "games/dance/Forward.h"
#include "games/dance/stages/GameData.h"
#include "platform/ui/Button.h"

namespace Tressol::Nivra::UI {

/// On the menu's panel, which is inactive until the game is paused. It stops time and the music.
class PauseMenu final : public engine::Component {
public:
    static void Describe(engine::Type<PauseMenu>& type);
    /// Whether the child has turned the sound off. It lasts across scenes, until the game exits.
    static bool Muted();

    /// Subscribes the buttons.
    void Init(Data::GameData& data);
    void OnPause();
    void OnPlay();
    /// Closes the menu and leaves the music as it is.
    void Unpause();
    /// Empties the tracks, and begins the tour.
    void OnHelp();
    void OnAudioChanged();
    void UpdateAudioButton();
    void OnHome();

    engine::Ref<engine::Button> pauseButton, playButton, helpButton, muteButton, unmuteButton, homeButton;
    engine::Ref<engine::SceneObject> onBoardingObject;
    engine::Ref<Managers::OnBoardingController> onBoardingController;
    engine::Ref<Characters::CharacterController> characterController;
    engine::Ref<DanceTracks::DanceTrackView> danceTrackView;
    engine::Ref<engine::AudioSource> onBoardingAudio;

private:
    void OnStart() override { UpdateAudioButton(); }
    void PauseMusic();

    engine::Ref<Data::GameData> gameData;
    engine::Ref<engine::AudioSource> pausedTrack;
};

}  // namespace Tressol::Nivra::UI
