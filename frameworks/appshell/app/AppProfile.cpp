/*
 * Builds the four apps' profiles, each setting only what departs from the defaults in AppProfile.
 */
#include "frameworks/appshell/app/AppProfile.h"

namespace Quillstep {

AppProfile AppProfile::Ferrit() {
    AppProfile profile;
    profile.name = "Ferrit";
    profile.gameId = "vlmo_ferrit";
    profile.productTitle = "Fennimore";
    profile.assetRequestsNeedBundles = true;
    profile.stubStartsItself = true;
    return profile;
}

AppProfile AppProfile::Dronkle() {
    AppProfile profile;
    profile.name = "Dronkle";
    profile.gameId = "vlmo_dronkle";
    return profile;
}

AppProfile AppProfile::ARSelfieApp() {
    AppProfile profile;
    profile.name = "ARSelfieApp";
    profile.gameId = "vlmo_ar_selfie_app";
    profile.bundleRule = SceneBundleRule::SceneTable;
    profile.branded = true;
    return profile;
}

// The name and the game id differ here: type names begin with "Com.Quillstep.Varnel.", while the
// save folder and the bundle prefix come from "vlmo_mirrowkin_match_three".
AppProfile AppProfile::Varnel() {
    AppProfile profile;
    profile.name = "Varnel";
    profile.gameId = "vlmo_mirrowkin_match_three";
    profile.bundleRule = SceneBundleRule::SceneTable;
    profile.downloadsItsOwnBundles = true;
    return profile;
}

}  // namespace Quillstep
