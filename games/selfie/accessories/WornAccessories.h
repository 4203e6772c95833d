#pragma once

#include <utility>
#include <vector>

namespace Selfie {

/// Which accessories the face wears, by instance number, and which parts of them were moved under shared objects.
///
/// The accessory shown first is the base. A second stays with it only when the base lists it as compatible; it then
/// replaces any earlier second, and is shown first, becoming the base, when it is marked priority. Anything else
/// replaces all that is worn. `Wear` and `TakeOff` return the instances that leave, and `PartsLeaving` hands back every
/// moved part of them.
class WornAccessories {
public:
    struct Accessory {
        int instance = 0;
        int data = 0;         ///< Which accessory this is.
        bool hasInfo = true;  ///< Without its description it is compatible with nothing.
        bool isPriority = false;
        std::vector<int> compatible;  ///< Accessories that may join it while it is the base.
    };

    /// The instances that leave, in the order in which they were shown.
    std::vector<int> Wear(Accessory accessory);
    std::vector<int> TakeOff(int instance);

    /// Worn instances, in the order they are shown, the base first. At most two.
    std::vector<int> Worn() const;
    /// The accessory worn last that is still worn; 0 when none is.
    int Last() const { return last; }

    void RecordMovedPart(int part, int owner);
    /// Every moved part of the given instances, in the order they were recorded, now forgotten.
    std::vector<int> PartsLeaving(const std::vector<int>& owners);

private:
    static bool Accepts(const Accessory& base, const Accessory& second);

    std::vector<Accessory> worn;  ///< In the order shown: [base] or [base, second].
    int last = 0;
    std::vector<std::pair<int, int>> movedParts;  ///< (part, owner)
};

}  // namespace Selfie
