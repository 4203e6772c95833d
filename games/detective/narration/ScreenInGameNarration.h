#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/narration/Speech.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// A box that shows the subtitles of whatever is said. Nothing opens it: it works wherever content puts it.
class ScreenInGameNarration final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenInGameNarration>& type);

    void AdjustNarrationState(NarrationState next);

    engine::Ref<engine::Text> dialogue;
    NarrationState narrationState = NarrationState::NONE;

private:
    void Init() override;
    void OnVOText(const std::string& text);
    void OnAnimEnd(const std::string& message);

    bool allowInput = false;
};

}  // namespace NivraOstrell
