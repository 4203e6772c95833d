/*
 * Saves pictures and videos from buttons and flow graphs, and fills the scrapbook's items with
 * what was saved. The buttons share a base that connects the click to a virtual Save, so a
 * subclass supplies little more than what to save. The graph actions read their inputs, do their
 * work in one go and end with success on every path, so that the graph moves on. The scrapbook
 * actions write into each item's own variables before showing it, and components on an item can
 * pick the values up from there.
 */
#include "games/selfie/capture/MediaButtons.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/variables/values/Listening.h"
#include "games/selfie/capture/VideoRecording.h"
#include "platform/animation/Animator.h"
#include "platform/devices/Gallery.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Selfie {
namespace {

using Quillstep::ARSaveUtility;
// Kept as an int because m_photoLocation, which it is compared with, is a plain number.
constexpr int kVideoMode = static_cast<int>(Quillstep::PhotoLocation::VIDEO_MODE);

// Shared by a button and a graph action. The exception stops here: if it passed through,
// SaveImageToCameraRollAction would not reach EndAction.
void SavePicture(const engine::Texture& picture) {
    try {
        engine::Gallery::SavePicture(picture);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("Could not save the picture to the device: ") + error.what());
    }
}

}  // namespace

void CameraRollButton::OnCreate() { m_button = GetComponent<engine::Button>(); }

// Save is virtual, so this one registration calls the subclass's version. A subclass that
// overrides OnEnable must call this one, or its button does nothing.
void CameraRollButton::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &CameraRollButton::Save);
}

void CameraRollButton::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &CameraRollButton::Save);
}

void SaveImageToCameraRollOnClick::Describe(engine::Type<SaveImageToCameraRollOnClick>& type) {
    type.Field("m_spriteToSave", &SaveImageToCameraRollOnClick::m_spriteToSave);
}

void SaveImageToCameraRollOnClick::Save() {
    // The variable, its sprite and the sprite's texture may each be missing; the click then does
    // nothing.
    const auto sprite = m_spriteToSave.Variable();
    if (sprite && sprite->Value() && sprite->Value()->texture) SavePicture(*sprite->Value()->texture);
}

void SavePathToCameraRollOnClick::Describe(engine::Type<SavePathToCameraRollOnClick>& type) {
    type.Field("m_pathToSave", &SavePathToCameraRollOnClick::m_pathToSave);
}

void SavePathToCameraRollOnClick::Save() {
    if (m_pathToSave) engine::Gallery::SaveCopy(m_pathToSave->Value());
}

void SaveVideoToCameraRollOnClick::Describe(engine::Type<SaveVideoToCameraRollOnClick>& type) {
    type.Field("m_videoPath", &SaveVideoToCameraRollOnClick::m_videoPath);
}

void SaveVideoToCameraRollOnClick::OnEnable() {
    CameraRollButton::OnEnable();
    // Save turns the button off, so each new showing has to turn it on again.
    if (m_button) m_button->SetInteractable(true);
}

void SaveVideoToCameraRollOnClick::Save() {
    // Turned off before copying, so a second tap in the same showing does not put another copy in
    // the device's photos.
    if (m_button) m_button->SetInteractable(false);
    if (const auto path = m_videoPath.Variable()) engine::Gallery::SaveCopy(path->Value());
}

void SaveImageToPhotosAction::Describe(engine::Type<SaveImageToPhotosAction>& type) {
    type.Field("image", &SaveImageToPhotosAction::image).Field("path", &SaveImageToPhotosAction::path);
}

// The path variable is set after a successful write and otherwise keeps its earlier value. The
// action ends with success either way, so a graph cannot learn of a failed write from its result.
void SaveImageToPhotosAction::OnExecute() {
    const engine::Ref<engine::Texture> picture = Read(image);
    if (picture) {
        const auto saved = ARSaveUtility::SaveTimestampedImageToDirectoryWithThumbnail(
            *picture, ARSaveUtility::GetPathToSelfiePhotosFolder());
        if (const engine::Ref<Variables::StringVariable> into = Read(path); into && saved) into->SetValue(*saved);
    }
    EndAction(true);
}

void SaveImageToCameraRollAction::Describe(engine::Type<SaveImageToCameraRollAction>& type) {
    type.Field("image", &SaveImageToCameraRollAction::image);
}

void SaveImageToCameraRollAction::OnExecute() {
    if (const engine::Ref<engine::Texture> picture = Read(image)) SavePicture(*picture);
    EndAction(true);
}

void SetCurrentPhotoLocation::Describe(engine::Type<SetCurrentPhotoLocation>& type) {
    type.Field("photoLocation", &SetCurrentPhotoLocation::photoLocation);
}

void SetCurrentPhotoLocation::OnExecute() {
    // The number is cast directly, so the graph must supply one of PhotoLocation's values.
    Quillstep::selfieGlobals->CurrentLocation = static_cast<Quillstep::PhotoLocation>(Read(photoLocation));
    EndAction(true);
}

void SetInteractableIfPhotosExist::Describe(engine::Type<SetInteractableIfPhotosExist>& type) {
    type.Field("m_selectable", &SetInteractableIfPhotosExist::m_selectable)
        .Field("m_photoLocation", &SetInteractableIfPhotosExist::m_photoLocation);
}

void SetInteractableIfPhotosExist::OnStart() {
    if (!m_selectable) return;
    // Videos are counted by the files in their thumbnail folder; every other location asks about
    // the photo gallery. The answer is taken once, so saving or deleting later in the scene does
    // not change the control.
    const bool any = m_photoLocation == kVideoMode
                         ? ARSaveUtility::GetFileCount(ARSaveUtility::GetPathToVideoThumbnailFolder()) > 0
                         : !ARSaveUtility::IsPhotoGalleryEmpty();
    m_selectable->SetInteractable(any);
}

void SelfieStateManager::Describe(engine::Type<SelfieStateManager>& type) {
    type.Field("m_btnSelfieNext", &SelfieStateManager::m_btnSelfieNext)
        .Field("m_btnSelfieConfirm", &SelfieStateManager::m_btnSelfieConfirm)
        .Method("ResetState", &SelfieStateManager::ResetState);
}

void SelfieStateManager::ResetState() {
    if (m_btnSelfieConfirm) m_btnSelfieConfirm->SetActive(true);
    if (m_btnSelfieNext) m_btnSelfieNext->SetActive(false);
}

void UpdateScrapbookPhotos::Describe(engine::Type<UpdateScrapbookPhotos>& type) {
    type.Field("sprites", &UpdateScrapbookPhotos::sprites)
        .Field("numTextures", &UpdateScrapbookPhotos::numTextures)
        .Field("photoGameObjects", &UpdateScrapbookPhotos::photoGameObjects)
        .Field("photoVariable", &UpdateScrapbookPhotos::photoVariable);
}

// Goes through the items by position: with 5 items and numTextures 3, items 0 to 2 are filled and
// shown, and 3 and 4 are hidden. An empty entry is skipped but still uses up its position, so the
// later pictures stay matched to their items.
void UpdateScrapbookPhotos::OnExecute() {
    const engine::ObjectList items = Read(photoGameObjects);
    const engine::ObjectList pictures = Read(sprites);
    const int shown = Read(numTextures);
    const engine::Ref<Variables::SpriteVariable> variable = Read(photoVariable);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Ref<engine::SceneObject> item = items[i].As<engine::SceneObject>();
        if (!item) continue;
        // Reset for hidden items too, so none comes back still scaled up from an earlier showing.
        if (const auto animator = item->GetComponent<engine::Animator>()) animator->SetBool("SHOULD_SCALE_UP", false);
        const engine::Ref<Variables::InstanceVariables> own = item->GetComponent<Variables::InstanceVariables>();
        // The index is cast to int so that a negative count hides everything; compared as
        // unsigned, -1 would become a huge number and show every item. An item without variables
        // of its own is hidden as well, having nowhere to keep its picture.
        if (static_cast<int>(i) < shown && own && variable) {
            // When there are fewer pictures than the count says, the item still shows, with the
            // value its variable already had.
            if (i < pictures.size()) own->InstanceOf(variable)->SetValue(pictures[i].As<engine::Sprite>());
            Fill(*own, i);
            // Shown after its values are set, so a component that reads them on enable, as
            // SetVideoFromVariable does, finds the new ones.
            item->SetActive(true);
        } else {
            item->SetActive(false);
        }
    }
    EndAction(true);
}

void UpdateScrapbookVideos::Describe(engine::Type<UpdateScrapbookVideos>& type) {
    type.Base<UpdateScrapbookPhotos>()
        .Field("videoVariable", &UpdateScrapbookVideos::videoVariable)
        .Field("metadataVariable", &UpdateScrapbookVideos::metadataVariable)
        .Field("videoPaths", &UpdateScrapbookVideos::videoPaths)
        .Field("metadataPaths", &UpdateScrapbookVideos::metadataPaths);
}

// Each list is checked against its own length, so a video without a record still gets its path. A
// value that is missing leaves the item's variable as it was.
void UpdateScrapbookVideos::Fill(Variables::InstanceVariables& item, std::size_t index) {
    const std::vector<std::string> videos = Read(videoPaths), records = Read(metadataPaths);
    if (const auto video = Read(videoVariable); video && index < videos.size())
        item.InstanceOf(video)->SetValue(videos[index]);
    if (const auto record = Read(metadataVariable); record && index < records.size())
        item.InstanceOf(record)->SetValue(records[index]);
}

void SetVideoFromVariable::Describe(engine::Type<SetVideoFromVariable>& type) {
    type.Field("m_path", &SetVideoFromVariable::m_path);
}

void SetVideoFromVariable::OnCreate() { m_videoPlayer = GetComponent<VideoPlayback>(); }

void SetVideoFromVariable::OnEnable() {
    const auto path = m_path.Variable();
    if (!path) return;
    // Plays the present value at once, since the listener added next reports later changes and not
    // the value already there.
    if (m_videoPlayer) m_videoPlayer->OnPlayVideo(path->Value());
    path->OnValueChanged().Add(this, &SetVideoFromVariable::OnChanged);
}

// Matches the listener added in OnEnable, so a hidden player does not start on a new path.
void SetVideoFromVariable::OnDisable() { Variables::StopListening(m_path, *this, &SetVideoFromVariable::OnChanged); }

void SetVideoFromVariable::OnChanged(const std::string& current, const std::string&) {
    if (m_videoPlayer) m_videoPlayer->OnPlayVideo(current);
}

}  // namespace Selfie
