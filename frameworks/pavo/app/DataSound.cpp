/*
 * Turns entries of the sound settings into records. The current profile's sound traits choose the
 * keys for the id, bundle and group, so the game's profile must be in use before anything is
 * parsed. Volume, channel, flags and clip name have the same keys in every game. The spatial
 * settings are a flat set of numbers read under their field names.
 */
#include "frameworks/pavo/app/DataSound.h"

#include <fmt/format.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"

namespace Pavo {

using namespace Common;

namespace {

/// A missing flag is reported and counts as off, where `GetBool` would fail the whole table.
bool GetFlag(const engine::Json& entry, std::string_view key) {
    // The key is tested first because GetBool is meant for keys that exist. An entry without "vo",
    // for example, logs a warning and is taken as not `isVo`.
    if (entry.Has(key)) return GetBool(entry, key);
    AppLog::Warn(fmt::format("invalid key: {}", engine::Strings::Excerpt(key)));
    return false;
}

}  // namespace

DataSound DataSound::FromJson(const engine::Json& entry) {
    const SoundTableTraits& keys = CurrentProfile().app.sounds;
    DataSound sound;
    sound.volume = GetFloat(entry, "v");
    sound.channel = GetInt(entry, "c");
    sound.isBg = GetFlag(entry, "b");
    // The clip's name comes from "l" whatever `idKey` says. With `idKey` "audioId", the game's id
    // and the clip's name can therefore differ.
    sound.name = GetString(entry, "l");
    sound.id = GetString(entry, keys.idKey);
    // Needs `name` to be set already: "l" of "click" gives "Audio/click".
    sound.path = "Audio/" + sound.name;
    sound.isVo = GetFlag(entry, "vo");
    // An empty key means that the game has no groups, so the entry is not searched and the group
    // is 0.
    sound.group = keys.groupKey.empty() ? 0 : GetInt(entry, keys.groupKey);
    sound.assetBundle =
        keys.bundleKey.empty() ? AssetManager::GetBundleName(AssetType::COMMON) : GetString(entry, keys.bundleKey);
    return sound;
}

// The names registered here match the keys that FromJson reads; a renamed field has to be changed
// in both.
void DataSpatialSound::Describe(engine::Type<DataSpatialSound>& type) {
    type.Field("minDistance", &DataSpatialSound::minDistance)
        .Field("minDistanceVol", &DataSpatialSound::minDistanceVol)
        .Field("midDistance", &DataSpatialSound::midDistance)
        .Field("midDistanceVol", &DataSpatialSound::midDistanceVol)
        .Field("maxDistance", &DataSpatialSound::maxDistance)
        .Field("maxDistanceVol", &DataSpatialSound::maxDistanceVol)
        .Field("doppler", &DataSpatialSound::doppler);
}

DataSpatialSound DataSpatialSound::FromJson(const engine::Json& settings) {
    return {
        .minDistance = GetFloat(settings, "minDistance"),
        .minDistanceVol = GetFloat(settings, "minDistanceVol"),
        .midDistance = GetFloat(settings, "midDistance"),
        .midDistanceVol = GetFloat(settings, "midDistanceVol"),
        .maxDistance = GetFloat(settings, "maxDistance"),
        .maxDistanceVol = GetFloat(settings, "maxDistanceVol"),
        .doppler = GetFloat(settings, "doppler"),
    };
}

}  // namespace Pavo
