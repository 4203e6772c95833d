#include "module/EngineTypes.h"

#include "container/Register.h"
#include "platform/animation/Register.h"
#include "platform/assets/Register.h"
#include "platform/audio/Register.h"
#include "platform/devices/Register.h"
#include "platform/flow/Register.h"
#include "platform/geometry/Register.h"
#include "platform/navigation/Register.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "platform/video/Register.h"

namespace orvant {

void RegisterEngineTypes(engine::TypeRegistry& types) {
    engine::RegisterAssets(types);
    engine::RegisterRender(types);
    engine::RegisterAudio(types);
    engine::RegisterPhysics(types);
    engine::RegisterUi(types);
    engine::RegisterParticles(types);
    engine::RegisterTween(types);
    engine::RegisterAnimation(types);
    engine::RegisterVideo(types);
    engine::RegisterDevices(types);
    engine::RegisterNavigation(types);
    engine::RegisterGeometry(types);
    engine::RegisterRig2D(types);
    engine::RegisterFlow(types);
    OrvantContainer::Register(types);
}

}  // namespace orvant
