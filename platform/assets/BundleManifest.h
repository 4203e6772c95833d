#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/BundleVersion.h"
#include "platform/core/Json.h"
#include "platform/scene/Asset.h"

namespace engine {

/// A game's list of its bundles: the one asset of its manifest bundle.
///
///     Ref<BundleManifest> manifest = bundle->Load<BundleManifest>(BundleManifest::kAssetName);
class BundleManifest final : public Asset {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kExtension = ".manifest";
    /// A line a bundle: a longer text is no game's manifest, and is refused before it is read.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    /// Throws `FormatError`, also for a name that leaves its folder and for dependencies that form a cycle.
    explicit BundleManifest(const Json& json);

    std::vector<std::string> BundleNames() const;
    /// The bundles whose names have the form "base.variant".
    std::vector<std::string> BundlesWithVariant() const;

    /// All zeros for a name that is not listed.
    BundleVersion VersionOf(std::string_view bundle) const;
    std::vector<std::string> DirectDependencies(std::string_view bundle) const;
    /// Direct and indirect, each once, and each after those that it needs itself.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

private:
    struct Entry {
        std::string name;
        BundleVersion version;
        std::vector<std::string> dependencies;
    };

    const Entry* Find(std::string_view bundle) const;
    void Gather(std::string_view bundle, std::vector<std::string_view>& trail, std::vector<std::string>& found) const;

    std::vector<Entry> entries;
};

}  // namespace engine
