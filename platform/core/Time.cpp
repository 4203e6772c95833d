/*
 * Advances the engine's clocks frame by frame and answers what time it is. `BeginFrame` moves
 * scaled and unscaled time on by one frame, after which repeated calls of `NextFixedStep` let a
 * separate fixed clock catch up with scaled time in equal steps. While such a step is active,
 * `Delta` and `PreciseNow` answer from the fixed clock. All state sits in one service that is made
 * on first use.
 */
#include "platform/core/Time.h"

#include "platform/core/Application.h"
#include "platform/core/Service.h"

namespace engine {
namespace {

// Must stay above 0: with a fixed step of 0 the fixed clock would never pass the frame's time, and
// `NextFixedStep` would go on giving true.
constexpr float kShortestStep = 0.0001f;
constexpr float kLongestStep = 10;
constexpr float kLargestScale = 100;

struct TimeSettings {
    float scale = 1;
    float fixedStep = 0.02f;
    float maxStep = 0.3333333f;
    float maxParticleStep = 0.03f;
};

struct Clock final : Service {
    // Only the settings go back to their defaults; the clocks and the frame count run on.
    void CleanUp() override { settings = {}; }

    TimeSettings settings;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    double now = 0;
    double fixedNow = 0;
    double unscaledNow = 0;
    double sceneLoaded = 0;
    float delta = 0;
    float unscaledDelta = 0;
    int frame = 0;
    bool isInFixedStep = false;
};

Clock& TheClock() { return Use<Clock>(); }

/// A setting that is no number is ignored; any other is kept within what the frame loop can bear.
void SetWithin(float& setting, float value, float min, float max) {
    if (!std::isnan(value)) setting = Math::Clamp(value, min, max);
}

}  // namespace

float Time::Delta() { return IsInFixedStep() ? FixedStep() : TheClock().delta; }
float Time::UnscaledDelta() { return TheClock().unscaledDelta; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
double Time::PreciseNow() { return IsInFixedStep() ? TheClock().fixedNow : TheClock().now; }
float Time::UnscaledNow() { return static_cast<float>(TheClock().unscaledNow); }
// The fixed clock can lag behind the frame time at which the load was marked. A load marked at
// 5.01 and asked about in the fixed step at 5.00 gives 0, not -0.01.
float Time::SinceSceneLoad() { return static_cast<float>(std::max(0.0, PreciseNow() - TheClock().sceneLoaded)); }
int Time::Frame() { return TheClock().frame; }

double Time::RealNow() {
    const Clock& clock = TheClock();
    if (Application::Settings().hasVirtualClock) return clock.unscaledNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.started).count();
}

std::chrono::system_clock::time_point Time::Date() {
    using namespace std::chrono;
    const EngineSettings& settings = Application::Settings();
    if (!settings.hasVirtualClock) return system_clock::now();
    return settings.startDate + duration_cast<system_clock::duration>(duration<double>(RealNow()));
}

float Time::Scale() { return TheClock().settings.scale; }
float Time::FixedStep() { return TheClock().settings.fixedStep; }
float Time::MaxStep() { return TheClock().settings.maxStep; }
float Time::MaxParticleStep() { return TheClock().settings.maxParticleStep; }

void Time::SetScale(float scale) { SetWithin(TheClock().settings.scale, scale, 0, kLargestScale); }
void Time::SetFixedStep(float seconds) {
    SetWithin(TheClock().settings.fixedStep, seconds, kShortestStep, kLongestStep);
}
void Time::SetMaxStep(float seconds) { SetWithin(TheClock().settings.maxStep, seconds, kShortestStep, kLongestStep); }
void Time::SetMaxParticleStep(float seconds) {
    SetWithin(TheClock().settings.maxParticleStep, seconds, kShortestStep, kLongestStep);
}

void Time::RestoreSettings() { TheClock().settings = {}; }

void Time::BeginFrame(double elapsedSeconds) {
    Clock& clock = TheClock();
    // NaN fails the comparison, so it counts as 0 like a negative or infinite length.
    const double elapsed = elapsedSeconds > 0 && std::isfinite(elapsedSeconds) ? elapsedSeconds : 0;
    // The limit comes before the scale. A frame of 0.5 s at scale 2 is cut to 0.3333 and gives a
    // delta of 0.6667, while unscaled time still moves by 0.5. The cut also bounds how many fixed
    // steps one slow frame can bring.
    const double scaled = std::min<double>(elapsed, clock.settings.maxStep) * clock.settings.scale;
    clock.unscaledDelta = static_cast<float>(elapsed);
    clock.unscaledNow += elapsed;
    clock.delta = static_cast<float>(scaled);
    clock.now += scaled;
    ++clock.frame;
}

bool Time::NextFixedStep() {
    Clock& clock = TheClock();
    const double next = clock.fixedNow + clock.settings.fixedStep;
    // With 0.05 on the frame clock and a step of 0.02, steps run at 0.02 and 0.04; 0.06 is not
    // reached, and the remaining 0.01 carries over to the next frame. Callers must go on until
    // this gives false, or `Delta` and `PreciseNow` keep answering for the fixed step.
    clock.isInFixedStep = HasReached(clock.now, next);
    if (clock.isInFixedStep) clock.fixedNow = next;
    return clock.isInFixedStep;
}

bool Time::IsInFixedStep() { return TheClock().isInFixedStep; }
void Time::MarkSceneLoad() { TheClock().sceneLoaded = TheClock().now; }

}  // namespace engine
