#include "platform/devices/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/devices/FaceTracker.h"
#include "platform/devices/ar/ArCamera.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/devices/ar/ArSession.h"

namespace engine {

void RegisterDevices(TypeRegistry& types) {
    types.Add<ArSession, ArOrigin, ArCamera, ArRaycaster, ArPlanes, ArPlane, FaceTracker>();
}

}  // namespace engine
