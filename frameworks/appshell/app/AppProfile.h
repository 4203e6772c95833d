#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillstep {

/// Where an app's scenes and assets come from.
enum class BundleLoadingMode {
    BUNDLES_NONE,      ///< They are part of the app: nothing is loaded or unloaded.
    BUNDLES_BUILTIN,   ///< Stand-alone, with bundles shipped in the streaming-assets folder.
    BUNDLES_DOWNLOAD,  ///< Through the container's bundle service, from the game URL.
};

/// How an app's bundle manager names the bundle of a scene.
enum class SceneBundleRule {
    SceneFileName,  ///< The app's prefix and the scene file's name in lower case: every scene has its own bundle.
    SceneTable,     ///< The scene-to-bundle table in the app's permanently loaded bundle.
};

/// One package of the selfie app's unlock table, as the developer cheats see it.
struct UnlockPackageView {
    enum Status { LOCKED = 0, UNLOCKED = 1, UNLOCKED_BY_DEFAULT = 2 };

    std::string name;
    int definedStatus = LOCKED;
    std::vector<std::string> assetGuids;
};

/// Where the shell calls into its app. Each is optional; an app hands in those it has.
/// The brand whose content every app may show.
inline constexpr int kSharedBrand = 100;

struct AppHooks {
    /// As the splash scene hands on to the next scene: the playset resets its brand picker here.
    std::function<void()> onSplash;
    /// The name of one of the app's brands, as its enumeration declares it. Without it, brands go by number.
    std::function<std::string(int brand)> brandName;

    // The match-3 game's content tables, which its save asks about hotspots and locations.
    /// The hotspots of a location, in the table's order; absent when the location has none.
    std::function<std::optional<std::vector<std::string>>(int location)> hotspotIdsForLocation;
    std::function<bool(const std::string& taskId)> isTaskActive;
    /// Every hotspot that it requires has a choice.
    std::function<bool(const std::string& hotspotId)> isHotspotUnlockable;
    /// The location at a place of the content's location order.
    std::function<int(int index)> locationAt;
    /// A location's name, as the game's enumeration spells it. Without it, locations go by number.
    std::function<std::string(int location)> locationName;
    // The selfie app's unlock table, for the developer cheats.
    std::function<std::vector<UnlockPackageView>()> unlockPackages;
    /// Unlocks in memory every brand that the table has locked.
    std::function<void()> unlockAllBrands;

    /// Fills the content tables from the content file's text; false when it is no content record.
    std::function<bool(const std::string& json)> loadContent;
};

/// What differs between the four apps on the shell. Behaviour depends on the fields, never on `name`.
struct AppProfile {
    static AppProfile Ferrit();
    static AppProfile Dronkle();
    static AppProfile ARSelfieApp();
    static AppProfile Varnel();

    /// The type name that scenes give a shell class of this app: "Com.Quillstep.Ferrit.StubLoader".
    std::string TypeName(const std::string& type) const { return "Com.Quillstep." + name + "." + type; }

    std::string name;          ///< For type names and lookups only.
    std::string gameId;        ///< The save folder, and with "_" the bundle prefix, at the start of a launch.
    std::string productTitle;  ///< The first part of every analytics event; empty for an app that sends none.
    SceneBundleRule bundleRule = SceneBundleRule::SceneFileName;
    /// With bundles off, an asset request ends empty without asking the container.
    bool assetRequestsNeedBundles = false;
    /// The app downloads its bundles itself, from the game URL, instead of through the container.
    bool downloadsItsOwnBundles = false;
    /// Scene changes go by the active scene, put the data version into the next scene's path, log their progress, and
    /// also load the bundle of the current brand.
    bool branded = false;
    /// The stub starts itself when it is first enabled, instead of waiting for a binding.
    bool stubStartsItself = false;
    /// Reads the app's save file into its live record, where the app's flow does so at start.
    std::function<void()> loadSave;
    /// Resets the live save record and writes it.
    std::function<void()> clearSave;
    AppHooks hooks;
};

}  // namespace Quillstep
