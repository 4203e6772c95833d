#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class Object;
class TypeInfo;

/// Thrown when code uses an object that is gone or was never set. The engine's guard logs it and goes on.
class AbsentObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names an object without keeping it alive. Game code uses the typed form, `Ref<T>`.
class Handle {
public:
    /// The object, or null once it is gone.
    Object* Get() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    bool IsSet() const { return slot != 0; }  ///< Whether it ever named an object.
    std::uint64_t id() const { return std::uint64_t{generation} << 32 | slot; }

    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    friend class SlotTable;

    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    static Slot* slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of everything that others point to: scene objects, components, assets, services, screens, actors.
///
/// Objects are made, used and destroyed on the main thread. Point to one with `Ref<T>`; own one with `Owned<T>`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once the object is destroyed. Its memory lasts to the end of the frame, so its own code may ask.
    bool IsPresent() const { return self.Get() != nullptr; }
    Handle handle() const { return self; }

    /// Where the object is, for the log. By default its class name.
    virtual std::string Path() const;

    /// Its fields and methods by name. Null unless a factory made it from a class that has a `Describe`.
    const TypeInfo* typeInfo() const { return description; }

    /// How many objects are present, for leak checks.
    static std::size_t PresentCount();

protected:
    /// From now on every `Ref` to this object tests false, and nothing that it owns is called.
    void MakeAbsent();

private:
    friend struct Lifetime;

    Handle self;
    const TypeInfo* description = nullptr;
};

/// What factories and owners may do to an object. Game code has no need of it.
struct Lifetime {
    static void SetType(Object& object, const TypeInfo& type) { object.description = &type; }
    static void MakeAbsent(Object& object) { object.MakeAbsent(); }

    /// Takes over an object made with `new`, and deletes it at the next `Reclaim`.
    static void Retire(Object* object);
    /// Deletes the retired objects, and those that they retire in turn. The engine calls it as a frame ends.
    static void Reclaim();
};

}  // namespace engine
