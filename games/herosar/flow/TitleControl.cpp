/*
 * Sets up the title screen and, when InitialLoad is called, speaks the title and starts loading
 * the next scene. OnStart has to run first, because it fetches the audio player and names the
 * scene the loader is to open.
 */
#include "games/herosar/flow/TitleControl.h"

#include "games/herosar/session/StringConst.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TitleControl::Describe(Type<TitleControl>& type) {
    type.Field("audioPlayerPrefab", &TitleControl::audioPlayerPrefab)
        .Field("titleBox", &TitleControl::titleBox)
        .Field("playButton", &TitleControl::playButton)
        .Field("loader", &TitleControl::loader)
        .Field("titleClip", &TitleControl::titleClip)
        .Field("buttonSFX", &TitleControl::buttonSFX)
        .Method("InitialLoad", &TitleControl::InitialLoad);
}

void TitleControl::OnStart() {
    audioPlayer = AudioPlayer::GetSceneAudioPlayer(audioPlayerPrefab);
    loader->object().SetActive(false);
    titleBox->SetActive(true);
    ButtonDefaultAnim::Pulse(*playButton);
    loader->sceneTransition->nextScene = StringConst::Scenes::CharacterSelect;
}

void TitleControl::InitialLoad() {
    audioPlayer->PlayVOOneShot(titleClip);
    // OnStart switched the loader off, so it is activated before it is told to fade in.
    loader->object().SetActive(true);
    loader->FadeIn();
    // The loader is given the clip's length, so a title of 3 s passes 3, and a missing clip passes
    // 0.
    loader->StartLoadNext(titleClip ? titleClip->length() : 0);
    audioPlayer->PlaySFXOneShot(buttonSFX);
}

}  // namespace com::lantermoss::kestroar
