#pragma once

#include <string_view>

namespace engine {
class TypeRegistry;
}

namespace Variables {

/// How one copy of the kit differs from the other in what both have.
struct Copy {
    std::string_view prefix;         ///< Of every content name: "Com.Quillstep.Varnel." for "...Varnel.BoolVariable".
    bool statesMatchByName = false;  ///< Its state manager takes two states of one name as one, and logs a miss.
    /// Its components follow the selfie app where the copies differ: they find the tracked object among the app's
    /// shared objects, change scenes through its loading screen, twist stickers and drop them on a delete button.
    bool selfieApp = false;
};

/// The match-3 game's copy.
inline constexpr Copy kVarnelCopy{"Com.Quillstep.Varnel."};
/// The selfie app's copy, which also has the components of frameworks/selfievariables.
inline constexpr Copy kSelfieCopy{"Com.Quillstep.ARSelfieApp.", true, true};

/// The classes that both copies have, under one copy's names.
void RegisterCopy(engine::TypeRegistry& types, const Copy& copy);

/// All of the match-3 game's copy.
void RegisterVarnelCopy(engine::TypeRegistry& types);

}  // namespace Variables
