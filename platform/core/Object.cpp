/*
 * Gives each object a numbered slot while it is present, deletes retired objects in batches, and
 * spells type names for messages. The constructor takes a slot; `MakeAbsent` gives it back with a
 * new generation, so that older handles stop matching. All of this state is static and has no
 * lock.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

/// The table behind every `Handle`. It lasts for the whole run, so a `Ref` may outlive the engine.
class SlotTable {
public:
    static Handle Take(Object& object) {
        if (firstFree == 0) Grow();
        Handle handle;
        handle.slot = firstFree;
        Handle::Slot& slot = Handle::slots[firstFree];
        firstFree = slot.nextFree;
        slot.object = &object;
        handle.generation = slot.generation;
        ++taken;
        return handle;
    }

    // If slot 5 is released at generation 0, handles of {5, 0} give null from then on, and the
    // next object gets {5, 1}. The handle must be current, or the slot would enter the free list
    // twice.
    static void Release(Handle handle) {
        Handle::slots[handle.slot] = {nullptr, handle.generation + 1, firstFree};
        firstFree = handle.slot;
        --taken;
    }

    static inline Handle::Slot unset{};  ///< Slot 0, which every empty handle names.
    static inline std::size_t taken = 0;

private:
    static constexpr std::uint32_t kFirstCapacity = 1024;

    // Runs only when no slot is free, as it replaces the list. The first call goes from 1 to 1024
    // and frees 1 to 1023; the last slot keeps 0 as its next, which ends the list.
    static void Grow() {
        const std::uint32_t grown = std::max(kFirstCapacity, capacity * 2);
        auto* slots = new Handle::Slot[grown]{};
        std::copy_n(Handle::slots, capacity, slots);
        for (std::uint32_t index = capacity; index + 1 < grown; ++index) slots[index].nextFree = index + 1;
        // The first table is the static `unset`, which was not made with `new`.
        if (Handle::slots != &unset) delete[] Handle::slots;
        Handle::slots = slots;
        firstFree = std::exchange(capacity, grown);
    }

    static inline std::uint32_t capacity = 1;
    static inline std::uint32_t firstFree = 0;
};

constinit Handle::Slot* Handle::slots = &SlotTable::unset;

namespace {

/// Never destroyed, because static `Owned`s may retire their objects as the process ends.
std::vector<Object*>& Retired() {
    static auto& retired = *new std::vector<Object*>;
    return retired;
}

}  // namespace

Object::Object() : self(SlotTable::Take(*this)) {}

Object::~Object() { MakeAbsent(); }

// The test lets `Reclaim` call this before the destructor calls it again.
void Object::MakeAbsent() {
    if (IsPresent()) SlotTable::Release(self);
}

std::string Object::Path() const { return ContentNameOf(typeid(*this)); }

std::size_t Object::PresentCount() { return SlotTable::taken; }

void Lifetime::Retire(Object* object) { Retired().push_back(object); }

void Lifetime::Reclaim() {
    while (!Retired().empty()) {
        // Taking the list out first lets destructors retire more objects without disturbing this
        // loop; the outer one picks those up.
        for (Object* object : std::exchange(Retired(), {})) {
            object->MakeAbsent();
            delete object;
        }
    }
}

void RefBase::ThrowAbsent(const char* where) const {
    std::string_view type = where;
    constexpr std::string_view kMarker = "[T = ";
    // From a text that ends in "[T = engine::Door]" this keeps "engine::Door".
    if (const std::size_t start = type.find(kMarker); start != type.npos) {
        type.remove_prefix(start + kMarker.size());
        type.remove_suffix(1);
    }
    throw AbsentObject("the " + std::string(type) + (target.IsSet() ? " is gone" : " is absent"));
}

std::string ContentNameOf(const std::type_info& type) {
    // The demangled name comes from `malloc`, hence `free`; it is null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = Strings::Replace(spelled ? spelled.get() : type.name(), "(anonymous namespace)::", "");
    constexpr std::string_view kOwnNamespace = "engine::";
    if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
    return Strings::Replace(name, "::", ".");
}

}  // namespace engine
