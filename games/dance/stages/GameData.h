#pragma once

#include "games/dance/track/DanceTrack.h"
#include "games/dance/track/SwapUI.h"
#include "platform/audio/AudioSource.h"

namespace Tressol::Nivra::Data {

struct StageCharacters {
    static void Describe(engine::Type<StageCharacters>& type);
    std::vector<engine::Ref<engine::SceneObject>> characters;  ///< At least three; inactive unless the stage is shown.
};

struct TrackData {
    static void Describe(engine::Type<TrackData>& type);
    std::vector<engine::Ref<DanceTracks::DanceTrack>> musicloop;  ///< Only the first is used.
};

struct ButtonSwapUI {
    static void Describe(engine::Type<ButtonSwapUI>& type);
    std::vector<engine::Ref<UI::SwapUI>> swapUI;  ///< The four dance buttons.
};

struct DanceNumbersPerLocation {
    static void Describe(engine::Type<DanceNumbersPerLocation>& type);
    std::vector<int> dances;  ///< What a random fill draws from.
};

/// The main scene's table of what belongs to each stage.
class GameData final : public engine::Component {
public:
    static void Describe(engine::Type<GameData>& type);

    DanceTracks::DanceTrack& TrackOf(int stage) const { return *trackData.at(stage).musicloop.at(0); }
    engine::Ref<engine::Sprite> PictureOf(int dance) const { return danceImages.at(dance)->sprite; }

    // An entry for each stage.
    std::vector<StageCharacters> stageCharacters;
    std::vector<TrackData> trackData;
    std::vector<ButtonSwapUI> swapUiButtons;
    std::vector<DanceNumbersPerLocation> danceNumbersPerLocation;
    std::vector<engine::Ref<DanceTracks::TrackConfig>> trackConfigs;
    std::vector<engine::Ref<engine::AudioSource>> music;
    std::vector<engine::Ref<engine::SceneObject>> stages;
    std::vector<engine::Ref<engine::SceneObject>> danceButtons;  ///< The panels.

    std::vector<engine::Ref<engine::Image>> trackimages;  ///< One for each slot.
    std::vector<engine::Ref<engine::Image>> danceImages;  ///< One for each dance; the first shows an empty slot.
};

}  // namespace Tressol::Nivra::Data
