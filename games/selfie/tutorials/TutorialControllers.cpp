/*
 * Chooses which guidance timelines play on the editing, gallery and hub screens, and in what
 * order. The entry points clear or keep the queue, then offer timelines to QueueIfNotSeen, which
 * drops those the save counts as watched and counts the others at once. OnUpdate walks the list by
 * m_currentIndex, handing m_director one timeline at a time, and calls OnQueueDone while none is
 * left. Timelines play in the order they were queued, and a condition on a tutorial has to be
 * checked before it is offered, because the offer itself uses up its one showing.
 */
#include "games/selfie/tutorials/TutorialControllers.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/brand/BrandSelection.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/gallery/Collections.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"

namespace Selfie {
namespace {

using Quillstep::SelfieMode;
using Editing = TutorialController_AccessoryCrafting;

/// Each editing tutorial's timeline field, in the order of `SelfieTutorial`.
constexpr struct {
    // A row serves both Describe, which registers the field under this name, and OnCreate, which
    // takes the row's position as the tutorial's number.
    const char* field;
    engine::Ref<engine::Timeline> Editing::* timeline;
} kEditingTimelines[] = {
    {"m_makeAFace_CaptureFace_Tutorial", &Editing::m_makeAFace_CaptureFace_Tutorial},
    {"m_makeAFace_SaveFace_Tutorial", &Editing::m_makeAFace_SaveFace_Tutorial},
    {"m_makeAFace_NewFace_Tutorial", &Editing::m_makeAFace_NewFace_Tutorial},
    {"m_makeAMeme_ChooseMeme_Tutorial", &Editing::m_makeAMeme_ChooseMeme_Tutorial},
    {"m_makeAMeme_ChangeFace1_Tutorial", &Editing::m_makeAMeme_ChangeFace1_Tutorial},
    {"m_makeAMeme_ChangeFace2_Tutorial", &Editing::m_makeAMeme_ChangeFace2_Tutorial},
    {"m_addPhrases_Tutorial", &Editing::m_addPhrases_Tutorial},
    {"m_addFeatures_Tutorial", &Editing::m_addFeatures_Tutorial},
    {"m_addStickers_Tutorial", &Editing::m_addStickers_Tutorial},
    {"m_changeStickerType_Tutorial", &Editing::m_changeStickerType_Tutorial},
    {"m_dragZoomSticker_Tutorial", &Editing::m_dragZoomSticker_Tutorial},
    {"m_deleteSticker_Tutorial", &Editing::m_deleteSticker_Tutorial},
    {"m_makeASelfie_CameraButton_Tutorial", &Editing::m_makeASelfie_CameraButton_Tutorial},
    {"m_makeASelfie_SelfieBuddy_Tutorial", &Editing::m_makeASelfie_SelfieBuddy_Tutorial},
    {"m_makeASelfie_SelfieBuddyPose_Tutorial", &Editing::m_makeASelfie_SelfieBuddyPose_Tutorial},
    {"m_makeASelfie_SelfieBuddyZoom_Tutorial", &Editing::m_makeASelfie_SelfieBuddyZoom_Tutorial},
    {"m_makeASelfie_FrameSwipe_Tutorial", &Editing::m_makeASelfie_FrameSwipe_Tutorial},
    {"m_makeASelfie_Filter_Tutorial", &Editing::m_makeASelfie_Filter_Tutorial},
    {"m_makeAScene_Intro", &Editing::m_makeAScene_Intro},
    {"m_makeAScene_Background", &Editing::m_makeAScene_Background},
    {"m_makeAScene_BG_Drag", &Editing::m_makeAScene_BG_Drag},
    {"m_makeAScene_CharacterIntro", &Editing::m_makeAScene_CharacterIntro},
    {"m_makeAScene_FaceSwap", &Editing::m_makeAScene_FaceSwap},
    {"m_makeAScene_CharacterInactivity", &Editing::m_makeAScene_CharacterInactivity},
};

SelfieMode CurrentMode() { return Quillstep::selfieGlobals->currentSelfieMode; }

bool AnyFaceSaved() { return !Quillstep::ARSaveUtility::GetFacePhotoFiles().empty(); }

}  // namespace

void TutorialQueue::Describe(engine::Type<TutorialQueue>& type) {
    type.Field("m_director", &TutorialQueue::m_director)
        .Method("ClearTutorials", &TutorialQueue::ClearTutorials)
        .Method("StopPlayback", &TutorialQueue::StopPlayback);
}

// Rewinds the index and state along with the list, so the next timeline queued is treated as a
// first one and starts without the 1.5 s gap. The director is not touched here: a timeline already
// running goes on until another is set or StopPlayback is called.
void TutorialQueue::ClearTutorials() {
    m_timelineAssets.clear();
    m_currentIndex = 0;
    m_currentState = TutorialTrigger::IAPState::WAITING_TO_PLAY_PROMPT;
    OnCleared();
}

void TutorialQueue::StopPlayback() {
    // An index equal to the list's size makes playing() false. The entries themselves stay until
    // ClearTutorials.
    m_currentIndex = queued();
    m_startDelay.Stop();
    // A stopped routine never reaches the line that lowers this flag, so it is lowered here.
    m_waitForPlayStart = false;
    if (m_director) m_director->Stop();
}

// The count is kept under the scene's name and the tutorial's number together, so HUB with 0
// (SWIPE) and GALLERY with 0 (ENTER_GALLERY) do not clash. The numbers come straight from the
// enums: moving an enum member would tie counts already saved to a different tutorial.
void TutorialQueue::QueueIfNotSeen(GameScenes scene, int value, const engine::Ref<engine::Timeline>& timeline,
                                   bool logs) {
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    const std::string key = GameScenesName(scene);
    const int watched = save.GetNumTimesWatched(key, value);
    if (watched > 0) return;
    // Watched from now on, even if it is cleared before it plays.
    save.SetNumTimesWatched(watched + 1, key, value);
    if (logs)
        Debug::Log("Adding tutorial asset: " + (timeline ? engine::Strings::Excerpt(timeline->name()) : std::string()));
    // An empty timeline reference is queued and counted like any other; just the log text allows
    // for it.
    Queue(timeline);
}

void TutorialQueue::OnDisable() { m_startDelay.Stop(); }

// Two steps per timeline, on separate updates. With two queued, index 0 is loaded and started at
// the end of the frame; once it stops, the index becomes 1 and the next update loads the second,
// which starts 1.5 s later; when that stops, the index is 2, playing() is false and OnQueueDone
// runs on every update from then on.
void TutorialQueue::OnUpdate() {
    if (!playing()) return OnQueueDone();
    // Tested after the queue check, so OnQueueDone still runs for an empty queue when there is no
    // director. With entries waiting and no director, the queue simply holds its place.
    if (!m_director) return;
    if (m_currentState == TutorialTrigger::IAPState::WAITING_TO_PLAY_PROMPT) {
        m_currentState = TutorialTrigger::IAPState::PLAYING_PROMPT;
        m_director->SetTimeline(m_timelineAssets.at(m_currentIndex));
        m_director->SetTime(0);
        m_startDelay = StartRoutine(StartAfter(m_currentIndex == 0));
        return;
    }
    // While a start is pending the director is idle, which looks just like a timeline that has
    // ended. Without the flag, the index would move on and the waiting timeline would be skipped.
    if (m_director->IsPlaying() || m_waitForPlayStart) return;
    m_currentState = TutorialTrigger::IAPState::WAITING_TO_PLAY_PROMPT;
    ++m_currentIndex;
}

// Index 0 counts as first, which after a ClearTutorials is whatever was queued next. The director
// is tested again after the wait, since the reference may have emptied in the meantime.
engine::Routine TutorialQueue::StartAfter(bool first) {
    m_waitForPlayStart = true;
    if (first)
        co_await engine::EndOfFrame();
    else
        co_await engine::Seconds(TIME_BETWEEN_TUTORIALS);
    if (m_director) m_director->Play();
    m_waitForPlayStart = false;
}

void Editing::Describe(engine::Type<Editing>& type) {
    type.Base<TutorialQueue>();
    // Registers the timeline fields from the table, so a new tutorial needs its row there and no
    // further line here.
    for (const auto& [field, timeline] : kEditingTimelines) type.Field(field, timeline);
    type.Field("m_voSrc", &Editing::m_voSrc)
        .Field("m_makeAFaceVO", &Editing::m_makeAFaceVO)
        .Method("PlayMakeAFaceEntryTutorials", &Editing::PlayMakeAFaceEntryTutorials)
        .Method("PlayMakeAMemeEntryTutorials", &Editing::PlayMakeAMemeEntryTutorials)
        .Method("PlayMakeASelfieEntryTutorials", &Editing::PlayMakeASelfieEntryTutorials)
        .Method("PlayMakeASceneEntryTutorials", &Editing::PlayMakeASceneEntryTutorials)
        .Method("EnterDecoratingState", &Editing::EnterDecoratingState)
        .Method("PlayFacePhotoTutorials", &Editing::PlayFacePhotoTutorials)
        .Method("PlayFaceSelectTutorials", &Editing::PlayFaceSelectTutorials)
        .Method("PlayGeneralStickerTutorials", &Editing::PlayGeneralStickerTutorials)
        .Method("PlayPhraseTutorials", &Editing::PlayPhraseTutorials)
        .Method("PlayFeatureStickerTutorials", &Editing::PlayFeatureStickerTutorials)
        .Method("PlayCharacterStickerTutorial", &Editing::PlayCharacterStickerTutorial)
        .Method("PlayPlacedStickerTutorials", &Editing::PlayPlacedStickerTutorials)
        .Method("PlayTappedCharacterPoseSelfieTutorials", &Editing::PlayTappedCharacterPoseSelfieTutorials);
}

// Turns the table's row number into the enum value: row 3 holds m_makeAMeme_ChooseMeme_Tutorial
// and becomes MAKEAMEME_CHOOSE_MEME, which is 3. A row out of step with the enum would play the
// wrong timeline under another tutorial's count. Fields left empty get an entry too, so the lookup
// by at() finds every listed tutorial.
void Editing::OnCreate() {
    for (std::size_t i = 0; i < std::size(kEditingTimelines); ++i)
        m_tutorialAssets[static_cast<SelfieTutorial>(i)] = this->*kEditingTimelines[i].timeline;
}

// Runs on every enabling, not just the first. Each of the four branches clears the queue before
// adding to it, so entries left from an earlier enabling do not carry over.
void Editing::OnEnable() {
    switch (CurrentMode()) {
        case SelfieMode::MakeAFace: return PlayMakeAFaceEntryTutorials();
        case SelfieMode::MakeASelfie: return PlayMakeASelfieEntryTutorials();
        case SelfieMode::MakeAMeme: return PlaySingleTutorial(SelfieTutorial::MAKEAMEME_CHOOSE_MEME);
        case SelfieMode::MakeAScene: return PlayMakeASceneEntryTutorials();
    }
}

bool Editing::MakingAFace() const { return CurrentMode() == SelfieMode::MakeAFace; }

// An empty map means that OnCreate has not run yet. Returning before QueueIfNotSeen leaves the
// tutorial uncounted, so a later call can still play it.
void Editing::PlayTutorialIfNotSeen(SelfieTutorial tutorial) {
    if (m_tutorialAssets.empty())
        return Debug::LogError(
            "Tutorial Played on awake before Tutorial Controller was setup! Skipping this tutorial call...");
    QueueIfNotSeen(GameScenes::ACCESSORY_CRAFTING, static_cast<int>(tutorial), m_tutorialAssets.at(tutorial), true);
}

void Editing::ClearTutorials(bool shouldClear) {
    // The base class has to be named: a plain ClearTutorials() would find this overload, with its
    // default argument, and call itself without end.
    if (shouldClear) TutorialQueue::ClearTutorials();
}

// The clip is chosen after PlaySingleTutorial because that clears the queue, and OnCleared drops
// any clip already chosen. If the capture tutorial was watched before, the queue stays empty and
// OnQueueDone plays the clip on the next update.
void Editing::PlayMakeAFaceEntryTutorials() {
    PlaySingleTutorial(SelfieTutorial::MAKEAFACE_CAPTURE_FACE);
    if (m_makeAFaceVO.size() < 2 || !m_voSrc) return;
    const int slot = FaceCollectionManager::CurrentFaceSlot();
    const int count = static_cast<int>(m_makeAFaceVO.size());
    // Adding the count before the second remainder keeps a negative slot in range. With 3 clips,
    // slot 4 gives 1; slot -1 gives -1, then 2, then 2.
    m_postTutorialVO = m_makeAFaceVO.at(((slot % count) + count) % count);
}

void Editing::PlayMakeAMemeEntryTutorials() { PlaySingleTutorial(SelfieTutorial::MAKEAMEME_CHOOSE_MEME); }

// Leaves out the buddy's pose and zoom tutorials, which sit between these in the enum:
// PlayTappedCharacterPoseSelfieTutorials adds them.
void Editing::PlayMakeASelfieEntryTutorials() {
    ClearTutorials();
    for (SelfieTutorial tutorial : {SelfieTutorial::MAKEASELFIE_CAMERA_BUTTON, SelfieTutorial::MAKEASELFIE_SELFIE_BUDDY,
                                    SelfieTutorial::MAKEASELFIE_FRAME_SWIPE, SelfieTutorial::MAKEASELFIE_FILTER})
        PlayTutorialIfNotSeen(tutorial);
}

void Editing::PlayMakeASceneEntryTutorials() {
    ClearTutorials();
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEASCENE_INTRO);
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEASCENE_BG_CHOICE);
}

// Outside face making, the sticker type tutorial joins the end of what is queued. In face making,
// the queue is emptied first, which also drops a voice clip still waiting for its turn.
void Editing::EnterDecoratingState() {
    if (!MakingAFace()) return PlayTutorialIfNotSeen(SelfieTutorial::MAKEAMEME_CHANGE_STICKER_TYPE);
    PlayFacePhotoTutorials();
}

void Editing::PlayFacePhotoTutorials() {
    ClearTutorials();
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEAFACE_SAVE_FACE);
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEAFACE_NEW_FACE);
}

// The exchange hands back the old flag while setting it, so the first call on this controller
// takes CHANGE_FACE1 and later ones take CHANGE_FACE2. The flag is not saved: a new controller
// begins with CHANGE_FACE1 again, and if the save already counts that one, the call just empties
// the queue.
void Editing::PlayFaceSelectTutorials() {
    if (std::exchange(m_selectedFace, true)) return PlaySingleTutorial(SelfieTutorial::MAKEAMEME_CHANGE_FACE2);
    PlaySingleTutorial(SelfieTutorial::MAKEAMEME_CHANGE_FACE1);
}

void Editing::PlayGeneralStickerTutorials() { PlaySingleTutorial(SelfieTutorial::MAKEAMEME_ADD_STICKERS); }
void Editing::PlayPhraseTutorials() { PlaySingleTutorial(SelfieTutorial::MAKEAMEME_ADD_PHRASES); }
void Editing::PlayFeatureStickerTutorials() { PlaySingleTutorial(SelfieTutorial::MAKEAMEME_ADD_FEATURES); }
void Editing::PlayCharacterStickerTutorial() { PlaySingleTutorial(SelfieTutorial::MAKEASCENE_CHARACTER_INTRO); }

// Adds to the queue without clearing it, so dragging is shown before deleting and both come after
// anything already waiting. Repeated calls add nothing, since the first one counted both.
void Editing::PlayPlacedStickerTutorials() {
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEAMEME_DRAG_ZOOM_STICKER);
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEAMEME_DELETE_STICKER);
}

void Editing::PlayTappedCharacterPoseSelfieTutorials() {
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEASELFIE_SELFIE_BUDDY_POSE);
    PlayTutorialIfNotSeen(SelfieTutorial::MAKEASELFIE_SELFIE_BUDDY_ZOOM);
}

void Editing::PlayTutorial(SelfieTutorial tutorial) {
    if (tutorial == SelfieTutorial::MAKEAMEME_ADD_FEATURES && MakingAFace()) return;
    PlayTutorialIfNotSeen(tutorial);
}

// Empties the queue even when the tutorial turns out to be watched already. The test for face
// making comes before the clearing, so a refused call leaves the current queue as it was.
void Editing::PlaySingleTutorial(SelfieTutorial tutorial) {
    if (tutorial == SelfieTutorial::MAKEAMEME_ADD_FEATURES && MakingAFace()) return;
    ClearTutorials();
    PlayTutorialIfNotSeen(tutorial);
}

// Called on every update while the queue is idle. Taking the clip out as it is handed over makes
// it start once; left in place, it would be restarted each frame.
void Editing::OnQueueDone() {
    if (!m_postTutorialVO || !m_voSrc) return;
    m_voSrc->SetClip(std::exchange(m_postTutorialVO, nullptr));
    m_voSrc->Play();
}

void TutorialController_Gallery::Describe(engine::Type<TutorialController_Gallery>& type) {
    type.Base<TutorialQueue>()
        .Field("m_galleryManager", &TutorialController_Gallery::m_galleryManager)
        .Field("m_faceManager", &TutorialController_Gallery::m_faceManager)
        .Field("m_enterGalleryTutorial", &TutorialController_Gallery::m_enterGalleryTutorial)
        .Field("m_selectPhotoTutorial", &TutorialController_Gallery::m_selectPhotoTutorial)
        .Field("m_nextPageTutorial", &TutorialController_Gallery::m_nextPageTutorial)
        .Field("m_savePhotoTutorial", &TutorialController_Gallery::m_savePhotoTutorial)
        .Field("m_deletePhotoTutorial", &TutorialController_Gallery::m_deletePhotoTutorial)
        .Field("m_faceIntroTutorial", &TutorialController_Gallery::m_faceIntroTutorial)
        .Field("m_chooseFaceTutorial", &TutorialController_Gallery::m_chooseFaceTutorial)
        .Field("m_moreFacesTutorial", &TutorialController_Gallery::m_moreFacesTutorial)
        .Field("m_galleryGreetingTutorial", &TutorialController_Gallery::m_galleryGreetingTutorial)
        .Field("m_IdlehandPointer", &TutorialController_Gallery::m_IdlehandPointer)
        .Method("PlayMainGalleryTutorials", &TutorialController_Gallery::PlayMainGalleryTutorials)
        .Method("PlayFaceGalleryTutorials", &TutorialController_Gallery::PlayFaceGalleryTutorials)
        .Method("PlaySelectedPhotoTutorials", &TutorialController_Gallery::PlaySelectedPhotoTutorials);
}

// Any gallery mode other than GALLERY gets the guidance for faces.
void TutorialController_Gallery::OnEnable() {
    if (Quillstep::selfieGlobals->currentGalleryMode == Quillstep::GalleryMode::GALLERY)
        return PlayMainGalleryTutorials();
    PlayFaceGalleryTutorials();
}

void TutorialController_Gallery::PlayTutorialIfNotSeen(GalleryTutorial tutorial,
                                                       const engine::Ref<engine::Timeline>& timeline) {
    QueueIfNotSeen(GameScenes::GALLERY, static_cast<int>(tutorial), timeline, true);
}

// Stops the director as well as clearing, so a timeline from the previous view does not run on
// into this one.
void TutorialController_Gallery::PlayMainGalleryTutorials() {
    StopPlayback();
    ClearTutorials();
    PlayTutorialIfNotSeen(GalleryTutorial::ENTER_GALLERY, m_enterGalleryTutorial);
    PlayTutorialIfNotSeen(GalleryTutorial::SELECT_PHOTO, m_selectPhotoTutorial);
    // With a single page the tutorial is not offered at all, so it stays uncounted and can play on
    // a later visit when there are more pages.
    if (m_galleryManager && m_galleryManager->PageCount() > 1)
        PlayTutorialIfNotSeen(GalleryTutorial::NEXT_PAGE, m_nextPageTutorial);
}

// The greeting leads although its number in the enum is higher than the next two: the order of
// these calls decides, not the enum.
void TutorialController_Gallery::PlayFaceGalleryTutorials() {
    ClearTutorials();
    PlayTutorialIfNotSeen(GalleryTutorial::GALLERY_GREETING, m_galleryGreetingTutorial);
    PlayTutorialIfNotSeen(GalleryTutorial::FACE_INTRO, m_faceIntroTutorial);
    PlayTutorialIfNotSeen(GalleryTutorial::CHOOSE_FACE, m_chooseFaceTutorial);
    if (AnyFaceSaved()) PlayTutorialIfNotSeen(GalleryTutorial::GALLERY_BACK_BUTTON, m_IdlehandPointer);
}

void TutorialController_Gallery::PlaySelectedPhotoTutorials() {
    StopPlayback();
    ClearTutorials();
    PlayTutorialIfNotSeen(GalleryTutorial::SAVE_PHOTO, m_savePhotoTutorial);
    PlayTutorialIfNotSeen(GalleryTutorial::DELETE_PHOTO, m_deletePhotoTutorial);
}

void TutorialController_Hub::Describe(engine::Type<TutorialController_Hub>& type) {
    type.Base<TutorialQueue>()
        .Field("m_modeSelectMenu", &TutorialController_Hub::m_modeSelectMenu)
        .Field("m_makeAFaceTutorial", &TutorialController_Hub::m_makeAFaceTutorial)
        .Field("m_hubSwipeTutorial", &TutorialController_Hub::m_hubSwipeTutorial)
        .Field("m_galleryPromptTutorial", &TutorialController_Hub::m_galleryPromptTutorial)
        .Field("m_needFacesTutorial", &TutorialController_Hub::m_needFacesTutorial)
        .Method("PlayMainHubTutorials", &TutorialController_Hub::PlayMainHubTutorials)
        .Method("SelectedMakeAMeme", &TutorialController_Hub::SelectedMakeAMeme);
}

// When the hub opens on its menu of modes, nothing is queued here; PlayMainHubTutorials is also
// registered by name in Describe.
void TutorialController_Hub::OnEnable() {
    if (!IPSelectionUI::DefaultShowModeMenu()) PlayMainHubTutorials();
}

void TutorialController_Hub::PlayTutorialIfNotSeen(HubTutorial tutorial,
                                                   const engine::Ref<engine::Timeline>& timeline) {
    QueueIfNotSeen(GameScenes::HUB, static_cast<int>(tutorial), timeline, false);
}

// Queue skips the save's count, while the other two go through it. With no face and no photos, a
// first visit queues the face prompt and then the swipe; a second visit queues the face prompt
// alone.
void TutorialController_Hub::PlayMainHubTutorials() {
    ClearTutorials();
    if (!AnyFaceSaved()) Queue(m_makeAFaceTutorial);  // On every visit until there is a face.
    PlayTutorialIfNotSeen(HubTutorial::SWIPE, m_hubSwipeTutorial);
    if (!Quillstep::ARSaveUtility::IsPhotoGalleryEmpty())
        PlayTutorialIfNotSeen(HubTutorial::GALLERY, m_galleryPromptTutorial);
}

// The child is held back in one case: no face saved while camera permission is granted. Without
// the permission, the meme opens even with no face. The prompt goes in through Queue, so it is
// never counted and returns at every such tap.
void TutorialController_Hub::SelectedMakeAMeme() {
    if (AnyFaceSaved() || !CheckPlatformPermissions::HasCameraPermissions()) {
        if (m_modeSelectMenu) m_modeSelectMenu->GoToMakeAMeme();
        return;
    }
    StopPlayback();
    ClearTutorials();
    Queue(m_needFacesTutorial);
}

void PlayTutorialOnEnable::Describe(engine::Type<PlayTutorialOnEnable>& type) {
    type.Field("m_tutorial", &PlayTutorialOnEnable::m_tutorial)
        .Field("m_tutorialController", &PlayTutorialOnEnable::m_tutorialController)
        .Field("m_playAlone", &PlayTutorialOnEnable::m_playAlone);
}

// Both paths pass through the controller's watched count, so enabling the object again does not
// repeat the tutorial. Playing alone discards whatever else was queued.
void PlayTutorialOnEnable::OnEnable() {
    if (!m_tutorialController) return;
    if (m_playAlone) return m_tutorialController->PlaySingleTutorial(m_tutorial);
    m_tutorialController->PlayTutorial(m_tutorial);
}

}  // namespace Selfie
