#include "games/kart/world/effects/CarEffect.h"

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

const DataCarEffect* CarEffect::Record() const { return vehicle.Config().GetDataCarEffect(id); }

void CarEffect::OnStart() {
    const DataCarEffect* data = Record();
    if (!data) return;
    if (!data->sfxStart.empty()) vehicle.PlaySfx(data->sfxStart);
    if (!data->sfxLoop.empty()) vehicle.PlaySfx(data->sfxLoop);
}

void CarEffect::OnStop() {
    const DataCarEffect* data = Record();
    if (!data) return;
    if (!data->sfxStop.empty()) vehicle.PlaySfx(data->sfxStop);
    if (!data->sfxLoop.empty()) vehicle.StopSfx(data->sfxLoop);
}

void TimerEffect::OnStop() {
    CarEffect::OnStop();
    vehicle.Effects().ApplyEffect(nextEffect, powerupSource);
}

}  // namespace Zipwick
