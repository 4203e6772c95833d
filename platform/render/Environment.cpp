/*
 * Lists environments with the render service as they are constructed, and picks the one that holds
 * from that list.
 */
#include "platform/render/Environment.h"

#include "platform/render/internal/RenderService.h"

namespace engine {

Environment::Environment() { Use<RenderService>().environments.Add(*this); }

void Environment::Describe(Type<Environment>& type) {
    type.Field("skybox", &Environment::skybox)
        .Field("ambientLight", &Environment::ambientLight)
        .Field("fog", &Environment::fog)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd);
}

Environment& Environment::Current() {
    const std::vector<Ref<Environment>> enabled = Use<RenderService>().environments.Enabled();
    // The last enabled one wins. One made here lists itself through its constructor, so later
    // calls find it while it stays enabled.
    return enabled.empty() ? SceneObject::Create("Environment").AddComponent<Environment>() : *enabled.back();
}

}  // namespace engine
