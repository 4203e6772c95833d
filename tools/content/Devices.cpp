/*
 * Builds ready-made node trees for the device camera, returned by value for the caller to place.
 */
#include "tools/content/Devices.h"

namespace content {
namespace {
constexpr float kNearestMetres = 0.1f;
}

Node ArRig() {
    Node rig("Ar");
    rig.Add("ArSession").With("ArSession");
    // `With` gives back the node it was called on, so `origin` is the child inside `rig`, and the
    // camera lands beneath it.
    Node& origin = rig.Add("ArOrigin").With("ArOrigin").With("ArRaycaster").With("ArPlanes");
    origin.Add("ArCamera").Tag("MainCamera").With("Camera", {{"nearClipPlane", kNearestMetres}}).With("ArCamera");
    return rig;
}

Node SelfieCamera(std::string_view anchor) {
    Node camera("SelfieCamera");
    camera.Tag("MainCamera").With("Camera").With("FaceTracker");
    // An empty anchor leaves the tracker's field unset.
    if (!anchor.empty()) camera.Set("FaceTracker", {{"anchor", anchor}});
    return camera;
}

}  // namespace content
