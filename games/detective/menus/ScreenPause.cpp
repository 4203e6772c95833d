/*
 * Fits the pause body to the screen on each update and swaps the audio button's picture, while
 * resuming and quitting run the inherited handlers.
 */
#include "games/detective/menus/ScreenPause.h"

#include "frameworks/qzv/sound/SoundManager.h"
#include "platform/ui/Image.h"

namespace NivraOstrell {

void ScreenPause::Describe(engine::Type<ScreenPause>& type) {
    type.Base<ScreenBase>()
        .Field("_muteButtonSprites", &ScreenPause::muteButtonSprites)
        .Method("onMuteClick", &ScreenPause::OnMuteClick)
        .Method("onResumeClick", &ScreenPause::Resume)
        .Method("onQuitClick", &ScreenPause::Quit);
}

void ScreenPause::Init() {
    PauseScreenBase::Init();
    body.Bind(*this);
}

void ScreenPause::Update(float dt) {
    PauseScreenBase::Update(dt);
    body.Fit();
}

void ScreenPause::OnMuteClick() { SetMuted(!QZV::SoundManager::Mute()); }

void ScreenPause::ShowMuted(bool muted) {
    // Muted takes entry 0 and sound takes entry 1, so content must supply both: `at` throws on a
    // shorter list.
    ComponentAt<engine::Image>(*this, "body/audio").sprite = muteButtonSprites.at(muted ? 0 : 1);
}

}  // namespace NivraOstrell
