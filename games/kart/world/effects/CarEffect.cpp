/*
 * Plays the sounds that the configuration lists for an effect as it starts and stops, and lets a
 * timer hand its kart the next effect. An id without a record makes no sound.
 */
#include "games/kart/world/effects/CarEffect.h"

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/presentation/SfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

const DataCarEffect* CarEffect::Record() const { return vehicle.Config().GetDataCarEffect(id); }

void CarEffect::OnStart() {
    const DataCarEffect* data = Record();
    if (!data) return;
    if (!data->sfxStart.empty() && !vehicle.IsPlayingSfx(data->sfxStart)) vehicle.PlaySfx(data->sfxStart);
    // The loop runs until OnStop, so the test keeps a second effect with the same loop from
    // starting it again.
    if (!data->sfxLoop.empty() && !vehicle.IsPlayingSfx(data->sfxLoop)) vehicle.PlaySfx(data->sfxLoop, 1, true);
}

void CarEffect::OnStop() {
    const DataCarEffect* data = Record();
    if (!data) return;
    if (!data->sfxStop.empty() && !vehicle.IsPlayingSfx(data->sfxStop)) vehicle.PlaySfx(data->sfxStop);
    if (!data->sfxLoop.empty()) vehicle.StopSfx(data->sfxLoop);
    if (vehicle.isPlayer && id == "SuperCharge") vehicle.Sfx().OnSuperChargeEnd();
}

void TimerEffect::OnStop() {
    CarEffect::OnStop();
    // The next effect is applied even when the timer has no record, because only the base's sounds
    // depend on one.
    vehicle.Effects().ApplyEffect(nextEffect, powerupSource);
}

}  // namespace Zipwick
