#pragma once

#include <map>
#include <string>

#include "platform/core/Object.h"

namespace engine {

/// The places in a frame at which services run, in order. Comments mark what the scene does in between.
enum class Phase {
    HostMessages,
    Requests,
    Bundles,
    // Scene loads.
    Audio,
    Video,
    Devices,
    Input,
    Pointers,
    // OnStart. Then, for each fixed step: OnFixedUpdate,
    Physics,
    // and routines that wait for a fixed step. Then OnUpdate, routines and timers.
    Tweens,
    Animation,
    // OnLateUpdate.
    Particles,
    Layout,
    Draw,
    GuiBegins,
    // OnGui.
    GuiEnds,
    // Routines that wait for the end of the frame.
    Present,
    // Destruction.
    FrameEnds,
};

/// Named counts of what the engine holds. After a game's clean-up they must be what they were before its launch.
using Census = std::map<std::string, long>;

/// The engine-wide state of one folder. It is made by the first `Use<T>()`, so it costs nothing until then, and is
/// destroyed with the engine, the newest first. One that needs another in its destructor uses it in its constructor.
class Service : public Object {
public:
    virtual void OnPhase(Phase) {}
    /// A game has ended and its objects are gone: stop what it left running, and restore the settings it can change.
    virtual void CleanUp() {}
    virtual void Count(Census&) const {}
};

/// All the services that exist. The engine drives them; other code needs only `Use`.
class Services {
public:
    static void Run(Phase phase);
    static void CleanUp();
    static void Count(Census& census);
    static void DestroyAll();

    /// The service if something has used it, otherwise null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(instance<T>);
    }

    template <class T>
    static T& Make() {
        Adopt(new T(), instance<T>);
        return *Find<T>();
    }

private:
    static void Adopt(Service* service, Service*& place);

    template <class T>
    static inline Service* instance = nullptr;
};

template <class T>
T& Use() {
    T* service = Services::Find<T>();
    return service ? *service : Services::Make<T>();
}

}  // namespace engine
