/*
 * Passes each way of loading on to the BundleLoader service, which carries the load through later
 * frames. Only Abort changes a load here.
 */
#include "platform/assets/BundleLoad.h"

#include "platform/assets/BundleLoader.h"
#include "platform/net/WebRequest.h"

namespace engine {

std::shared_ptr<BundleLoad> BundleLoad::FromUrl(std::string url, std::string name, const BundleVersion& version) {
    return Use<BundleLoader>().LoadVersion(std::move(url), name, version);
}

std::shared_ptr<BundleLoad> BundleLoad::FromUrl(std::string url) {
    return Use<BundleLoader>().Download(std::move(url));
}

std::shared_ptr<BundleLoad> BundleLoad::FromFile(std::string path) {
    return Use<BundleLoader>().LoadFile(std::move(path));
}

std::shared_ptr<BundleLoad> BundleLoad::FromMemory(Bytes bytes) {
    return Use<BundleLoader>().LoadMemory(std::move(bytes));
}

std::shared_ptr<BundleLoad> BundleLoad::Recompress(std::string path) {
    return Use<BundleLoader>().Recompress(std::move(path));
}

void BundleLoad::Abort() {
    if (IsDone()) return;
    if (download) std::exchange(download, nullptr)->Abort();
    // Cleared before Fail, which then finds no handler to call. Work on the disk that has begun
    // runs on, but the loader adds no bundle for a load that is done.
    completed.Clear();
    Fail("Request aborted");
}

}  // namespace engine
