/*
 * Takes an object through a single life tied to the song time: waiting, live, then finished for
 * good. Each update compares the angle and the time, starts the routine that times the life, and
 * meanwhile shows or hides the object as the angle changes.
 */
#include "frameworks/musicvideo/interactive/TimeCodeDrivenGameObject.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kIntroFadeSeconds = 0.15f;
constexpr float kIntroHoldSeconds = 2;

}  // namespace

void TimeCodeDrivenGameObject::Describe(Type<TimeCodeDrivenGameObject>& type) {
    using Self = TimeCodeDrivenGameObject;
    type.Field("vpc", &Self::vpc)
        .Field("isHiddenByDefault", &Self::isHiddenByDefault)
        .Field("caresAboutIndex", &Self::caresAboutIndex)
        .Field("timeCodeGO", &Self::timeCodeGO)
        .Field("targetVideoIndex", &Self::targetVideoIndex)
        .Field("spawnTime", &Self::spawnTime)
        .Field("duration", &Self::duration)
        .Field("introIMG", &Self::introIMG)
        .Field("introFillIMG", &Self::introFillIMG)
        .Method("HideGO", &Self::HideGO);
}

void TimeCodeDrivenGameObject::OnStart() {
    spawned = !isHiddenByDefault;
    if (isHiddenByDefault) HideGO();
}

void TimeCodeDrivenGameObject::OnUpdate() {
    if (finished || !vpc->GetActiveVideoPlayer()) return;
    const bool suitsAngle = !caresAboutIndex || vpc->ShownAngle() == targetVideoIndex;
    const float now = vpc->SongTime();
    // With spawn time 30 and duration 5, it can spawn from 30 up to but not including 35. Spawned
    // at 34, it lives until about 39, as the routine waits the full duration.
    if (!spawned && suitsAngle && spawnTime <= now && now < spawnTime + duration) StartRoutine(Live());
    if (spawned && caresAboutIndex) suitsAngle ? Show() : HideGO();
}

Routine TimeCodeDrivenGameObject::Live() {
    // Set before the wait, so that later updates start no second routine.
    spawned = true;
    Show();
    co_await Seconds(duration);
    // Without this, the next update could show the object again.
    finished = true;
    HideGO();
}

void TimeCodeDrivenGameObject::Show() {
    // Updates call this repeatedly; only a change from hidden to shown may start the intro.
    if (timeCodeGO->activeSelf()) return;
    timeCodeGO->SetActive(true);
    if (!std::exchange(hasPlayedIntro, true)) PlayIntro();
}

// Tweens, not a routine: the intro must end, and let touches through again, even if this object is hidden meanwhile.
void TimeCodeDrivenGameObject::PlayIntro() {
    const auto fadeOut = [this] {
        Tween::Fade(*introIMG, 0, kIntroFadeSeconds)
            .SetEase(Ease::Linear)
            .SetDelay(kIntroHoldSeconds)
            .OnComplete({this, [this] { introFillIMG->raycastTarget = false; }});
    };
    Tween::Fade(*introIMG, 1, kIntroFadeSeconds).SetEase(Ease::Linear).OnComplete({this, fadeOut});
    // Touches are held back for 0.15 + 2 + 0.15 = 2.3 seconds, until the fade-out completes.
    introFillIMG->raycastTarget = true;
}

}  // namespace MusicVideo
