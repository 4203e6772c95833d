#include "frameworks/variables/app/AppHooks.h"

#include "platform/scene/SceneObject.h"

namespace Variables {
namespace {

// Plain functions of the app, set as it registers: the same for every launch of the run.
AppHooks appHooks;

}  // namespace

void UseAppHooks(const AppHooks& hooks) { appHooks = hooks; }

const AppHooks& TheAppHooks() { return appHooks; }

engine::Ref<engine::SceneObject> FindSharedObject(const std::string& name) {
    return appHooks.sharedObject ? appHooks.sharedObject(name) : nullptr;
}

}  // namespace Variables
