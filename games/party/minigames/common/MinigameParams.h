#pragma once

#include <string>
#include <string_view>

#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace QEL {

/// The tuning component `T` of a minigame on the scene object `holder`. A scene that lacks it gets a stand-in with
/// the component's own values, under a warning that names the game and the object.
template <class T>
engine::Ref<T> ParamsOrDefaults(const engine::Ref<engine::SceneObject>& holder, std::string_view game,
                                std::string_view object) {
    if (engine::Ref<T> params = holder ? holder->GetComponent<T>() : nullptr) return params;
    Pavo::AppLog::Warn(std::string(game) + ": the scene has no \"" + std::string(object) +
                       "\"; the defaults and the configuration apply");
    return engine::SceneObject::Create(std::string(object)).AddComponent<T>();
}

/// Describes a field of a tuning component's `tuning` record under the scene's name for it.
template <class Owner, class Tuning, class Value>
void TunedField(engine::Type<Owner>& type, const char* name, Value Tuning::* field) {
    type.Property(
        name, [field](Owner& p) { return p.tuning.*field; }, [field](Owner& p, Value v) { p.tuning.*field = v; });
}

/// The first child of the scene object "AI", which holds the bots' tuning; absent when there is none.
inline engine::Ref<engine::SceneObject> BotParamsHolder() {
    const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
    return ai && ai->transform().ChildCount() > 0 ? engine::Ref(ai->transform().Child(0).object()) : nullptr;
}

}  // namespace QEL
