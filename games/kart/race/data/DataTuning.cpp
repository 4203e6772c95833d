/*
 * Fills the race's tuning records from JSON tables, reading each field under its own key with the
 * typed readers of ConfigReaders. The sound, trophy and missile records read theirs in member
 * initialiser lists, while the car effect walks tables that pair a key with a member. The two
 * kinds of power-up row share one helper, which turns an array position into a power-up's name.
 */
#include "games/kart/race/data/DataTuning.h"

#include "games/kart/world/powerups/Powerup.h"

namespace Zipwick {
namespace {

using namespace ConfigReaders;

// Element i is read under the name of power-up first + i: with first = 11 and N = 27, element 0
// belongs to power-up 11 and element 26 to power-up 37. N is deduced from the array, so the loop
// covers the whole row without a separate count.
template <std::size_t N>
void ReadChances(const engine::Json& t, int first, std::array<float, N>& chance) {
    for (std::size_t i = 0; i < N; ++i) chance[i] = Float(t, PowerupName(first + static_cast<int>(i)));
}

}  // namespace

DataSpatialSound::DataSpatialSound(const engine::Json& t)
    : minDistance(Float(t, "minDistance")),
      minDistanceVol(Float(t, "minDistanceVol")),
      midDistance(Float(t, "midDistance")),
      midDistanceVol(Float(t, "midDistanceVol")),
      maxDistance(Float(t, "maxDistance")),
      maxDistanceVol(Float(t, "maxDistanceVol")),
      doppler(Float(t, "doppler")) {}

DataAchievements::DataAchievements(const engine::Json& t)
    : wickedlyFastTracks(Int(t, "wickedlyFastTracks")),
      vehiclesToHit(Int(t, "vehiclesToHit")),
      turboAmount(Int(t, "turboAmount")) {}

DataProjectile::DataProjectile(const engine::Json& t)
    : projectileId(String(t, "projectileId")),
      pattern(Int(t, "pattern")),
      speed(Float(t, "speed")),
      handling(Float(t, "handling")),
      halfWidth(Float(t, "halfWidth")),
      frontLength(Float(t, "frontLength")),
      backLength(Float(t, "backLength")),
      maxDistance(Float(t, "maxDistance")),
      visionForward(Float(t, "visionForward")),
      hitFx(String(t, "hitFx")),
      sfxShoot(String(t, "sfxShoot")),
      sfxHit(String(t, "sfxHit")),
      sfxMove(String(t, "sfxMove")) {}

// The pointers lead into this object, whose members already hold their defaults when the body
// runs. The table a member stands in decides its reader, so a new field needs an entry in the
// table of its type, or it keeps its default.
DataCarEffect::DataCarEffect(const engine::Json& t) {
    const std::pair<std::string_view, std::string*> texts[] = {
        {"effectId", &effectId}, {"hitboxArg", &hitboxArg}, {"targetEffect", &targetEffect},
        {"sfxStart", &sfxStart}, {"sfxLoop", &sfxLoop},     {"sfxStop", &sfxStop}};
    const std::pair<std::string_view, int*> ints[] = {
        {"reapply", &reapply}, {"hitboxType", &hitboxType}, {"maxTargets", &maxTargets}};
    const std::pair<std::string_view, float*> floats[] = {
        {"duration", &duration},           {"addMaxSpeed", &addMaxSpeed},       {"addAccel", &addAccel},
        {"addHandling", &addHandling},     {"impulseFactor", &impulseFactor},   {"maxImpulse", &maxImpulse},
        {"scaleDistance", &scaleDistance}, {"scaledDuration", &scaledDuration}, {"scaledAddMaxSpd", &scaledAddMaxSpd},
        {"halfWidth", &halfWidth},         {"frontLength", &frontLength},       {"backLength", &backLength},
        {"distForward", &distForward},     {"distBackward", &distBackward},     {"delay", &delay},
        {"slipFactor", &slipFactor},       {"colHalfWidth", &colHalfWidth},     {"colFrontLength", &colFrontLength},
        {"colBackLength", &colBackLength}};
    const std::pair<std::string_view, bool*> flags[] = {
        {"strongBoost", &strongBoost}, {"invincible", &invincible}, {"affectsInvulnerable", &affectsInvulnerable}};
    // The binding copies the pair, but the copied pointer still leads to the member, so the write
    // lands in the record.
    for (auto [key, field] : texts) *field = String(t, key);
    for (auto [key, field] : ints) *field = Int(t, key);
    for (auto [key, field] : floats) *field = Float(t, key);
    for (auto [key, field] : flags) *field = Bool(t, key);
    // The 3 equals the number of CollisionChange values and has to keep step with that enum.
    collisionType = EnumOf<CollisionChange>(t, "collisionType", 3);
}

DataPowerupGlobal::DataPowerupGlobal(const engine::Json& t) : distance(Int(t, "distance")) {
    ReadChances(t, kFirstPowerup, chance);
}

DataPowerupExclusive::DataPowerupExclusive(const engine::Json& t) : distance(Int(t, "distance")) {
    ReadChances(t, kFirst, chance);
}

}  // namespace Zipwick
