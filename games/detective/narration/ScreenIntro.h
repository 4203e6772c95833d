#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/narration/NivraController.h"
#include "games/detective/narration/Speech.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// The heroine's greeting, over the first home screen of a launch. A tap skips a line.
class ScreenIntro final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenIntro>& type);

    engine::Ref<engine::Text> dialogueText;
    engine::Ref<NivraController> nivraController;

private:
    void Init() override;
    void Update(float dt) override;
    void UpdateProgress();
    void NextLine();
    void OnVOEnd();
    void CloseIntro();

    int index = 0;
    TapLock tapLock;
    float secondsToNextLine = 0;
};

}  // namespace NivraOstrell
