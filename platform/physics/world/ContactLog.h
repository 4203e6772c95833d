#pragma once

#include <vector>

#include "platform/physics/world/Touch.h"

namespace engine::physics {

enum class Stage { Enter, Stay, Exit };

/// Turns each step's list of touching pairs into enters, stays and exits.
class ContactLog {
public:
    struct Notice {
        Stage stage;
        Touch touch;
    };

    /// Exits come first, so that leaving one zone is heard before entering the next; the oldest colliders lead.
    /// Of several touches of one pair, the first counts.
    std::vector<Notice> Advance(std::vector<Touch> touches);

    /// Whether the pair touched in the last step.
    bool Has(Id a, Id b) const;

private:
    std::vector<Touch> current;  ///< Sorted by pair.
};

}  // namespace engine::physics
