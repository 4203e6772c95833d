#pragma once

namespace Pavo {

/// What differs between the games in their clips and display objects.
struct DisplayTraits {
    static DisplayTraits QEL() { return {}; }
    static DisplayTraits TrvHidden() { return {}; }
    static DisplayTraits Plinkett() { return {}; }
    static DisplayTraits Zipwick() { return {}; }
    static DisplayTraits Kz9Tower() { return {}; }
};

}  // namespace Pavo
