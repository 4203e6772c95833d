/*
 * Copies the track's bend from the shared `OffsetManager` into the materials of its own renderers.
 * Both are looked up once at the start, so renderers added later are not bent.
 */
#include "games/flyingrunner/effects/UpdateShaderFromCloud.h"

#include "games/flyingrunner/effects/OffsetManager.h"
#include "platform/render/Material.h"

namespace Jetvane {

using namespace engine;

void UpdateShaderFromCloud::OnStart() {
    if (const Ref<SceneObject> main = SceneObject::Find("Main")) manager = main->GetComponent<OffsetManager>();
    children = object().GetComponentsInChildren<Renderer>();
}

void UpdateShaderFromCloud::OnUpdate() {
    if (!manager) return;
    // The shader property takes four components; the last is unused here and stays 0.
    const Vec4 offset{manager->offset.x, manager->offset.y, manager->offset.z, 0};
    for (const Ref<Renderer>& renderer : children) {
        // A renderer may have been destroyed since the list was made.
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->materials()) {
            material->SetVector("_Offset", offset);
            material->SetFloat("_Dist", manager->distance);
        }
    }
}

}  // namespace Jetvane
