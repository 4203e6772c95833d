#include "frameworks/pavo/Register.h"

#include "frameworks/pavo/app/ConfigAssets.h"
#include "frameworks/pavo/app/ProfileLibrary.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/UrlProviders.h"

namespace Pavo {

void Register(engine::TypeRegistry& types, Profile profile) {
    types.Alias<SApplication>(profile.ApplicationType(), {{"profile", profile.name}})
        .Alias<AssetBundleUrlProvider>(profile.TypeName("Data.AssetBundles.AssetBundleUrlProvider"))
        .Alias<ZuviLoader>(profile.TypeName("Data.AssetBundles.ZuviLoader"))
        .Alias<Config>(profile.TypeName("Data.AssetBundles.Config"))
        .Alias<ConfigSO>(profile.TypeName("Data.ConfigSO"));
    engine::Use<ProfileLibrary>().Add(std::move(profile));
}

}  // namespace Pavo
