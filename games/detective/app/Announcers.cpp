/*
 * Turns two happenings in a scene, a message from an animation clip and the start of a debug
 * scene, into events for the rest of the game. The message passes unchanged.
 */
#include "games/detective/app/Announcers.h"

#include "frameworks/qzv/Cloud.h"
#include "games/detective/app/ConstantsEvent.h"

namespace NivraOstrell {

void AnimationFinished::Describe(engine::Type<AnimationFinished>& type) {
    type.Method("AlertObservers", &AnimationFinished::AlertObservers);
}

void AnimationFinished::AlertObservers(const std::string& message) { Events().eventAnimEnd.Raise(message); }

void DebugSceneLoaded::Describe(engine::Type<DebugSceneLoaded>& type) {
    type.Field("sceneType", &DebugSceneLoaded::sceneType);
}

void DebugSceneLoaded::OnStart() {
    // The flag is read once, at start; setting it later announces nothing.
    if (QZV::Cloud::GetBool(CLOUD::BOOL_IS_DEBUG)) Hub().eventSceneLoaded.Raise(sceneType);
}

}  // namespace NivraOstrell
