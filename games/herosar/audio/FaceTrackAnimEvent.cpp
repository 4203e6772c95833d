/*
 * Offers a clip and a method by name, so that an animation event can sound it through the shared
 * player; without a player it only warns.
 */
#include "games/herosar/audio/FaceTrackAnimEvent.h"

#include "games/herosar/audio/AudioPlayer.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void FaceTrackAnimEvent::Describe(Type<FaceTrackAnimEvent>& type) {
    type.Field("sfxToPlay", &FaceTrackAnimEvent::sfxToPlay).Method("PlaySFX", &FaceTrackAnimEvent::PlaySFX);
}

void FaceTrackAnimEvent::PlaySFX() { AudioPlayer::PlaySFXFromSceneAudioPlayer(sfxToPlay); }

}  // namespace com::lantermoss::kestroar
