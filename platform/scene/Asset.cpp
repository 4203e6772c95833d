/*
 * Runs the hooks of assets, clones them, and holds those made at run time until they are unloaded.
 * A clone is handed to the engine first, then gets its fields, its other content, its name and
 * finally its hooks.
 */
#include "platform/scene/Asset.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Strings.h"
#include "platform/scene/RunTimeAssets.h"

namespace engine {

void Asset::Describe(Type<Asset>& type) { type.DerivedProperty("name", &Asset::name, &Asset::SetName); }

// A path names an asset in messages, and a name from content may be of any length.
std::string Asset::Path() const { return Strings::Excerpt(label) + ":" + Object::Path(); }

void Asset::FinishLoading() {
    Guard(this, [this] { OnLoad(); });
    Guard(this, [this] { OnEnable(); });
}

void Asset::Unload() {
    // Set before the hook runs, so an `OnDisable` that unloads its own asset again returns here.
    if (std::exchange(isUnloading, true)) return;
    Guard(this, [this] { OnDisable(); });
    MakeAbsent();
}

void KeepUntilCleanUp(Owned<Asset> asset) { Use<RunTimeAssets>().Keep(std::move(asset)); }

Asset& CloneAsset(const Asset& original) {
    const TypeInfo* type = original.typeInfo();
    Owned<Asset> owned(static_cast<Asset*>(type ? type->Create() : nullptr));
    if (!owned) throw std::invalid_argument(original.Path() + " cannot be cloned");

    Asset& copy = *owned;
    KeepUntilCleanUp(std::move(owned));
    // A reference from the original to itself becomes one to the copy; other references stay
    // shared with the original.
    type->Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&original),
               [&](Object& object) -> Object& { return &object == &original ? copy : object; });
    copy.CopyContent(original);
    copy.SetName(original.name() + "(Clone)");
    copy.FinishLoading();
    return copy;
}

void RunTimeAssets::UnloadAll() {
    while (!assets.empty()) {
        // The list is emptied before the hooks run, so an asset made in an `OnDisable` lands in
        // the new list and the outer loop unloads it too.
        for (const Owned<Asset>& asset : std::exchange(assets, {})) {
            if (asset) asset->Unload();
        }
    }
}

void RunTimeAssets::OnPhase(Phase phase) {
    if (phase == Phase::FrameEnds) std::erase_if(assets, [](const Owned<Asset>& asset) { return !asset; });
}

void RunTimeAssets::Count(Census& census) const {
    census["run-time assets"] += std::ranges::count_if(assets, [](const Owned<Asset>& asset) { return !!asset; });
}

}  // namespace engine
