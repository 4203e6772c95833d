/*
 * Gives a graph's slots their kinds and turns their values to and from text. One table pairs each
 * kind's name in graph files with an empty value, and that value decides the type: new slots are
 * copied from it, and record lists find their name by comparing against it. A value read from a
 * file is such a copy, filled in place, which `Declare` then stores and `Find` looks up for reads
 * and writes. Misuse of a slot throws `GraphError`, and bad file content throws `FormatError`.
 */
#include "platform/flow/Blackboard.h"

#include <fmt/format.h>

#include "platform/core/Codec.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Rect.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Layers.h"

namespace engine {
namespace {

// The type of `empty` is the slot's type: the variant's alternative and, for a `RecordList`, also
// the record type it carries while empty.
struct Kind {
    std::string_view name;
    SlotValue empty;
};

// How a value is written matters: `0` makes an int slot and `0.f` a float one. Record lists need
// `Of<...>()`, because a plain `RecordList()` has no record type to compare. A new kind must also
// be named in the error text of `ValueOfKind`.
const Kind kKinds[] = {
    {"bool", false},
    {"int", 0},
    {"float", 0.f},
    {"text", std::string()},
    {"texts", std::vector<std::string>()},
    {"object", Ref<Object>()},
    {"objects", ObjectList()},
    {"vector3", Vec3{}},
    {"rects", RecordList::Of<Rect>()},
    {"bounds", RecordList::Of<Bounds>()},
    {"keyframes", RecordList::Of<Curve::Key>()},
    {"layermasks", RecordList::Of<LayerMask>()},
    {"rays", RecordList::Of<Ray>()},
    {"contacts", RecordList::Of<Collision>()},
    {"contacts2d", RecordList::Of<Collision2D>()},
    {"hits", RecordList::Of<RaycastHit>()},
    {"hits2d", RecordList::Of<RaycastHit2D>()},
};

// Long texts and lists are cut short, so that a dump stays readable. Null references show as
// "none", and records as their count and kind, such as "[3 rays]".
std::string TextOf(const SlotValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return "\"" + Strings::Excerpt(held) + "\"";
            } else if constexpr (std::is_same_v<Held, std::vector<std::string>>) {
                return "[" + Strings::FirstFew(held) + "]";
            } else if constexpr (std::is_same_v<Held, Ref<Object>>) {
                return held ? held->Path() : "none";
            } else if constexpr (std::is_same_v<Held, ObjectList>) {
                std::vector<std::string> paths;
                for (const Ref<Object>& item : held) paths.push_back(item ? item->Path() : "none");
                return "[" + Strings::FirstFew(paths) + "]";
            } else if constexpr (std::is_same_v<Held, Vec3>) {
                return fmt::format("({}, {}, {})", held.x, held.y, held.z);
            } else if constexpr (std::is_same_v<Held, RecordList>) {
                return fmt::format("[{} {}]", held.size(), held.kind());
            } else {
                // Left for int and float.
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace

SlotValue Blackboard::ValueOfKind(std::string_view kind) {
    for (const Kind& known : kKinds) {
        if (known.name == kind) return known.empty;
    }
    throw FormatError("no slot kind \"" + Strings::Excerpt(kind) +
                      "\": use bool, int, float, text, texts, object, objects, vector3, rects, bounds, keyframes, "
                      "layermasks, rays, contacts, contacts2d, hits or hits2d");
}

std::string RecordList::kind() const {
    for (const Kind& known : kKinds) {
        // Null for kinds that aren't record lists, which are passed over.
        const RecordList* list = std::get_if<RecordList>(&known.empty);
        if (list && list->HoldsSameRecordsAs(*this)) return std::string(known.name);
    }
    // Reached by a list that has no type yet, and by one whose record type isn't in the table.
    return "records";
}

void Codec<RecordList>::Read(RecordList& list, const Json& json, Reader&) {
    // Null leaves the parameter empty and without a type, so `Items` reads it as empty for any
    // record type.
    if (!json.IsNull()) throw FormatError("a list of records can only be bound to a slot");
    list = {};
}

SlotValue ReadSlotValue(std::string_view kind, const Json& json) {
    // The kind picks the alternative and the visit below fills it in place, so the JSON can't
    // change a slot's type. Null keeps the empty value.
    SlotValue value = Blackboard::ValueOfKind(kind);
    if (json.IsNull()) return value;
    std::visit(
        [&](auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>) {
                held = json.AsBool();
            } else if constexpr (std::is_same_v<Held, int>) {
                held = json.AsInt();
            } else if constexpr (std::is_same_v<Held, float>) {
                held = json.AsFloat();
            } else if constexpr (std::is_same_v<Held, std::string>) {
                held = json.AsString();
            } else if constexpr (std::is_same_v<Held, std::vector<std::string>>) {
                // Appends to a list that starts empty, as the table's value is.
                for (const Json& item : json.items()) held.push_back(item.AsString());
            } else if constexpr (std::is_same_v<Held, Vec3>) {
                ReadPlain(held, json);
            } else if constexpr (std::is_same_v<Held, ObjectList>) {
                // Objects and records exist only while the graph runs, so a file can give them no
                // value but null; even an empty array is refused.
                throw FormatError("an object list slot starts empty");
            } else if constexpr (std::is_same_v<Held, RecordList>) {
                throw FormatError("a slot of " + held.kind() + " starts empty");
            } else {
                throw FormatError("an object slot starts empty");
            }
        },
        value);
    return value;
}

void Blackboard::Declare(const std::string& name, SlotValue initial) {
    const auto known = slots.find(name);
    // The first declaration wins. After `Declare("n", 1)`, declaring "n" as 2 leaves it at 1, and
    // declaring it as 2.f throws, since int and float are different alternatives.
    if (known != slots.end() && known->second.index() != initial.index()) {
        throw GraphError("the slot \"" + Strings::Excerpt(name) + "\" is declared twice, with two kinds");
    }
    if (known == slots.end()) slots[name] = std::move(initial);
}

// Throws rather than returning null, so `Get` and `Set` can use the result at once. The overload
// that allows writing goes through this one.
const SlotValue& Blackboard::Find(std::string_view name) const {
    const auto found = slots.find(name);
    if (found == slots.end()) throw GraphError("no slot \"" + Strings::Excerpt(name) + "\" on the blackboard");
    return found->second;
}

std::string Blackboard::Dump() const {
    std::string text;
    // Each line is indented by two spaces and ends in a line break, as in "  count: 3". An empty
    // blackboard gives an empty text.
    for (const auto& [name, value] : slots) text += fmt::format("  {}: {}\n", Strings::Excerpt(name), TextOf(value));
    return text;
}

}  // namespace engine
