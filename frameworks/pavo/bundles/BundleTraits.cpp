/*
 * Builds the bundle settings for games that retry: the caller's names go in as given, and a failed
 * download gets three further requests, four in all.
 */
#include "frameworks/pavo/bundles/BundleTraits.h"

namespace Pavo {
namespace {

constexpr int MAX_WEB_RETRIES = 3;

}  // namespace

BundleTraits BundleTraits::Retrying(engine::OrderedMap<AssetType, BundleName> names) {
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

}  // namespace Pavo
