/*
 * Scales a named group of a screen's controls together with one tween. Start sets them to the
 * first scale, each Update moves them on through Apply, and the end applies the last scale before
 * the callback runs.
 */
#include "games/party/gui/GrowIn.h"

#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {
namespace {
constexpr const char* kScale = "scale";
}

void GrowIn::Start(Pavo::SScreen& screen, std::vector<std::string> controls, Shape shape, std::function<void()> done) {
    Free();
    owner = screen;
    names = std::move(controls);
    onDone = std::move(done);
    tween = engine::MakeOwned<Pavo::Interpolate>();
    tween->OnUpdate = {&*tween, [this](Pavo::Interpolate& it) { Apply(it); }};
    tween->OnCompleted = {&*tween, [this](Pavo::Interpolate& it) { OnCompleted(it); }};
    tween->SetValues(shape.ms, shape.delay, {{kScale, shape.from}}, {{kScale, shape.to}}, shape.easing);
    tween->Start();
    // The controls take their first scale at once, without waiting for the first step, which
    // shape.delay may put off.
    for (const std::string& name : names) {
        if (screen.ExistsControl(name)) screen.GetControl(name)->SetScale(shape.from);
    }
}

void GrowIn::Apply(Pavo::Interpolate& interpolate) {
    if (!owner) return;
    for (const std::string& name : names) {
        // Names are looked up again at each step, and a name the screen lacks is passed over.
        if (owner->ExistsControl(name)) owner->GetControl(name)->SetScale(interpolate.values.at(kScale));
    }
}

void GrowIn::OnCompleted(Pavo::Interpolate& interpolate) {
    Apply(interpolate);
    // The callback may start another grow-in on this one, so it is taken out first.
    std::function<void()> done = std::exchange(onDone, {});
    if (done) done();
}

void GrowIn::Update(float dt) {
    if (tween) tween->Update(dt);
}

// Stops without calling done, and leaves the controls at the scale they have reached.
void GrowIn::Free() {
    if (tween) tween->Free();
    tween = nullptr;
    onDone = {};
}

}  // namespace QEL::Gui
