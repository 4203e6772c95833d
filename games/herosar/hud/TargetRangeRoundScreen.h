#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace com::lantermoss::kestroar {

/// Announces a level, and shows the countdown: each number comes in on the next text while the last one leaves.
class TargetRangeRoundScreen final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeRoundScreen>& type);

    void SetRoundImage(engine::Ref<engine::Sprite> sprite) { roundBG->sprite = sprite; }
    void SetRound(int value) { SetRound(std::to_string(value)); }
    void SetRound(const std::string& value) { roundText->text = "LEVEL " + value; }
    void SetCountdown(int value) { SetCountdown(std::to_string(value)); }
    void SetCountdown(const std::string& value);
    void PulseCountdown();
    void FadeCountdown();
    void HideAllCountdownText();
    /// The texts' parent.
    engine::SceneObject& countdownGroup() const { return *countdownTexts.at(0)->object().parent(); }

    engine::Ref<engine::Image> roundBG;
    engine::Ref<engine::Text> roundText;
    std::vector<engine::Ref<engine::Text>>
        countdownTexts;  ///< Not below this object, which is hidden during the countdown.

private:
    int curCountdownText = -1;
};

}  // namespace com::lantermoss::kestroar
