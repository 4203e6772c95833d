/*
 * Runs the final blow's meter, poses the heroes of the end room and moves a cutscene rig along
 * with the hero. The meter goes from Init through the sweep in OnUpdate to StopCursor, reached by
 * a tap or by timeout, and then to the Complete routine, which waits, plays the result's sounds
 * and raises Completed. Its flags started and stopped decide when taps and movement count. The end
 * room fixes its layout once at start and answers the game's end with two delayed triggers.
 * Missing managers, boss data or scene references lead to defaults or skipped steps.
 */
#include "games/herorunner/boss/FinalBlow.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace Kestro {
namespace {

// Outside the perfect band of 0.45 to 0.55, so an instant tap gives a plain blow. With the first
// direction of 1 and a speed of 1, the cursor reaches 1 after 0.25 s and is back at 0.55 about
// 0.45 s later.
constexpr float kStartValue = 0.75f;
constexpr float kFirstFinish = 0.1f, kSecondFinish = 0.2f;

// Null when there is no level manager or no boss. Callers must check it and bring their own
// defaults.
engine::Ref<ZaptorData> BossData() {
    if (!LevelManager::Exists() || !LevelManager::Instance()->Zaptor) return nullptr;
    return LevelManager::Instance()->Zaptor->Data();
}

}  // namespace

void FinalBlowMeter::Describe(engine::Type<FinalBlowMeter>& type) {
    type.Field("slider", &FinalBlowMeter::slider)
        .Field("onTapVFX", &FinalBlowMeter::onTapVFX)
        .Method("Init", &FinalBlowMeter::Init)
        .Method("OnPointerDown", static_cast<void (FinalBlowMeter::*)()>(&FinalBlowMeter::OnPointerDown));
}

// Reads the slider live, so the answer holds only while the cursor rests: from StopCursor until
// the next Init moves it.
bool FinalBlowMeter::Succeed() const { return slider && IsPerfect(slider->value()); }

void FinalBlowMeter::PlaySound(std::string_view sound) const {
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(sound);
}

void FinalBlowMeter::Init() {
    started = true;
    if (slider) slider->SetValue(kStartValue);
    PlaySound("UI_BossFight_Meter_Appears");
}

void FinalBlowMeter::OnUpdate() {
    if (!started || stopped || !slider) return;
    const engine::Ref<ZaptorData> data = BossData();
    const float speed = data ? data->moveSpeed : 1.0f;
    // Speed is in bar widths per second: at 0.5 a full sweep from 0 to 1 takes 2 s.
    slider->SetValue(slider->value() + direction * speed * engine::Time::Delta());
    // The direction is set, not negated, at each end, so a cursor still at or past the end on the
    // next frame keeps heading inward instead of flipping back out.
    if (slider->value() >= 1) {
        direction = -1;
        PlaySound("UI_BossFight_Meter_Left_Right");
    } else if (slider->value() <= 0) {
        direction = 1;
        PlaySound("UI_BossFight_Meter_Left_Right");
    }
    timer += engine::Time::Delta();
    // If time runs out with the cursor at 0.5, the sweep goes on until the first frame outside the
    // band, and a tap before that still counts as perfect. Without boss data there is no time
    // limit.
    if (data && timer >= data->finalBlowMaxTime && !IsPerfect(slider->value())) StopCursor();
}

void FinalBlowMeter::OnPointerDown(const engine::PointerEvent&) { OnPointerDown(); }

void FinalBlowMeter::OnPointerDown() {
    // Also keeps the tap effect from replaying on further taps while the result is being shown.
    if (!started || stopped) return;
    if (onTapVFX && VYK::WindowManager::Exists()) {
        const engine::Ref<VYK::WindowManager> windows = VYK::WindowManager::Instance();
        if (const engine::Ref<engine::Canvas> canvas = windows->MainCanvas()) {
            onTapVFX->transform().SetParent(canvas->transform());
        }
        const engine::Vec3 touch =
            InputsManager::Exists() ? InputsManager::Instance()->CurrentTouchPosition() : engine::Vec3{};
        // Set after the change of parent, so the effect ends up at the touch whatever the new
        // parent does to its position.
        onTapVFX->transform().SetPosition(InputUtils::ScreenToWorld(touch, windows->UICamera().Get()));
        onTapVFX->Play();
    }
    StopCursor();
}

// Both the tap and the timeout end here; the guard lets just one of them start Complete for a run.
void FinalBlowMeter::StopCursor() {
    if (!started || stopped) return;
    stopped = true;
    direction = 0;
    StartRoutine(Complete());
}

engine::Routine FinalBlowMeter::Complete() {
    const engine::Ref<ZaptorData> data = BossData();
    co_await engine::Seconds(data ? data->stopShowTime : 1.0f);
    if (Succeed()) {
        PlaySound("UI_BossFight_Meter_CursorPerfectTime");
        PlaySound("UI_BossFight_ElectricitySpark");
    } else {
        PlaySound("UI_BossFight_Meter_CursorTime");
        PlaySound("UI_BossFight_Spark");
    }
    // Raised before the flags are cleared, so handlers still see Started and Stopped as true and
    // can ask Succeed. A handler that called Init directly would have its started flag cleared by
    // the next line.
    Completed.Raise();
    started = stopped = false;
}

void EndRoomSequence::Describe(engine::Type<EndRoomSequence>& type) {
    type.Field("kestro", &EndRoomSequence::kestro)
        .Field("nimbra", &EndRoomSequence::nimbra)
        .Field("torveln", &EndRoomSequence::torveln)
        .Field("spot1", &EndRoomSequence::spot1)
        .Field("spot2", &EndRoomSequence::spot2);
}

// Looks the animators up ahead of OnStart, which copies them into the layout. Inactive children
// are searched too, so a figure that is switched off still yields its animator.
void EndRoomSequence::OnCreate() {
    const auto animatorOf = [](const engine::Ref<engine::SceneObject>& figure) -> engine::Ref<engine::Animator> {
        return figure ? figure->GetComponentInChildren<engine::Animator>(engine::Inactive::Include) : nullptr;
    };
    kestroAnimator = animatorOf(kestro);
    nimbraAnimator = animatorOf(nimbra);
    torvelnAnimator = animatorOf(torveln);
}

void EndRoomSequence::OnStart() {
    if (GameplayManager::Exists()) GameplayManager::Instance()->OnGameEnded.Add(this, &EndRoomSequence::OnGameEnded);
    struct Layout {
        engine::Ref<engine::SceneObject> hidden, atFirst, atSecond;
        engine::Ref<engine::Animator> firstAnimator, secondAnimator;
    };
    // The index of the hero being played, 0 when there is no application manager. For 1, torveln
    // is hidden, kestro goes to spot1 and nimbra to spot2.
    const int hero = ApplicationManager::Exists() ? ApplicationManager::Instance()->WantedKestro() : 0;
    Layout layout;
    if (hero == 0) layout = {kestro, torveln, nimbra, torvelnAnimator, nimbraAnimator};
    if (hero == 1) layout = {torveln, kestro, nimbra, kestroAnimator, nimbraAnimator};
    if (hero == 2) layout = {nimbra, torveln, kestro, torvelnAnimator, kestroAnimator};
    // For any other index no figure is hidden or moved, and first and second stay null, so the
    // triggers at the game's end do nothing.
    if (hero < 0 || hero > 2) return;
    if (layout.hidden) layout.hidden->SetActive(false);
    const auto place = [](const engine::Ref<engine::SceneObject>& figure, const engine::Ref<engine::Transform>& spot,
                          const engine::Ref<engine::Animator>& animator) {
        if (!figure || !spot) return;
        // The parent comes first because the zero position and rotation that follow are relative
        // to it; together they put the figure exactly on the spot.
        figure->transform().SetParent(spot);
        figure->transform().SetLocalPosition({});
        figure->transform().SetLocalRotation(engine::Quat{});
        if (animator) animator->SetTrigger(WAITING_TRIGGER);
    };
    place(layout.atFirst, spot1, layout.firstAnimator);
    place(layout.atSecond, spot2, layout.secondAnimator);
    first = layout.firstAnimator;
    second = layout.secondAnimator;
}

// Won or lost makes no difference. Both routines count from the same moment, so the second pose
// follows the first by 0.1 s.
void EndRoomSequence::OnGameEnded(bool) {
    StartRoutine(FinishAfter(first, kFirstFinish));
    StartRoutine(FinishAfter(second, kSecondFinish));
}

// The animator is taken by value, so the routine keeps its own reference across the wait.
engine::Routine EndRoomSequence::FinishAfter(engine::Ref<engine::Animator> animator, float delay) {
    co_await engine::Seconds(delay);
    if (animator) animator->SetTrigger(FINISH_TRIGGER);
}

void CutsceneAnchor::Describe(engine::Type<CutsceneAnchor>& type) {
    type.Field("objectToOffset", &CutsceneAnchor::objectToOffset).Field("offset", &CutsceneAnchor::offset);
}

// The level's hero, when there is one, replaces whatever object was set in the field; otherwise
// that object is followed.
void CutsceneAnchor::OnStart() {
    if (LevelManager::Exists() && LevelManager::Instance()->Kestro) {
        objectToOffset = &LevelManager::Instance()->Kestro->object();
    }
}

void CutsceneAnchor::OnUpdate() {
    if (!objectToOffset) return;
    const engine::Vec3 at = transform().position();
    // Just z follows: with the object at z 120 and an offset of -4 the rig sits at 116 and keeps
    // its own x and y. The rotation is reset each frame, so a turning parent does not tilt the
    // rig.
    transform().SetPosition({at.x, at.y, objectToOffset->transform().position().z + offset});
    transform().SetRotation(engine::Quat{});
}

}  // namespace Kestro
