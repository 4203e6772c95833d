/*
 * Copies the tuning numbers of the config's "settings" into one per-launch record that `values`
 * hands out by reference, so a read before the constructor has run sees the zeros of the defaults.
 * Mini-game times are not kept: each call reads them from the config it is given.
 */
#include "games/hiddenobject/data/Settings.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/PerLaunch.h"

namespace TrvHidden {
namespace {

engine::PerLaunch<Settings::Values> current;

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

Settings::Settings(const engine::Json& config) {
    const engine::Json& settings = config["settings"];
    Pavo::SApplication::SetMaxDeltaTime(Pavo::Common::GetFloat(settings, "MAX_DELTA_TIME"));
    Values& values = *current;
    values.gestureMinScaleTouching = Pavo::Common::GetFloat(settings, "gestureMinScaleTouching");
    values.gestureMinScaleNoTouching = Pavo::Common::GetFloat(settings, "gestureMinScaleNoTouching");
    values.gestureMaxScaleTouching = Pavo::Common::GetFloat(settings, "gestureMaxScaleTouching");
    values.gestureMaxScaleNoTouching = Pavo::Common::GetFloat(settings, "gestureMaxScaleNoTouching");
    values.timeForHint = Pavo::Common::GetFloat(settings, "timeForHint");
}

const Settings::Values& Settings::values() { return *current; }

float Settings::MiniGameTime(const engine::Json& config, int miniGameType) {
    // The type number completes the key, and the stored seconds become milliseconds: type 3 reads
    // "miniGameTime_3", and a 45 there returns 45000.
    return Pavo::Common::GetFloat(config["settings"], "miniGameTime_" + std::to_string(miniGameType)) *
           kMillisecondsPerSecond;
}

}  // namespace TrvHidden
