/*
 * Each update mirrors the tracker's single floor as a scene object: made when a floor is first
 * reported, moved and resized while it lasts, destroyed once it is gone.
 */
#include "platform/devices/ar/ArPlanes.h"

#include "platform/devices/ar/ArOrigin.h"

namespace engine {

void ArPlane::Describe(Type<ArPlane>&) {}

void ArPlanes::Describe(Type<ArPlanes>& type) { type.Field("planeTemplate", &ArPlanes::planeTemplate); }

std::vector<Ref<ArPlane>> ArPlanes::planes() const {
    if (!floor) return {};
    return {floor};
}

void ArPlanes::OnUpdate() {
    const auto detected = Use<ArTracking>().floor();
    if (!detected) {
        // `floor` is emptied as the object goes, so the next detection makes a new one.
        if (floor) Destroy(std::exchange(floor, nullptr)->object());
        return;
    }
    if (!floor) {
        SceneObject& made = planeTemplate ? Clone(*planeTemplate, transform()) : object().AddChild("ArPlane");
        floor = made.GetOrAddComponent<ArPlane>();
    }
    floor->size = detected->size;
    floor->transform().SetPosition(RequireComponent<ArOrigin>().ToWorld({.position = detected->center}).position);
}

}  // namespace engine
