#pragma once

#include <optional>
#include <span>

namespace Playset {

/// A drop target under a released object, as the choice sees it.
struct DropCandidate {
    bool accepts = false;           ///< Its `CanAcceptObject` of the object.
    bool overlapsBottom = false;    ///< Its point test holds at the object's bottom point.
    bool carriedByObject = false;   ///< It belongs to the object, or to something the object carries.
    bool ownedByCharacter = false;  ///< Its attached owner is a character.
    int priority = 0;
    float distance = 0;  ///< From the object's bottom point to the target.
};

/// The target a released object goes to. With `charactersFirst`, a character's target wins over any other whatever
/// its priority; then the higher priority wins, then the nearer (ties: the earlier). Ownership is weighed before
/// priority, so a character's target listed after a higher-priority prop target is still found. Targets of priority
/// below -1 are never chosen.
std::optional<std::size_t> ChooseDropTarget(std::span<const DropCandidate> candidates, bool charactersFirst);

/// The attach point of an object holder that a released holdable, wearable or clothing prop goes to, among those
/// under it: a character's point first, then the nearest (ties: the earlier). Priority and the point test play no
/// part here; points of the prop itself or of what it carries are passed over.
std::optional<std::size_t> ChooseAttachPoint(std::span<const DropCandidate> points);

}  // namespace Playset
