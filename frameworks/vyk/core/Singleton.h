#pragma once

#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace VYK {

/// A scene component of which one live instance serves per concrete class `T`. `Instance()` finds it in the loaded
/// scenes, or makes an object for it. A later copy logs an error and destroys its object. Once the instance is gone,
/// `Instance()` answers absent (with a warning) until a scene brings a new one; the next launch starts afresh.
///
///     class WindowManager final : public VYK::Singleton<WindowManager> { ... };
///     if (WindowManager::Exists()) WindowManager::Instance()->CloseWindow(window);
///
/// A class that outlasts scene loads calls `SetDontDestroyOnLoad(true)` in its `OnCreate` before the base's.
template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance();
    /// A live instance, and the class not torn down.
    static bool Exists() { return !Statics().applicationIsQuitting && Statics().instance; }
    /// Torn down, and no new instance yet.
    static bool IsDestroyed() { return Statics().applicationIsQuitting && !Statics().instance; }

protected:
    static void SetDontDestroyOnLoad(bool keep) { Statics().dontDestroyOnLoad = keep; }
    /// A copy that has destroyed itself: a derived `OnCreate` stops after the base's.
    bool IsDuplicate() const { return destroyingDuplicate; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct State {
        engine::Ref<T> instance;
        bool dontDestroyOnLoad = false;
        bool applicationIsQuitting = false;
        std::mutex lock;
    };
    static State& Statics() { return *statics; }
    static std::string FullName() { return engine::TypeOf<T>().name(); }

    static inline engine::PerLaunch<State> statics;
    bool destroyingDuplicate = false;
};

template <class T>
engine::Ref<T> Singleton<T>::Instance() {
    State& state = Statics();
    if (state.applicationIsQuitting) {
        engine::Log::Warning("WARNING: [Singleton] Instance '" + FullName() +
                             "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    const std::scoped_lock guard(state.lock);
    if (!state.instance) state.instance = engine::FindComponent<T>();
    if (!state.instance) {
        engine::SceneObject& host = engine::SceneObject::Create(FullName());
        state.instance = host.AddComponent<T>();
        if (state.dontDestroyOnLoad) engine::Scenes::KeepAcrossLoads(host);
    }
    return state.instance;
}

template <class T>
void Singleton<T>::OnCreate() {
    State& state = Statics();
    T& self = static_cast<T&>(*this);
    if (state.instance && state.instance != &self) {
        engine::Log::Error("ERROR: There is already a singleton created (" + FullName());
        destroyingDuplicate = true;
        engine::Destroy(object());
        return;
    }
    state.instance = &self;
    if (state.dontDestroyOnLoad) engine::Scenes::KeepAcrossLoads(object());
    state.applicationIsQuitting = false;
}

template <class T>
void Singleton<T>::OnDestroy() {
    if (destroyingDuplicate || !statics.Exists()) return;
    State& state = Statics();
    state.applicationIsQuitting = true;
    if (state.instance == static_cast<T*>(this)) state.instance = nullptr;
}

}  // namespace VYK
