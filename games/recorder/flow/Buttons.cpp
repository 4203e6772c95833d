/*
 * Plays a sound on a button's click, and flips the shared developer flag after a run of taps.
 */
#include "games/recorder/flow/Buttons.h"

#include "games/recorder/flow/GameManager.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/ui/Button.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr int kTapsForDebugMode = 10;
}

void HomeButton::OnStart() {
    RequireComponent<Button>().onClick.Add(this, [] { SoundManager::PlaySingleSFX(Sfx::kButton); });
}

void DebugButton::Describe(Type<DebugButton>& type) {
    type.Field("tapCount", &DebugButton::tapCount).Method("Tap", &DebugButton::Tap);
}

void DebugButton::Tap() {
    // The count goes up before the test, so taps one to nine return here; the tenth passes, and
    // sets the count back to 0 for the next run.
    if (++tapCount < kTapsForDebugMode) return;
    tapCount = 0;
    GameManager& game = *GameManager::instance();
    game.DebugMode = !game.DebugMode;
}

}  // namespace SigilIDCreator
