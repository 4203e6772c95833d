/*
 * Renders the camera layers into a texture, shows it as the photo, and on acceptance gives it to
 * the session store and loads the next scene. The buttons set the work off, and callbacks from the
 * fade, the voice lines and a timer carry it on, so the flags decide which of them still have an
 * effect. The first photo holds both window buttons back until its flash is over; later ones
 * refill the same texture.
 */
#include "games/herosar/selfie/SnapshotControl.h"

#include <utility>

#include "container/Debug.h"
#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/session/StringConst.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "platform/core/Screen.h"
#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Math.h"
#include "platform/devices/Gallery.h"
#include "platform/render/Bitmap.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {
constexpr float kFlashTime = 0.2f;
// The voice line normally ends the farewell; after this many seconds the timer in
// ForceFinishAcceptSnapshot does it instead.
constexpr float kLongestFarewellSeconds = 8;
}  // namespace

void SnapshotControl::Describe(Type<SnapshotControl>& type) {
    type.Field("camLayers", &SnapshotControl::camLayers)
        .Field("cameraButton", &SnapshotControl::cameraButton)
        .Field("acceptButton", &SnapshotControl::acceptButton)
        .Field("backButton", &SnapshotControl::backButton)
        .Field("acceptWindow", &SnapshotControl::acceptWindow)
        .Field("acceptStars", &SnapshotControl::acceptStars)
        .Field("photoDisplay", &SnapshotControl::photoDisplay)
        .Field("flashDisplay", &SnapshotControl::flashDisplay)
        .Field("characterSelect", &SnapshotControl::characterSelect)
        .Field("loaderBox", &SnapshotControl::loaderBox)
        .Field("storagePrefab", &SnapshotControl::storagePrefab)
        .Field("audioList", &SnapshotControl::audioList);
}

void SnapshotControl::OnStart() {
    loaderBox->sceneTransition->nextScene = StringConst::Scenes::TargetRange;
    cameraButton->onClick.Add(this, &SnapshotControl::DoSnapshot);
    acceptButton->onClick.Add(this, &SnapshotControl::AcceptSnapshot);
    backButton->onClick.Add(this, &SnapshotControl::HideWindow);
    // Stays off until a hero is picked, which OnUpdate polls for.
    EnableCameraButton(false);
    audioPlayer = AudioPlayer::GetSceneAudioPlayer(characterSelect ? characterSelect->audioPlayerPrefab : nullptr);
}

void SnapshotControl::OnUpdate() {
    if (!cameraButton->interactable() && ChosenHero() != SkeelPick::NONE) EnableCameraButton(true);
}

void SnapshotControl::OnDestroy() {
    Destroy(rTex);
    // After the hand-over the store destroys the texture; destroying it here too would take the
    // photo from the next scene.
    if (!isHandedOver) Destroy(capTex);
}

SkeelPick SnapshotControl::ChosenHero() const {
    return characterSelect ? characterSelect->GetCharacterSkeel() : SkeelPick::NONE;
}

void SnapshotControl::EnableCameraButton(bool state) {
    cameraButton->SetInteractable(state);
    if (const auto press = cameraButton->GetComponent<ButtonDefaultAnim>()) press->SetEnabled(state);
}

void SnapshotControl::DoSnapshot() {
    // After a failed load a new photo is a new start.
    if (acceptFinished && !loaderBox->IsLoading()) acceptStarted = acceptFinished = false;
    Capture();
    FitTextureInRawImage(*photoDisplay, capTex);
    DoFlash();
    acceptWindow->SetActive(true);
    for (const Ref<OverlayParticle>& stars : acceptStars) stars->Emit();
    if (!hasCaptured) {
        backButton->object().SetActive(false);
        acceptButton->object().SetActive(false);
    }
    audioPlayer->StopSFX(audioList->robotWalkSFX);
}

void SnapshotControl::Capture() {
    // The viewport height is a share of the screen: 0.75 on a screen 2000 high gives 1500. The
    // clamp keeps at least one row and no more than the screen has. camLayers must hold a camera,
    // as at(0) throws on an empty list.
    const int height = Math::Clamp(Math::ToInt(camLayers.at(0)->rect.height * Screen::Size().y), 1, Screen::Height());
    if (!rTex) rTex = RenderTarget::Create(Screen::Width(), Screen::Height());
    if (rTex->size() != Screen::Size()) rTex->Resize(Screen::Width(), Screen::Height());
    for (const Ref<Camera>& camera : camLayers) {
        // The camera draws into rTex for this one render and then gets its usual target back, so
        // that later frames go where they went before.
        const Ref<RenderTarget> usual = std::exchange(camera->targetTexture, rTex);
        camera->Render();
        camera->targetTexture = usual;
    }

    Bitmap photo(Screen::Width(), height);
    // With a photo 1500 high and a screen of 2000 the offset is -500, so 500 rows at the bottom
    // fall outside and the top of the screen remains.
    photo.Paste(rTex->bitmap(), 0, height - Screen::Height());
    // What the cameras leave transparent would otherwise stay so in the photo.
    for (Color32& pixel : photo.pixels()) pixel.a = 255;
    if (!capTex) capTex = Texture::Create(1, 1);
    capTex->filter = TextureFilter::Mipmapped;
    capTex->SetBitmap(std::move(photo));
}

void SnapshotControl::DoFlash() {
    flashDisplay->DoFadeIn(kFlashTime).OnComplete({this, &SnapshotControl::FinishFlash});
    audioPlayer->PlaySFXOneShot(audioList->takePhotoSFX);
}

void SnapshotControl::FinishFlash() {
    flashDisplay->fadePanel->object().SetActive(false);
    // Only the first flash goes on from here; after later photos the buttons are already there.
    if (std::exchange(hasCaptured, true)) return;
    backButton->object().SetActive(true);
    FadeInScaleDownAnim(backButton->rect(), {this, &SnapshotControl::OfferAcceptButton});
    if (acceptStarted) return;
    // The accept button can be pressed while this line plays, so the callback checks again before
    // it queues the second prompt.
    audioPlayer->PlayVO(audioList->confirmPhoto1, {this, [this] {
                                                       if (!acceptStarted)
                                                           audioPlayer->DelayPlayVO(audioList->confirmPhoto2,
                                                                                    AudioPlayer::kDefaultVOGap);
                                                   }});
}

void SnapshotControl::OfferAcceptButton() {
    acceptButton->object().SetActive(true);
    FadeInScaleDownAnim(acceptButton->rect(), {this, [this] { ButtonDefaultAnim::Pulse(acceptButton->object()); }});
}

void SnapshotControl::HideWindow() {
    acceptWindow->SetActive(false);
    for (const Ref<OverlayParticle>& stars : acceptStars) stars->Clear();
}

void SnapshotControl::AcceptSnapshot() {
    if (acceptFinished) return loaderBox->StartLoadNext();  // Does nothing unless the load has failed.
    if (std::exchange(acceptStarted, true)) return;
    // The voice callback and this timer both lead to FinishAcceptSnapshot. Whichever is first
    // wins, and a line that never reports its end cannot hold the player here.
    StartRoutine(ForceFinishAcceptSnapshot(kLongestFarewellSeconds));
    audioPlayer->PlayVO(audioList->continueToNext, {this, &SnapshotControl::FinishAcceptSnapshot});
}

Routine SnapshotControl::ForceFinishAcceptSnapshot(float delay) {
    co_await Seconds(delay);
    Debug::Log("ending VO may be stuck, proceeding to game anyway");
    FinishAcceptSnapshot();
}

void SnapshotControl::FinishAcceptSnapshot() {
    if (std::exchange(acceptFinished, true)) return;
    // Stops the timer if the voice line came first.
    StopAllRoutines();
    if (const auto session = SessionDataStorage::GetSessionStorage(storagePrefab)) StoreAndSave(*session);
    audioPlayer->StopMusic();
    loaderBox->StartLoadNext();
    DoAnalytics(StringConst::Analytics::CatChar, SkeelToAnalyticsString(ChosenHero()));
}

void SnapshotControl::StoreAndSave(SessionDataStorage& session) {
    if (characterSelect) {
        session.SetCurSkeel(characterSelect->GetCharacterSkeel());
        session.SetCurVillain(characterSelect->GetActiveVillain());
    }
    try {
        session.UpdateStoredPhoto(*capTex);
        // Set before the gallery is tried: if saving throws, the photo belongs to the store all
        // the same, and OnDestroy must leave it alone.
        isHandedOver = true;
        Gallery::SavePicture(*session.GetStoredPhoto());
    } catch (const std::runtime_error& error) {
        Debug::LogWarning("Failed to save to camera roll.");
        Debug::LogWarning(error.what());
    }
}

}  // namespace com::lantermoss::kestroar
