/*
 * Keeps a small ordered list of worn accessories and works out which instances must leave when one
 * is put on or taken off. It only does the bookkeeping: callers get instance and part numbers back
 * and act on them.
 */
#include "games/selfie/accessories/WornAccessories.h"

#include <algorithm>

namespace Selfie {

bool WornAccessories::Accepts(const Accessory& base, const Accessory& second) {
    return base.hasInfo && second.hasInfo && std::ranges::find(base.compatible, second.data) != base.compatible.end();
}

// With [7, 8] worn and 9 accepted by 7, 8 leaves and the list becomes [7, 9], or [9, 7] if 9 is
// priority. If 7 does not accept 9, both leave and [9] remains.
std::vector<int> WornAccessories::Wear(Accessory accessory) {
    std::vector<int> leaving;
    const bool joins = !worn.empty() && Accepts(worn.front(), accessory);
    const std::size_t keep = joins ? 1 : 0;
    for (std::size_t index = keep; index < worn.size(); ++index) leaving.push_back(worn[index].instance);
    worn.resize(keep);
    last = accessory.instance;
    // A priority second is shown first, and so becomes the base that the next accessory is measured against.
    const auto place = joins && accessory.isPriority ? worn.begin() : worn.end();
    worn.insert(place, std::move(accessory));
    return leaving;
}

std::vector<int> WornAccessories::TakeOff(int instance) {
    const auto found = std::ranges::find(worn, instance, &Accessory::instance);
    if (found == worn.end()) return {};
    worn.erase(found);  // A second left alone becomes the base.
    if (last == instance) last = worn.empty() ? 0 : worn.back().instance;
    return {instance};
}

std::vector<int> WornAccessories::Worn() const {
    std::vector<int> shown;
    for (const Accessory& accessory : worn) shown.push_back(accessory.instance);
    return shown;
}

void WornAccessories::RecordMovedPart(int part, int owner) { movedParts.emplace_back(part, owner); }

// The predicate collects a part as it marks it for erasure, so a second call for the same owners
// returns nothing.
std::vector<int> WornAccessories::PartsLeaving(const std::vector<int>& owners) {
    std::vector<int> parts;
    std::erase_if(movedParts, [&](const std::pair<int, int>& moved) {
        if (std::ranges::find(owners, moved.second) == owners.end()) return false;
        parts.push_back(moved.first);
        return true;
    });
    return parts;
}

}  // namespace Selfie
