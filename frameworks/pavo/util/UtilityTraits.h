#pragma once

namespace Pavo {

/// What differs between the games in their helpers, sound, input and tweens.
struct UtilityTraits {
    static UtilityTraits QEL() { return {}; }
    static UtilityTraits TrvHidden() { return {}; }
    static UtilityTraits Plinkett() { return {}; }
    static UtilityTraits Zipwick() { return {}; }
    static UtilityTraits Kz9Tower() { return {}; }
};

}  // namespace Pavo
