/*
 * Maps the type names found in a game's scenes to the framework's shared classes, then files the
 * profile in the `ProfileLibrary`. The names are built from `profile.name`, so each game gets its
 * own set for the same classes: with "Orchard", `SButton` answers to
 * "Korvane.Orchard.Pavo.Display.SButton".
 */
#include "frameworks/pavo/Register.h"

#include "frameworks/pavo/app/ConfigAssets.h"
#include "frameworks/pavo/app/ProfileLibrary.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/UrlProviders.h"
#include "frameworks/pavo/display/EmptyGraphic.h"
#include "frameworks/pavo/display/SButton.h"
#include "frameworks/pavo/input/PointerInputModuleV2.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "frameworks/pavo/sound/SAudioSource.h"
#include "frameworks/pavo/util/Effect.h"

namespace Pavo {

void Register(engine::TypeRegistry& types, Profile profile) {
    // Added under no game's name, unlike the aliases below.
    types.Add<Effect>();
    // The alias also carries the profile's name as its "profile" value, the one entry here that
    // does.
    types.Alias<SApplication>(profile.ApplicationType(), {{"profile", profile.name}})
        .Alias<AssetBundleUrlProvider>(profile.TypeName("Data.AssetBundles.AssetBundleUrlProvider"))
        .Alias<ZuviLoader>(profile.TypeName("Data.AssetBundles.ZuviLoader"))
        .Alias<Config>(profile.TypeName("Data.AssetBundles.Config"))
        .Alias<ConfigSO>(profile.TypeName("Data.ConfigSO"))
        .Alias<EmptyGraphic>(profile.TypeName("Display.EmptyGraphic"))
        .Alias<SButton>(profile.TypeName("Display.SButton"))
        .Alias<PointerInputModuleV2>(profile.TypeName("SInput.PointerInputModuleV2"))
        .Alias<SAudioSource>(profile.TypeName("Modules.SAudioSource"))
        // The games that place this pool keep it among their own components.
        .Alias<MultiAudioSource>("Korvane." + profile.name + ".Game.Components.MultiAudioSource");
    // This must stay last: it moves from `profile`, whose name every alias above reads.
    engine::Use<ProfileLibrary>().Add(std::move(profile));
}

}  // namespace Pavo
