/*
 * Keeps the list of spans left free after cuts. `Reset` starts again with one whole span, and each
 * `Remove` deletes, splits or trims the spans it overlaps, then drops those that became too short,
 * so indices and `Count` can change with each cut.
 */
#include "games/kart/world/utils/Intervals.h"

#include "frameworks/pavo/app/AppLog.h"

namespace Zipwick {

Intervals::Intervals(float minLength) : minLength(minLength) {
    Pavo::AppLog::ErrorIf(minLength <= 0, "Intervals object initialized wrong.");
}

void Intervals::Reset(float min, float max) {
    Pavo::AppLog::ErrorIf(minLength > max - min, "Intervals object initialized wrong.");
    portions = {{min, max}};
}

void Intervals::Remove(float min, float max) {
    Pavo::AppLog::ErrorIf(max - min < 0, "Intervals remove function has wrong parameters.");
    if (min == max) return;
    for (std::size_t i = 0; i < portions.size();) {
        Portion& p = portions[i];
        if (min <= p.min && max >= p.max) {
            portions.erase(portions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;  // the next portion slides into this place
        }
        if (min > p.min && max < p.max) {
            // Copied before `p.min` moves, and inserted in front to keep the order; the insertion
            // invalidates `p`. Cutting -1 to 2 from -5 to 5 leaves -5 to -1 and 2 to 5.
            const Portion below{p.min, min};
            p.min = max;
            portions.insert(portions.begin() + static_cast<std::ptrdiff_t>(i), below);
            i += 2;
            continue;
        }
        if (min > p.min && min < p.max) {
            p.max = min;
        } else if (max < p.max && max > p.min) {
            p.min = max;
        }
        ++i;
    }
    std::erase_if(portions, [&](const Portion& p) { return p.Length() < minLength; });
}

}  // namespace Zipwick
