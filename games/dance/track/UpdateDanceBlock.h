#pragma once

#include "games/dance/Forward.h"
#include "games/dance/audio/AudioPrompts.h"
#include "games/dance/stages/GameData.h"
#include "platform/ui/PointerEvent.h"

namespace Tressol::Nivra::DanceTracks {

/// One slot of the track, which takes taps and drops. Its object is named after its number, "0" to "5".
class UpdateDanceBlock final : public engine::Component, public engine::DropHandler {
public:
    static void Describe(engine::Type<UpdateDanceBlock>& type);

    /// Reads its dance from the track of that stage.
    void SetTrackAnimationID(int stage);
    void SetDanceBlock(int dance);
    void OnRemoveBlock();
    void OnDrop(const engine::PointerEvent& event) override;

    int currentBlockAnimation = kEmptySlot;
    int previousBlockAnimation = kNoDance;  ///< Before the last change. A swap hands it to the other slot.
    engine::Ref<DanceTrackView> danceTrackView;
    engine::Ref<DanceController> danceController;
    engine::Ref<Prompts::AudioPrompts> audioPrompts;
    engine::Ref<Audio::AudioPromptClips> RemoveBlockPrompts;
    engine::Ref<Data::GameData> gameData;

private:
    void OnStart() override;
    void OnClicked();
    void Store(int dance);
    int trackPoint() const;
};

}  // namespace Tressol::Nivra::DanceTracks
