#pragma once

#include "games/dance/Forward.h"
#include "games/dance/audio/AudioPrompts.h"
#include "games/dance/stages/GameData.h"

namespace Tressol::Nivra::DanceTracks {

/// Shows the track of the stage in the slots' images, edits it, and starts it.
class DanceTrackView final : public engine::Component {
public:
    static void Describe(engine::Type<DanceTrackView>& type);

    void ViewCurrentTrack(const DanceTrack& track);
    /// Turns to the track of `stageIndex`.
    void SetSceneTrack();
    /// Takes a `CurrentCharacters`. Only all of them together have a track.
    void SetCurrentTrack(int character);
    /// For whoever changed the stage's track other than through a slot: the slots read it anew, and it is drawn.
    void ReloadTrack();

    /// Whether empty slots invite a dance.
    bool HighlightBlocks() const { return highlightBlocks; }
    void SetHighlightBlocks(bool on);

    void TrackSquenceUpdater(int slot, int dance);
    bool CheckTrackFilled() const;
    /// Fills every slot with one of the stage's dances, at random.
    void AutoPopulate();
    /// Empties the tracks of the first six stages.
    void AutoCleanOnBoarding();
    void PlayTrackNow();

    engine::Ref<DanceTrack> currenttrack;        ///< Shown and edited.
    engine::Ref<DanceTrack> AllCharactersTrack;  ///< Danced.
    engine::Ref<engine::Sprite> highlightedDanceBlockSprite;
    int stageIndex = 0;
    engine::Ref<Audio::AudioPromptClips> PlayPrompts;
    engine::Ref<Audio::AudioPromptClips> AutoFillPrompts, TrackFilledPrompts;  ///< Never spoken.
    engine::Ref<DanceController> danceController;
    engine::Ref<Characters::CharacterController> characterController;
    engine::Ref<Prompts::AudioPrompts> audioPrompts;
    engine::Ref<Data::GameData> gameData;
    engine::Ref<Managers::StageController> stageController;

private:
    bool highlightBlocks = false;
};

}  // namespace Tressol::Nivra::DanceTracks
