/*
 * Owns the bundles in two lists and finishes the asset loads that are asked for a later frame.
 * Only a bundle that comes through Add becomes a source of scenes, and Remove, HasFileUnder and
 * Count look at that list alone. LoadLater queues a wish, and OnPhase serves the queue in the
 * order of asking.
 */
#include "platform/assets/BundleLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/BundleContents.h"
#include "platform/assets/ZipFile.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace engine {

Bundle& BundleLibrary::Add(ZipFile zip) {
    Bundle& bundle = *bundles.emplace_back(MakeOwned<Bundle>(std::move(zip)));
    Scenes::AddSource(bundle);
    return bundle;
}

void BundleLibrary::AddBuiltIn(ZipFile zip) { builtIn.push_back(MakeOwned<Bundle>(std::move(zip))); }

void BundleLibrary::Remove(const Bundle& bundle) {
    // Bundles are told apart by address. One that is not in this list, such as a built-in one, is
    // left alone.
    std::erase_if(bundles, [&](const Owned<Bundle>& each) { return each == &bundle; });
}

bool BundleLibrary::HasFileUnder(std::string_view prefix) const {
    return std::ranges::any_of(bundles, [&](const Owned<Bundle>& each) { return each->origin().starts_with(prefix); });
}

void BundleLibrary::AddDecoder(std::string_view extension, AssetDecoder decoder, AssetPreparer preparer) {
    // Adding an extension again replaces both entries, so leaving out the preparer then clears the
    // earlier one.
    decoders[std::string(extension)] = decoder;
    preparers[std::string(extension)] = preparer;
}

AssetDecoder BundleLibrary::DecoderFor(const std::string& extension) const {
    const auto found = decoders.find(extension);
    if (found == decoders.end())
        throw FormatError(fmt::format("\"{}\" is not a known kind of file", Strings::Excerpt(extension)));
    return found->second;
}

AssetPreparer BundleLibrary::PreparerFor(const std::string& extension) const {
    const auto found = preparers.find(extension);
    return found == preparers.end() ? AssetPreparer{} : found->second;
}

std::shared_ptr<AssetLoad> BundleLibrary::LoadLater(Bundle& bundle, std::string_view asset, const RefKind& kind) {
    // Comes before the wish is queued, so that a worker can already be decoding when OnPhase first
    // looks at it.
    bundle.Prepare(asset);
    wishes.push_back({std::make_shared<AssetLoad>(), bundle, std::string(asset), kind});
    return wishes.back().load;
}

void BundleLibrary::OnPhase(Phase phase) {
    if (phase != Phase::Bundles) return;
    // On the real clock a load whose file is still on a worker waits for a later frame, and so do those asked for
    // after it. On the virtual clock the frame waits for it, so that a run ends its loads in the same frames.
    const bool waits = Application::Settings().hasVirtualClock;
    // The queue is taken out whole, because a handler run below may call LoadLater, which would
    // otherwise grow the vector that this loop walks.
    std::vector<Wish> due = std::exchange(wishes, {});
    auto next = due.begin();
    for (; next != due.end(); ++next) {
        const auto& [load, bundle, asset, kind] = *next;
        if (bundle && !waits && !bundle->contents->IsPrepared(asset)) break;
        // When the bundle is gone the load still finishes, with nothing loaded, so whoever waits
        // for it goes on.
        if (bundle) load->loaded = bundle->Load(asset, kind);
        load->Finish();
        load->completed.Clear();  // A handler may hold the load.
    }
    std::vector<Wish> waiting(std::make_move_iterator(next), std::make_move_iterator(due.end()));
    // What handlers asked for goes behind what still waits. If A finishes, B is not prepared and
    // A's handler asks for D, then a queue of A, B, C becomes B, C, D.
    for (Wish& asked : std::exchange(wishes, {})) waiting.push_back(std::move(asked));
    wishes = std::move(waiting);
}

void BundleLibrary::DropWishes() {
    // Handlers are dropped without being called, and these loads are not finished.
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
