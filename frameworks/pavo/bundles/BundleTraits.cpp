#include "frameworks/pavo/bundles/BundleTraits.h"

#include "frameworks/pavo/bundles/BundleNames.h"

namespace Pavo {
namespace {

using enum AssetType;

constexpr int MAX_WEB_RETRIES = 3;

BundleTraits Retrying(engine::OrderedMap<AssetType, std::string> names) {
    return {
        .names = std::move(names),
        .maxWebRetries = MAX_WEB_RETRIES,
        .unloadAbortsDownload = true,
        .lookUpAdopts = true,
        .logsFailureWhenPolled = false,
        .listsReferenceCounts = true,
        .listsEngineBundles = true,
    };
}

}  // namespace

BundleTraits BundleTraits::QEL() {
    using namespace BundleNames::QEL;
    return Retrying({
        {INIT, AB_INIT_ASSETS},
        {COMMON, AB_COMMON_ASSETS},
        {GAME_COMMON, AB_GAME_COMMON_ASSETS},
        {PROTOTYPE, AB_PROTOTYPE_ASSETS},
        {GAME_ASSETS, AB_GAME_ASSETS},
        {GAME_SCENE, AB_GAME_SCENE},
        {GAME_CHARACTERS, AB_GAME_CHARACTERS},
        {BOARD_ASSETS, AB_GAME_BOARD_ASSETS},
        {BOARD_COMMON_ASSETS, AB_GAME_BOARD_COMMON_ASSETS},
        {BOARD_SCENE, AB_GAME_BOARD_SCENE},
        {PRELOAD, AB_PRELOAD},
    });
}

BundleTraits BundleTraits::TrvHidden() {
    return {
        .names = {{INIT, BundleNames::TrvHidden::AB_INIT_ASSETS}}, .lookUpAdopts = true, .listsReferenceCounts = true};
}

BundleTraits BundleTraits::Plinkett() {
    using namespace BundleNames::Plinkett;
    return {.names = {{INIT, AB_INIT_ASSETS}, {COMMON, AB_COMMON_ASSETS}, {GAME_COMMON, AB_GAME_COMMON_ASSETS}}};
}

BundleTraits BundleTraits::Zipwick() {
    using namespace BundleNames::Zipwick;
    return Retrying({
        {INIT, AB_INIT_ASSETS},
        {COMMON, AB_COMMON_ASSETS},
        {UI_KART, AB_UI_KART},
        {GAME_KART, AB_GAME_KART},
        {GAME_COMMON, AB_GAME_COMMON_ASSETS},
        {TRACK, AB_TRACK},
        {PRELOAD, AB_PRELOAD},
    });
}

BundleTraits BundleTraits::Kz9Tower() { return {.names = {{INIT, BundleNames::Kz9Tower::AB_INIT_ASSETS}}}; }

}  // namespace Pavo
