#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/narration/NivraController.h"
#include "games/detective/narration/Speech.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// Tells what an authored mystery is about, over the home screen, and then launches it. A tap skips a line.
class ScreenOuttro final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenOuttro>& type);

    engine::Ref<engine::Text> dialogueText;
    engine::Ref<NivraController> nivraController;

private:
    void Init() override;
    void Update(float dt) override;
    void StartVO();
    void OnVOText(const std::string& text);
    void OnVOEnd();

    std::size_t nextLine = 0;
    /// The line that the home screen cut off reports its end too, and must not pass for one of ours.
    bool isSpeaking = false;
    TapLock tapLock;
};

}  // namespace NivraOstrell
