#pragma once

#include <map>

#include "platform/assets/AssetFile.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Service.h"

namespace engine {

/// Owns the loaded bundles and knows the decoders. Games use `Bundle` and `Resources`.
class BundleLibrary final : public Service {
public:
    ~BundleLibrary() override { DropWishes(); }

    Bundle& Add(ZipFile zip);
    void AddBuiltIn(ZipFile zip);
    void Remove(const Bundle& bundle);
    std::vector<Ref<Bundle>> All() const { return {bundles.begin(), bundles.end()}; }
    std::vector<Ref<Bundle>> BuiltIn() const { return {builtIn.begin(), builtIn.end()}; }
    /// Whether a loaded bundle reads from a file whose path begins with `prefix`.
    bool HasFileUnder(std::string_view prefix) const;

    void AddDecoder(std::string_view extension, AssetDecoder decoder, AssetPreparer preparer = {});
    /// Throws `FormatError` when there is none.
    AssetDecoder DecoderFor(const std::string& extension) const;
    /// Empty when the kind of file has no part that a worker can do.
    AssetPreparer PreparerFor(const std::string& extension) const;

    std::shared_ptr<AssetLoad> LoadLater(Bundle& bundle, std::string_view asset, const RefKind& kind);

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    int decodingDepth = 0;  ///< How many assets are being read, each for a reference in the one before.

private:
    struct Wish {
        std::shared_ptr<AssetLoad> load;
        Ref<Bundle> bundle;
        std::string asset;
        RefKind kind;
    };

    void DropWishes();

    std::vector<Owned<Bundle>> bundles;
    std::vector<Owned<Bundle>> builtIn;
    std::map<std::string, AssetDecoder> decoders;
    std::map<std::string, AssetPreparer> preparers;
    std::vector<Wish> wishes;
};

}  // namespace engine
