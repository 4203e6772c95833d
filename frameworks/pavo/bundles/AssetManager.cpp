/*
 * Builds bundle names from the current profile's patterns and the player's current choices, then
 * looks the bundle up in `AssetBundleManager` and loads the asset from it. A kind's name comes
 * either from filling its pattern or, for vehicles, from appending an id to it. Nothing is cached
 * here, so a changed profile or choice shows in the next call.
 */
#include "frameworks/pavo/bundles/AssetManager.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

using engine::Strings::Lower;

// A game that supplies no choices gets empty ones, hence an empty racer id and list.
BundleChoices Choices() {
    const auto& choices = CurrentProfile().game.bundleChoices;
    return choices ? choices() : BundleChoices{};
}

const BundleName* NameOf(AssetType type) {
    const auto& names = CurrentProfile().bundles.names;
    const auto found = names.find(type);
    return found == names.end() ? nullptr : &found->second;
}

}  // namespace

engine::Ref<engine::Object> AssetManager::Load(std::string_view bundleName, std::string_view name,
                                               const engine::RefKind& kind) {
    const engine::Ref<engine::Bundle> bundle = AssetBundleManager::GetLoadedAssetBundle(std::string(bundleName));
    return bundle ? bundle->Load(name, kind) : nullptr;
}

// A pattern "board_{0}_assets" with the part "ice" gives "board_ice_assets"; one without "{0}"
// comes back unchanged.
std::string AssetManager::Fill(AssetType type, std::string_view part) {
    const BundleName* name = NameOf(type);
    return name ? engine::Strings::Replace(name->pattern, "{0}", part) : "";
}

std::string AssetManager::GetBundleName(AssetType type) {
    const BundleName* name = NameOf(type);
    if (!name) return {};
    // `part` is a callback that is asked on each call. A kind without one has a fixed name.
    return name->part ? Fill(type, name->part()) : name->pattern;
}

// The kind's name serves as a prefix: "zpw_kart_" with the id "Red" gives "zpw_kart_red".
std::string AssetManager::GetVehicleBundle(AssetType type, std::string_view vehicleId) {
    return GetBundleName(type) + Lower(vehicleId);
}

AssetManager::Names AssetManager::GetVehicleBundles(AssetType type, const Names& vehicleIds) {
    Names bundles;
    for (const std::string& id : vehicleIds) bundles.push_back(GetVehicleBundle(type, id));
    return bundles;
}

std::string AssetManager::GetCurrentVehicleBundle(AssetType type) { return GetVehicleBundle(type, Choices().racerId); }

AssetManager::Names AssetManager::GetAllVehicleBundles(AssetType type, bool excludeCurrent) {
    BundleChoices choices = Choices();
    const auto current = std::ranges::find(choices.racerIds, choices.racerId);
    // The comparison is exact, and a current racer missing from the list leaves it whole.
    if (excludeCurrent && current != choices.racerIds.end()) choices.racerIds.erase(current);
    return GetVehicleBundles(type, choices.racerIds);
}

}  // namespace Pavo
