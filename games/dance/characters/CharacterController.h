#pragma once

#include "games/dance/Forward.h"
#include "games/dance/stages/GameData.h"

namespace Tressol::Nivra::Characters {

enum class CurrentCharacters { Character1 = 1, Character2, Character3, All };

/// The beat. It steps through the track's slots, and at each new dance sets the trigger of that number ("0" to "7") on
/// the three characters' animators. A record button that is held writes its dance into the slot under the beat.
class CharacterController final : public engine::Component {
public:
    static constexpr int LOOPSYNCCOUNT = 5;  ///< Passes between restarts of the music.

    static void Describe(engine::Type<CharacterController>& type);

    void SetCharacters(engine::SceneObject& first, engine::SceneObject& second, engine::SceneObject& third);
    /// Takes the beat from the settings of `stageIndex`.
    void UpdateCurrentConfig();

    /// Dances the track, from the current slot on.
    void SetPlayTrack(DanceTracks::DanceTrack& track);
    /// Starts the beat at the first slot, and shows the controls for playing.
    void UpdateTimeLine();
    /// Stops, rewinds, and shows the controls for editing.
    void OnPaused();
    void StartNewLoop();
    /// Restarts the music, so that it does not drift from the dancing.
    void SyncDancing();

    /// Starts the current slot's dance, unless it is the one that runs.
    void PlayAnimation();
    void StopAnimation();
    static void PlayAnimationTrack(engine::SceneObject& character, int dance);
    static void StopPlayingAnimation(engine::SceneObject& character, std::string_view trigger);

    void HandleRecordButtonDown(int dance);
    void HandleRecordButtonUp(int dance);
    /// Whether too much of the beat has passed to begin its dance.
    bool PastLowerTimeThreshold() const;
    void buttonReset();

    bool isPlaying = false;
    int sequenceCount = 0;  ///< The slot under the beat.
    int stageIndex = 0;
    int stopAnim = 0;  ///< The trigger that ends the dancing.
    engine::Ref<engine::SceneObject> Character1, Character2, Character3;
    engine::Ref<DanceTracks::DanceTrack> characterTrackAll;
    engine::Ref<DanceTracks::TrackConfig> trackConfig;
    engine::Ref<engine::SceneObject> sequenceUI, recordUI, playButton, pauseButton;
    engine::Ref<UI::SwapUI> characterButton1, characterButton2, characterButton3, characterButtonAll;
    engine::Ref<Data::GameData> gameData;
    engine::Ref<DanceTracks::DanceTrackView> trackView;
    engine::Ref<UI::LiveRecordVisual> liveRecordVisual;
    engine::Ref<Managers::OnBoardingController> onBoardingController;

    // Content and the tuning panel may set these, but they change nothing.
    float AnimSpeedTime = 0;
    float OffSetTime = 0;
    int BarCounter = 0;

private:
    void OnCreate() override { UpdateCurrentConfig(); }
    void OnUpdate() override;
    void Beat();
    void LiveRecordUpdate();
    void Rewind(bool playing);
    bool IsRecordButtonHeld() const { return heldButtonIndex > DanceTracks::kNoDance; }

    int loopCount = 0;                              ///< Passes since the music began.
    int sequencePrevCount = DanceTracks::kNoDance;  ///< The dance that the characters got last.
    int heldButtonIndex = DanceTracks::kNoDance;    ///< The dance of the record button that is held.
    float timer = 0;                                ///< Seconds to the next beat.
    float waitTime = 0;                             ///< Seconds between beats.
};

}  // namespace Tressol::Nivra::Characters
