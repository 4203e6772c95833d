#include "games/portals/Register.h"

#include <string>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/content/ObjectReference.h"
#include "games/portals/content/WorldData.h"
#include "games/portals/editions/Edition.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/utilities/Analytics.h"

namespace Portals {

void Register(engine::TypeRegistry& types) {
    types.Add<AnalyticsMode, AudioManager, CollectibleData, Cookies, HiddenData, Images, InteractableData,
              PlayerProgress, Rounds, SaveData, SurpriseDelightData, TrophyData, UnlockItemData, WorldData,
              WorldProgressData>();
    for (const Edition& edition : Editions()) {
        const std::string prefix = std::string(edition.name) + ".";
        types.Alias<AnalyticsMode>(prefix + "AnalyticsMode")
            .Alias<AudioManager>(prefix + "Audio.AudioManager")
            .Alias<CollectibleData>(prefix + "ScriptableObjects.CollectibleData")
            .Alias<Cookies>(prefix + "Global.Cookies")
            .Alias<HiddenData>(prefix + "ScriptableObjects.HiddenData")
            .Alias<InteractableData>(prefix + "ScriptableObjects.InteractableData")
            .Alias<ItemSlotReference>(prefix + "ItemSlotReference")
            .Alias<ObjectReference>(prefix + "ObjectReference")
            .Alias<SurpriseDelightData>(prefix + "ScriptableObjects.SurpriseDelightData")
            .Alias<TrophyData>(prefix + "ScriptableObjects.TrophyData")
            .Alias<WorldData>(prefix + "ScriptableObjects.WorldData")
            .Alias<PlayerProgress>(prefix + "Global.PlayerProgress")
            .Alias<SaveData>(prefix + "Global.SaveData")
            .Alias<UnlockItemData>(prefix + "Global.UnlockItemData")
            .Alias<WorldProgressData>(prefix + "Global.WorldProgressData");
    }
}

}  // namespace Portals
