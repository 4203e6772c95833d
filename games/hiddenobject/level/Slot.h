#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class DisplayObject;
}

namespace TrvHidden {

class HiddenActor;

/// What a layer drew before its picture made way for an actor's clips: the box of culling is taken from it.
struct LayerPicture {
    engine::Vec2 size;   ///< Pixels; zero when the layer had no picture.
    engine::Vec2 pivot;  ///< Pixels from the picture's lower left corner.
};

/// A place on a map where a character or an object may stand, read from its layer's name: "CHZ02DNC" is a character
/// slot of zone "Z02" that dances, "HOZ05M" an object slot of zone "Z05" for a medium-sized object.
struct Slot {
    static constexpr const char* TYPE_CHARACTER = "CH";
    static constexpr const char* TYPE_OBJECT = "HO";

    /// `part` is the layer's name up to its first "_"; `position` is the layer's, in display coordinates.
    Slot(std::string part, engine::Vec2 position, engine::Ref<Pavo::DisplayObject> display = {});

    bool IsCharacter() const { return type == TYPE_CHARACTER; }
    bool IsObject() const { return type == TYPE_OBJECT; }
    /// "dance" for "DNC", and so on; empty for no known action.
    std::string GetParseAction() const;
    void Free();

    engine::Ref<Pavo::DisplayObject> display;
    engine::Vec2 position;
    std::string realName;  ///< The whole part.
    std::string action;    ///< A character slot's code, such as "DNC".
    std::string name;      ///< Zone and action, or zone and size class.
    std::string zone;
    std::string type;       ///< As written: "ch" is a slot of neither kind.
    std::string size;       ///< An object slot's "S", "M" or "L".
    bool isHidden = false;  ///< It holds a thing to find.
    int indexColor = -1;    ///< Into the zone's tints; -1 is untinted.
    std::string clipName;   ///< What it shows; empty until chosen.
    engine::Ref<HiddenActor> actor;
    LayerPicture picture;
};

/// Whether a layer of that name part is a slot: its first two letters, in any case, are "CH" or "HO".
bool IsSlotLayer(std::string_view part);

}  // namespace TrvHidden
