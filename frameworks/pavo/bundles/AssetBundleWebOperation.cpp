/*
 * Runs one bundle's download as a series of requests, holding the newest, and tells a failed
 * transfer from an arrival that is no bundle.
 */
#include "frameworks/pavo/bundles/AssetBundleWebOperation.h"

namespace Pavo {
namespace {
constexpr int kFirstHttpError = 400;
}

AssetBundleWebOperation::AssetBundleWebOperation(std::string url, std::string name,
                                                 std::optional<engine::BundleVersion> hash)
    : url(std::move(url)), name(std::move(name)), hash(std::move(hash)) {
    Retry();
}

AssetBundleWebOperation::~AssetBundleWebOperation() {
    // Null after a move, when the request belongs to the new object.
    if (m_request) m_request->Abort();
}

void AssetBundleWebOperation::Retry() {
    m_request = hash ? engine::BundleLoad::FromUrl(url, name, *hash) : engine::BundleLoad::FromUrl(url);
    // Counts the first request too, so it is 1 after construction.
    ++tryCount;
}

std::string AssetBundleWebOperation::GetError() const {
    // Left empty so that `BundleTable::Follow` records the bundle as invalid instead of retrying.
    if (m_request->gotInvalidBundle()) return {};
    if (m_request->Failed() && m_request->status() >= kFirstHttpError) {
        return "Http error during the request: " + std::to_string(m_request->status());
    }
    return m_request->error();
}

}  // namespace Pavo
