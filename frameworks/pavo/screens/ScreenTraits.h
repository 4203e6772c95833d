#pragma once

namespace Pavo {

/// What differs between the games in their screens and controls.
struct ScreenTraits {
    static ScreenTraits QEL() { return {}; }
    static ScreenTraits TrvHidden() { return {}; }
    static ScreenTraits Plinkett() { return {}; }
    static ScreenTraits Zipwick() { return {}; }
    static ScreenTraits Kz9Tower() { return {}; }
};

}  // namespace Pavo
