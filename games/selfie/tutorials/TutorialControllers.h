#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/selfie/tutorials/TutorialTriggers.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Selfie {

class GenCollectionManager;
class FaceCollectionManager;
class ModeSelectMenu;

/// The guidance of the editing scene, by the number that the save counts it under.
enum class SelfieTutorial : std::int32_t {
    MAKEAFACE_CAPTURE_FACE,
    MAKEAFACE_SAVE_FACE,
    MAKEAFACE_NEW_FACE,
    MAKEAMEME_CHOOSE_MEME,
    MAKEAMEME_CHANGE_FACE1,
    MAKEAMEME_CHANGE_FACE2,
    MAKEAMEME_ADD_PHRASES,
    MAKEAMEME_ADD_FEATURES,
    MAKEAMEME_ADD_STICKERS,
    MAKEAMEME_CHANGE_STICKER_TYPE,
    MAKEAMEME_DRAG_ZOOM_STICKER,
    MAKEAMEME_DELETE_STICKER,
    MAKEASELFIE_CAMERA_BUTTON,
    MAKEASELFIE_SELFIE_BUDDY,
    MAKEASELFIE_SELFIE_BUDDY_POSE,
    MAKEASELFIE_SELFIE_BUDDY_ZOOM,
    MAKEASELFIE_FRAME_SWIPE,
    MAKEASELFIE_FILTER,
    MAKEASCENE_INTRO,
    MAKEASCENE_BG_CHOICE,
    MAKEASCENE_BG_DRAG,
    MAKEASCENE_CHARACTER_INTRO,
    MAKEASCENE_CHARACTER_FACE_SWAP,
    MAKEASCENE_CHARACTER_INACTIVITY,
};
enum class GalleryTutorial : std::int32_t {
    ENTER_GALLERY,
    SELECT_PHOTO,
    NEXT_PAGE,
    SAVE_PHOTO,
    DELETE_PHOTO,
    FACE_INTRO,
    CHOOSE_FACE,
    MORE_FACES,
    GALLERY_GREETING,
    GALLERY_BACK_BUTTON,
};
enum class HubTutorial : std::int32_t { SWIPE, GALLERY };

/// A screen's queue of guidance timelines, played one after another: the first at the end of its frame, each later
/// one 1.5 s after the last ended. Queuing a tutorial counts it as watched, so each plays at most once a save.
class TutorialQueue : public engine::Component {
public:
    static void Describe(engine::Type<TutorialQueue>& type);
    static constexpr float TIME_BETWEEN_TUTORIALS = 1.5f;

    void ClearTutorials();
    /// Nothing more of the queue plays.
    void StopPlayback();
    int queued() const { return static_cast<int>(m_timelineAssets.size()); }
    bool playing() const { return m_currentIndex < queued(); }

    engine::Ref<engine::TimelinePlayer> m_director;

protected:
    /// Queues the timeline unless the tutorial `value` of `scene` was watched; `logs` says so in the log.
    void QueueIfNotSeen(GameScenes scene, int value, const engine::Ref<engine::Timeline>& timeline, bool logs);
    /// Queues it whatever the save says.
    void Queue(const engine::Ref<engine::Timeline>& timeline) { m_timelineAssets.push_back(timeline); }
    /// Each frame while nothing of the queue is left to play.
    virtual void OnQueueDone() {}
    /// The queue has been emptied.
    virtual void OnCleared() {}
    void OnDisable() override;
    void OnUpdate() override;

private:
    engine::Routine StartAfter(bool first);

    std::vector<engine::Ref<engine::Timeline>> m_timelineAssets;
    TutorialTrigger::IAPState m_currentState = TutorialTrigger::IAPState::WAITING_TO_PLAY_PROMPT;
    int m_currentIndex = 0;
    bool m_waitForPlayStart = false;
    engine::RoutineHandle m_startDelay;
};

/// The editing scene's guidance, for faces, selfies, memes and scenes, chosen by the app's mode.
class TutorialController_AccessoryCrafting final : public TutorialQueue {
public:
    static void Describe(engine::Type<TutorialController_AccessoryCrafting>& type);

    void PlayMakeAFaceEntryTutorials();
    void PlayMakeAMemeEntryTutorials();
    void PlayMakeASelfieEntryTutorials();
    void PlayMakeASceneEntryTutorials();
    void EnterDecoratingState();
    void PlayFacePhotoTutorials();
    void PlayFaceSelectTutorials();
    void PlayGeneralStickerTutorials();
    void PlayPhraseTutorials();
    void PlayFeatureStickerTutorials();
    void PlayCharacterStickerTutorial();
    void PlayPlacedStickerTutorials();
    void PlayTappedCharacterPoseSelfieTutorials();
    void PlayTutorial(SelfieTutorial tutorial);
    void PlaySingleTutorial(SelfieTutorial tutorial);
    void PlayTutorialIfNotSeen(SelfieTutorial tutorial);
    void ClearTutorials(bool shouldClear = true);

    engine::Ref<engine::Timeline> m_makeAFace_CaptureFace_Tutorial, m_makeAFace_SaveFace_Tutorial,
        m_makeAFace_NewFace_Tutorial, m_makeAMeme_ChooseMeme_Tutorial, m_makeAMeme_ChangeFace1_Tutorial,
        m_makeAMeme_ChangeFace2_Tutorial, m_addPhrases_Tutorial, m_addFeatures_Tutorial, m_addStickers_Tutorial,
        m_changeStickerType_Tutorial, m_dragZoomSticker_Tutorial, m_deleteSticker_Tutorial,
        m_makeASelfie_CameraButton_Tutorial, m_makeASelfie_SelfieBuddy_Tutorial, m_makeASelfie_SelfieBuddyPose_Tutorial,
        m_makeASelfie_SelfieBuddyZoom_Tutorial, m_makeASelfie_FrameSwipe_Tutorial, m_makeASelfie_Filter_Tutorial,
        m_makeAScene_Intro, m_makeAScene_Background, m_makeAScene_BG_Drag, m_makeAScene_CharacterIntro,
        m_makeAScene_FaceSwap, m_makeAScene_CharacterInactivity;
    engine::Ref<engine::AudioSource> m_voSrc;
    std::vector<engine::Ref<engine::AudioClip>> m_makeAFaceVO;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnQueueDone() override;
    void OnCleared() override { m_postTutorialVO = nullptr; }
    bool MakingAFace() const;

    std::map<SelfieTutorial, engine::Ref<engine::Timeline>> m_tutorialAssets;
    engine::Ref<engine::AudioClip> m_postTutorialVO;
    bool m_selectedFace = false;
};

/// The gallery's guidance: the photos' or the faces'.
class TutorialController_Gallery final : public TutorialQueue {
public:
    static void Describe(engine::Type<TutorialController_Gallery>& type);

    void PlayMainGalleryTutorials();
    void PlayFaceGalleryTutorials();
    void PlaySelectedPhotoTutorials();
    void PlayTutorialIfNotSeen(GalleryTutorial tutorial, const engine::Ref<engine::Timeline>& timeline);

    engine::Ref<GenCollectionManager> m_galleryManager;
    engine::Ref<FaceCollectionManager> m_faceManager;  ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::Timeline> m_enterGalleryTutorial, m_selectPhotoTutorial, m_nextPageTutorial,
        m_savePhotoTutorial, m_deletePhotoTutorial, m_faceIntroTutorial, m_chooseFaceTutorial, m_moreFacesTutorial,
        m_galleryGreetingTutorial, m_IdlehandPointer;

private:
    void OnEnable() override;
};

/// The hub's guidance: make a face first, swipe the brands, open the gallery.
class TutorialController_Hub final : public TutorialQueue {
public:
    static void Describe(engine::Type<TutorialController_Hub>& type);

    void PlayMainHubTutorials();
    void SelectedMakeAMeme();
    void PlayTutorialIfNotSeen(HubTutorial tutorial, const engine::Ref<engine::Timeline>& timeline);

    engine::Ref<ModeSelectMenu> m_modeSelectMenu;
    engine::Ref<engine::Timeline> m_makeAFaceTutorial, m_hubSwipeTutorial, m_galleryPromptTutorial, m_needFacesTutorial;

private:
    void OnEnable() override;
};

/// Queues one editing-scene tutorial as its object is enabled: alone, or after what is queued.
class PlayTutorialOnEnable final : public engine::Component {
public:
    static void Describe(engine::Type<PlayTutorialOnEnable>& type);

    SelfieTutorial m_tutorial = SelfieTutorial::MAKEAFACE_CAPTURE_FACE;
    engine::Ref<TutorialController_AccessoryCrafting> m_tutorialController;
    bool m_playAlone = true;

private:
    void OnEnable() override;
};

}  // namespace Selfie
