#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Codec.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Vec.h"

namespace engine {

/// A graph's blackboard, or a task's parameter, was used against its declaration: the text names the slot.
class GraphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A list of objects of any class, such as templates, sprites or components, in one slot.
using ObjectList = std::vector<Ref<Object>>;

/// A list of plain records of one type in one slot: rectangles, bounds, curve keys, layer masks, rays, 3D and 2D
/// contacts (`Collision`, as one side sees a contact) and 3D and 2D ray hits. Copies share their elements, which
/// are never changed: a write puts a new list in the slot. The slot keeps the type that its kind gave it.
///
///     board.Set("hits", RecordList::Of(Physics::RaycastAll(aim)));
///     for (const RaycastHit& hit : board.Get<RecordList>("hits").Items<RaycastHit>()) Light(hit.object());
class RecordList {
public:
    /// Empty, of no type yet: reads as empty whatever its reader asks for.
    RecordList() = default;
    template <class Record>
    static RecordList Of(std::vector<Record> items = {}) {
        return RecordList(typeid(Record), std::make_shared<const std::vector<Record>>(std::move(items)));
    }

    /// Throws `GraphError` when it holds another type of record.
    template <class Record>
    const std::vector<Record>& Items() const {
        static const std::vector<Record> none;
        if (!items) return none;
        if (type != typeid(Record)) throw GraphError("the list holds " + kind() + ", not another kind of record");
        return *static_cast<const std::vector<Record>*>(items.get());
    }
    bool HoldsSameRecordsAs(const RecordList& other) const { return type == other.type; }
    /// Its slot kind, as graph files name it: "rects", say.
    std::string kind() const;
    std::size_t size() const { return count; }

private:
    template <class Record>
    RecordList(std::type_index type, std::shared_ptr<const std::vector<Record>> items)
        : type(type), count(items->size()), items(std::move(items)) {}

    std::type_index type = typeid(void);
    std::size_t count = 0;
    std::shared_ptr<const void> items;
};

/// What one slot of a blackboard holds. Enumerations are held as integers, and objects of any class as `Ref<Object>`
/// (a pointer's event among them).
using SlotValue =
    std::variant<bool, int, float, std::string, std::vector<std::string>, Ref<Object>, ObjectList, Vec3, RecordList>;

template <class T>
struct RefTarget {};
template <class U>
struct RefTarget<Ref<U>> {
    using type = U;
};

/// The kind of slot that holds a `T`.
template <class T>
using SlotTypeOf = std::conditional_t<
    std::is_same_v<T, bool>, bool,
    std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, int,
                       std::conditional_t<std::is_floating_point_v<T>, float,
                                          std::conditional_t<std::is_convertible_v<T, RefBase>, Ref<Object>, T>>>>;

/// The named, typed slots that the tasks of one running graph share. Each slot is declared with a kind and keeps it:
/// a write of another kind, or a read of a slot that no one declared, throws `GraphError`.
///
///     board.Declare("bundle", std::string("vlmo_title"));
///     std::string name = board.Get<std::string>("bundle");
///     board.Set("found", true);  // Throws: "found" was never declared.
class Blackboard {
public:
    /// Kinds as graph files name them: "bool", "int", "float", "text", "texts", "object", "objects", "vector3", and
    /// the lists of records "rects", "bounds", "keyframes", "layermasks", "rays", "contacts", "contacts2d", "hits" and
    /// "hits2d".
    static SlotValue ValueOfKind(std::string_view kind);

    void Declare(const std::string& name, SlotValue initial);
    bool Has(std::string_view name) const { return slots.contains(name); }

    template <class T>
    T Get(std::string_view name) const {
        using Held = SlotTypeOf<T>;
        const SlotValue& slot = Find(name);
        const Held* held = std::get_if<Held>(&slot);
        if (!held) throw GraphError("the slot \"" + Strings::Excerpt(name) + "\" holds another kind of value");
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(*held);
        } else if constexpr (std::is_convertible_v<T, RefBase> && !std::is_same_v<T, Ref<Object>>) {
            return held->template As<typename RefTarget<T>::type>();
        } else {
            return static_cast<T>(*held);
        }
    }

    template <class T>
    void Set(std::string_view name, const T& value) {
        using Held = SlotTypeOf<T>;
        SlotValue& slot = Find(name);
        if (!std::holds_alternative<Held>(slot)) {
            throw GraphError("the slot \"" + Strings::Excerpt(name) + "\" holds another kind of value");
        }
        if constexpr (std::is_same_v<T, RecordList>) {
            if (!std::get<RecordList>(slot).HoldsSameRecordsAs(value)) {
                throw GraphError("the slot \"" + Strings::Excerpt(name) + "\" holds " +
                                 std::get<RecordList>(slot).kind());
            }
        }
        if constexpr (std::is_convertible_v<T, RefBase>) {
            slot = Ref<Object>(value.Get());
        } else {
            slot = static_cast<Held>(value);
        }
    }

    /// One line a slot: `bundle: "vlmo_title"`.
    std::string Dump() const;

private:
    const SlotValue& Find(std::string_view name) const;
    SlotValue& Find(std::string_view name) { return const_cast<SlotValue&>(std::as_const(*this).Find(name)); }

    OrderedMap<std::string, SlotValue> slots;
};

/// Reads an initial value of the declared kind from a graph file. Throws `FormatError`.
SlotValue ReadSlotValue(std::string_view kind, const Json& json);

/// A task's parameter of records is bound to a slot: as a constant it can only be empty.
template <>
struct Codec<RecordList> {
    static void Read(RecordList& list, const Json& json, Reader&);
    static Json Write(const RecordList&) { return Json::Array(); }
    static void Copy(RecordList& to, const RecordList& from, Remap) { to = from; }
};

}  // namespace engine
