/*
 * Plays one timed move on opening: the tray starts out of sight, begins to rise after 0.75
 * seconds, is up at 1.25, begins to sink at 4.25 and is down at 4.75.
 */
#include "games/detective/search/ScreenGameplay.h"

namespace NivraOstrell {
namespace {
constexpr float kBelowTheScreen = -450;
}

void ScreenGameplay::Describe(engine::Type<ScreenGameplay>& type) {
    type.Base<ScreenBase>()
        .Field("_objectiveCountText", &ScreenGameplay::objectiveCountText)
        .Field("_dialogueTray", &ScreenGameplay::dialogueTray);
}

void ScreenGameplay::Init() {
    ScreenBase::Init();
    objectiveCountText->text.clear();
    dialogueTray->SetAnchoredY(kBelowTheScreen);
    tweener.Tween({dialogueTray, 0.5f, Ease::Out, 0.75f}, {{"anchoredY", 0}});
    tweener.Tween({dialogueTray, 0.5f, Ease::Out, 3, kQueue}, {{"anchoredY", kBelowTheScreen}});
}

}  // namespace NivraOstrell
