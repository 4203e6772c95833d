#pragma once

#include "platform/core/PerLaunch.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;

/// How a later copy of a kept component goes.
enum class Leaving {
    AtEndOfFrame,  ///< It still runs its set-up of this frame, and then goes.
    AtOnce,        ///< It is absent as soon as it sees that it is a copy.
};

/// For a class of which one object serves all scenes, for one launch: the managers and voices of a game.
///
///     class Voices final : public engine::Component, public engine::Single<Voices> {
///         void OnCreate() override {
///             if (!KeepIfFirst()) return;  // A copy from the next scene has destroyed itself.
///             ...
///         }
///     };
///     if (const auto voices = Voices::instance()) voices->Say("hello");
///
/// `instance()` is absent before one has come, and once it is gone; the next launch starts with none.
template <class T>
class Single {
public:
    static Ref<T> instance() { return current.Exists() ? *current : nullptr; }

protected:
    /// For a component: the first of its kind becomes the instance and is kept across scene loads, and a later copy
    /// destroys its object and answers false. The instance itself may ask again.
    bool KeepIfFirst(Leaving leaving = Leaving::AtEndOfFrame) {
        T& self = static_cast<T&>(*this);
        const bool isFirst = !instance() || instance() == &self;
        if (isFirst) BecomeInstance();
        KeepOrLeave(self.object(), isFirst, leaving);
        return isFirst;
    }

    /// For an object that is not kept by a scene: it serves from now on, in place of any other.
    void BecomeInstance() { *current = static_cast<T*>(this); }
    /// It no longer serves, unless another has taken its place already.
    void ClearInstance() {
        if (instance() == static_cast<T*>(this)) *current = nullptr;
    }

private:
    static inline PerLaunch<Ref<T>> current;
};

/// Keeps `object` across scene loads, or destroys it.
void KeepOrLeave(SceneObject& object, bool keep, Leaving leaving);

}  // namespace engine
