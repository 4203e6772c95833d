#include "games/portals/Register.h"

#include <string>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/editions/Edition.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/utilities/Analytics.h"

namespace Portals {

void Register(engine::TypeRegistry& types) {
    types.Add<AnalyticsMode, AudioManager, Cookies, PlayerProgress, SaveData, UnlockItemData, WorldProgressData>();
    for (const Edition& edition : Editions()) {
        const std::string prefix = std::string(edition.name) + ".";
        types.Alias<AnalyticsMode>(prefix + "AnalyticsMode")
            .Alias<AudioManager>(prefix + "Audio.AudioManager")
            .Alias<Cookies>(prefix + "Cookies")
            .Alias<PlayerProgress>(prefix + "PlayerProgress")
            .Alias<SaveData>(prefix + "SaveData")
            .Alias<UnlockItemData>(prefix + "UnlockItemData")
            .Alias<WorldProgressData>(prefix + "WorldProgressData");
    }
}

}  // namespace Portals
