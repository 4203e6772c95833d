#pragma once

#include "games/dance/stages/GameData.h"
#include "platform/ui/Slider.h"

namespace Tressol::Nivra::UI {

/// The bar that follows a pass for as long as it is active, and makes the slot under it glow.
class LiveRecordVisual final : public engine::Component {
public:
    static void Describe(engine::Type<LiveRecordVisual>& type);

    /// Rewinds the bar, and makes it as long as a pass on the stage `stageIndex`.
    void UpdateSliderMaxValue();
    void UpdateDanceIconHighlight();
    DanceTracks::TrackConfig& trackConfig() const { return *gameData->trackConfigs.at(stageIndex); }

    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Image>> iconGlowSprites;  ///< One for each slot.
    float pos = 0;                                            ///< Seconds of playing.
    int stageIndex = 0;
    float glowSpd = 0.05f;  ///< Alpha a frame.
    float maxGlow = 1;
    engine::Ref<Data::GameData> gameData;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace Tressol::Nivra::UI
