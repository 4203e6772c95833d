/*
 * Runs a single eased value over time, and builds the two-part dip of a pressed picture on it.
 * Each Update steps the tween, which hands its value to the step function; at the end the last
 * value is applied and the done callback runs. PressBounce uses that callback to start its way
 * back up on the same Glide.
 */
#include "games/party/gui/Glide.h"

#include "frameworks/pavo/display/DisplayObject.h"

namespace QEL::Gui {
namespace {
constexpr const char* kValue = "v";
constexpr float kDipScale = 0.7f;
constexpr int kDipMs = 100, kReturnMs = 300;
}  // namespace

void Glide::Start(float from, float to, int ms, Pavo::TweenEasing::FunctionTween easing,
                  std::function<void(float)> apply, std::function<void()> done) {
    Free();
    onStep = std::move(apply);
    onDone = std::move(done);
    tween = engine::MakeOwned<Pavo::Interpolate>();
    tween->OnUpdate = {&*tween, [this](Pavo::Interpolate& it) {
                           if (onStep) onStep(it.values.at(kValue));
                       }};
    tween->OnCompleted = {&*tween, [this](Pavo::Interpolate& it) { OnCompleted(it); }};
    tween->SetValues(ms, 0, {{kValue, from}}, {{kValue, to}}, easing);
    tween->Start();
}

void Glide::OnCompleted(Pavo::Interpolate& interpolate) {
    // The value is read before the tween is dropped, since the interpolation belongs to it.
    if (onStep) onStep(interpolate.values.at(kValue));
    // What follows may start another glide on this one, so the glide is over first.
    tween = nullptr;
    std::function<void()> done = std::exchange(onDone, {});
    if (done) done();
}

void Glide::Update(float dt) {
    if (tween) tween->Update(dt);
}

void Glide::Free() {
    if (tween) tween->Free();
    tween = nullptr;
    onStep = {};
    onDone = {};
}

void PressBounce::Start(Pavo::DisplayObject& display) {
    const engine::Ref<Pavo::DisplayObject> target = &display;
    // The way down does not count as returning, so a press during it starts the dip again from
    // scale 1.
    m_animationTween = false;
    const auto scale = [target](float value) {
        if (target) target->SetScale(value);
    };
    glide.Start(1, kDipScale, kDipMs, Pavo::TweenEasing::LinearNone, scale, [this, scale] {
        m_animationTween = true;
        // This Start runs inside the first glide's callback. Its Free clears onDone, which
        // OnCompleted has already emptied by moving the callback out.
        glide.Start(kDipScale, 1, kReturnMs, Pavo::TweenEasing::BackOut, scale, [this] { m_animationTween = false; });
    });
}

void PressBounce::Free() {
    glide.Free();
    // Freeing the glide drops the callback that would clear this flag, so it is cleared here;
    // otherwise returning() could stay true.
    m_animationTween = false;
}

}  // namespace QEL::Gui
