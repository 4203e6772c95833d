#include "platform/assets/BundleLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/ZipFile.h"
#include "platform/scene/Scenes.h"

namespace engine {

Bundle& BundleLibrary::Add(ZipFile zip) {
    Bundle& bundle = *bundles.emplace_back(MakeOwned<Bundle>(std::move(zip)));
    Scenes::AddSource(bundle);
    return bundle;
}

void BundleLibrary::AddBuiltIn(ZipFile zip) { builtIn.push_back(MakeOwned<Bundle>(std::move(zip))); }

void BundleLibrary::Remove(const Bundle& bundle) {
    std::erase_if(bundles, [&](const Owned<Bundle>& each) { return each == &bundle; });
}

bool BundleLibrary::HasFileUnder(std::string_view prefix) const {
    return std::ranges::any_of(bundles, [&](const Owned<Bundle>& each) { return each->origin().starts_with(prefix); });
}

void BundleLibrary::AddDecoder(std::string_view extension, AssetDecoder decoder) {
    decoders[std::string(extension)] = decoder;
}

AssetDecoder BundleLibrary::DecoderFor(const std::string& extension) const {
    const auto found = decoders.find(extension);
    if (found == decoders.end()) throw FormatError(fmt::format("\"{}\" is not a known kind of file", extension));
    return found->second;
}

std::shared_ptr<AssetLoad> BundleLibrary::LoadLater(Bundle& bundle, std::string_view asset, const RefKind& kind) {
    wishes.push_back({std::make_shared<AssetLoad>(), bundle, std::string(asset), kind});
    return wishes.back().load;
}

void BundleLibrary::OnPhase(Phase phase) {
    if (phase != Phase::Bundles) return;
    for (const auto& [load, bundle, asset, kind] : std::exchange(wishes, {})) {
        if (bundle) load->loaded = bundle->Load(asset, kind);
        load->Finish();
        load->completed.Clear();  // A handler may hold the load.
    }
}

void BundleLibrary::DropWishes() {
    for (const Wish& wish : std::exchange(wishes, {})) wish.load->completed.Clear();
}

void BundleLibrary::CleanUp() {
    DropWishes();
    Bundle::UnloadAll(true);
}

void BundleLibrary::Count(Census& census) const {
    census["bundles"] += std::ssize(bundles);
    census["asset loads"] += std::ssize(wishes);
}

}  // namespace engine
