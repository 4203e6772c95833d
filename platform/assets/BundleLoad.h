#pragma once

#include <memory>
#include <string>

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleVersion.h"
#include "platform/core/Operation.h"

namespace engine {

class WebRequest;

/// The loading of one bundle, which always finishes on a later frame. Every file in it is checked first, off the main
/// thread, so a load either gives a sound bundle or fails with a text that names the source and the damage.
///
///     const auto load = BundleLoad::FromUrl(baseUrl + "levels", "levels", manifest->VersionOf("levels"));
///     co_await load;
///     if (!load->Failed()) Scenes::Load(load->bundle()->SceneNames().at(0));
class BundleLoad final : public Operation {
public:
    /// Takes that version of `name` from the cache, or else downloads and caches it. The all-zero version is always
    /// downloaded. When the disk is full the bundle is kept in memory, with a warning.
    static std::shared_ptr<BundleLoad> FromUrl(std::string url, std::string name, const BundleVersion& version);
    /// Downloads without the cache.
    static std::shared_ptr<BundleLoad> FromUrl(std::string url);
    static std::shared_ptr<BundleLoad> FromFile(std::string path);
    static std::shared_ptr<BundleLoad> FromMemory(Bytes bytes);

    /// Rewrites a bundle file in place with nothing compressed. It gives no bundle.
    static std::shared_ptr<BundleLoad> Recompress(std::string path);

    /// Absent until it is done, and when it failed.
    Ref<Bundle> bundle() const { return loaded; }
    /// The URL or the path.
    const std::string& source() const { return origin; }
    /// The server's status; 0 when none was asked or none answered.
    int status() const { return httpStatus; }
    /// Whether it failed on what arrived, not on the way.
    bool gotInvalidBundle() const { return isInvalid; }

    /// Ends it now, as failed, without calling its handlers. Does nothing once it is done.
    void Abort();

private:
    friend class BundleLoader;

    std::string origin;
    std::shared_ptr<WebRequest> download;  ///< While it runs.
    Ref<Bundle> loaded;
    int httpStatus = 0;
    bool isInvalid = false;
};

}  // namespace engine
