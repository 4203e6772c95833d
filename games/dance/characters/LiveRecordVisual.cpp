/*
 * Advances a clock each frame, shows it on a slider, and fades in the icon under the bar while the
 * others fade out. The slider is set before the highlight, which is worked out from the slider's
 * value. A rewind takes the new length from the current stage's track configuration.
 */
#include "games/dance/characters/LiveRecordVisual.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Tressol::Nivra::UI {

void LiveRecordVisual::Describe(engine::Type<LiveRecordVisual>& type) {
    type.Field("slider", &LiveRecordVisual::slider)
        .Field("iconGlowSprites", &LiveRecordVisual::iconGlowSprites)
        .Field("pos", &LiveRecordVisual::pos)
        .Field("stageIndex", &LiveRecordVisual::stageIndex)
        .Alias("StageIndex", "stageIndex")
        .Field("glowSpd", &LiveRecordVisual::glowSpd)
        .Field("maxGlow", &LiveRecordVisual::maxGlow)
        .Field("gameData", &LiveRecordVisual::gameData)
        .Method("UpdateSliderMaxValue", &LiveRecordVisual::UpdateSliderMaxValue);
}

void LiveRecordVisual::UpdateSliderMaxValue() {
    slider->SetValue(0);
    slider->maxValue = trackConfig().TrackTime;
    pos = 0;
}

void LiveRecordVisual::OnUpdate() {
    pos += engine::Time::Delta();
    // Only the shown value wraps, while pos keeps growing: with a maximum of 12, a pos of 13 shows
    // as 1.
    slider->SetValue(engine::Math::Repeat(pos, slider->maxValue));
    UpdateDanceIconHighlight();
}

void LiveRecordVisual::UpdateDanceIconHighlight() {
    const int count = static_cast<int>(iconGlowSprites.size());
    // With 6 icons and a maximum of 12, a value of 5 gives 5 / 12 * 6 = 2.5, so icon 2 is lit. A
    // full bar would give 6, which the cap turns into 5, the last icon.
    const int lit =
        std::min(engine::Math::FloorToInt(slider->value() / slider->maxValue * static_cast<float>(count)), count - 1);
    for (int index = 0; index < count; ++index) {
        float& alpha = iconGlowSprites[index]->color.a;
        if (index == lit && alpha < maxGlow) alpha += glowSpd;
        if (index != lit && alpha > 0) alpha -= glowSpd;
    }
}

void LiveRecordVisual::OnDisable() {
    // No update will fade the icons once this is disabled, so their glow is cleared at once.
    for (const engine::Ref<engine::Image>& icon : iconGlowSprites) {
        if (icon) icon->SetAlpha(0);
    }
}

}  // namespace Tressol::Nivra::UI
