#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace com::lantermoss::kestroar {

/// Floats the worth of a hit upwards. It is free for another while its object is inactive.
class TargetRangeHitPopup final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeHitPopup>& type);

    // `pos` is an anchored position in the parent, and is moved sideways to keep the popup inside it.
    void PopScore(int value, engine::Vec2 pos);
    void PopScore(std::string value, bool isPenalty, engine::Vec2 pos);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> scoreText;

private:
    void PopScoreHelper(bool isPenalty, engine::Vec2 pos);
    void FinishTween() { object().SetActive(false); }
};

}  // namespace com::lantermoss::kestroar
