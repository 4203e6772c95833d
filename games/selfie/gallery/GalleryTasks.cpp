/*
 * Gives the gallery's flows their steps: listing photos and video records, deleting files, and
 * filling textures for the scrapbook. Most tasks read their inputs from bound values, write their
 * results back and end at once. Loading a batch of textures and creating blank ones instead run on
 * through later updates. File errors on these paths are mostly logged rather than passed on, so
 * that a flow is not stopped by one bad file. The scrapbook component keeps three textures, for
 * the current, previous and next photo, and trades them as the index moves.
 */
#include "games/selfie/gallery/GalleryTasks.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/variables/values/Listening.h"
#include "games/selfie/gallery/GalleryPages.h"
#include "games/selfie/gallery/VideoListing.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"

namespace Selfie {
namespace {

using Quillstep::ARSaveUtility;

constexpr int kVideoMode = static_cast<int>(Quillstep::PhotoLocation::VIDEO_MODE);
constexpr int kSelfieMode = static_cast<int>(Quillstep::PhotoLocation::SELFIE_MODE);

// Any location other than the video one gives the selfie photos. Videos are listed by their
// thumbnails.
std::vector<std::string> Listing(int location) {
    return location == kVideoMode
               ? ARSaveUtility::GetPhotosFromDirectory(ARSaveUtility::GetPathToVideoThumbnailFolder())
               : ARSaveUtility::GetSelfiePhotoFiles();
}

void DeleteLogged(const std::string& path) {
    try {
        // A missing file is thrown into the same catch as a failed delete, so both are logged
        // alike and the calling task still reaches its end.
        if (!engine::Files::Exists(path)) throw engine::FileError("no file " + engine::Strings::Excerpt(path));
        engine::Files::Delete(path);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Failed to delete photo: {0}", error.what());
    }
}

std::optional<TextureReads::Bytes> ReadWhole(const std::string& path) {
    // On a worker: files only, nothing of the engine.
    return engine::Files::ReadBytes(path);
}

/// Moves an unreadable video record beside its folder, where it no longer counts towards the limit. The reader has
/// already renamed one that it could read but not parse.
void SetAsideOutsideTheFolder(const std::string& record) {
    const std::string damaged = record + ".damaged";
    // A record still under its own name is renamed now. One that is gone is looked for under the
    // name with the damaged ending, which the reader gave it.
    const std::string found = engine::Files::Exists(record) ? engine::Files::SetAside(record) : damaged;
    // With neither name on disk there is nothing left to move.
    if (!engine::Files::Exists(found)) return;
    const std::string aside = ARSaveUtility::GetPathToVideoMetadataFolder() + "_damaged";
    try {
        engine::Files::MakeFolder(aside);
        engine::Files::Move(found, engine::Files::Join(aside, engine::Files::NameOf(found)));
        Debug::LogWarning("An unreadable video record was set aside: " + engine::Strings::Excerpt(record));
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Could not set aside the video record {0}: {1}", engine::Strings::Excerpt(record),
                              error.what());
    }
}

}  // namespace

void CreatePhotoFolder::Describe(engine::Type<CreatePhotoFolder>& type) {
    type.Field("photoLocation", &CreatePhotoFolder::photoLocation);
}

void CreatePhotoFolder::OnExecute() {
    const int location = Read(photoLocation);
    Quillstep::SaveStore::CreateFolder(location == kVideoMode ? ARSaveUtility::GetPathToVideoThumbnailFolder()
                                                              : ARSaveUtility::GetPathToSelfiePhotosFolder());
    EndAction(true);
}

void GetCurrentPhotoLocation::Describe(engine::Type<GetCurrentPhotoLocation>& type) {
    type.Field("saveAs", &GetCurrentPhotoLocation::saveAs);
}

void GetCurrentPhotoLocation::OnExecute() {
    Write(saveAs, static_cast<int>(Quillstep::selfieGlobals->CurrentLocation));
    EndAction(true);
}

void GetPhotosFilenames::Describe(engine::Type<GetPhotosFilenames>& type) {
    type.Field("photoLocation", &GetPhotosFilenames::photoLocation)
        .Field("maxIndex", &GetPhotosFilenames::maxIndex)
        .Field("photoFilenames", &GetPhotosFilenames::photoFilenames);
}

void GetPhotosFilenames::OnExecute() {
    const int location = Read(photoLocation);
    // For any other location the list is left as it was, and the maximum index below is taken from
    // what it already holds.
    if (location == kSelfieMode || location == kVideoMode) Write(photoFilenames, Listing(location));
    // The size becomes an int before 1 is taken off, so an empty list gives -1, raised to 0, and
    // not a huge unsigned number. Twelve files give 11. An empty list and a single file both give
    // 0, so emptiness has to be read from the list itself.
    Write(maxIndex, std::max(0, static_cast<int>(Read(photoFilenames).size()) - 1));
    EndAction(true);
}

void GetVideoMetadataFilenames::Describe(engine::Type<GetVideoMetadataFilenames>& type) {
    type.Field("maxIndex", &GetVideoMetadataFilenames::maxIndex)
        .Field("metadataFilenames", &GetVideoMetadataFilenames::metadataFilenames)
        .Field("photoFilenames", &GetVideoMetadataFilenames::photoFilenames)
        .Field("videoFilenames", &GetVideoMetadataFilenames::videoFilenames);
}

void GetVideoMetadataFilenames::OnExecute() {
    // The lambda reads one record from disk and returns nothing when that fails. The three lists
    // and the maximum index are all written from this one listing, so they describe the same
    // reading of the folder.
    const VideoListing listing = VideoListing::Of(
        ARSaveUtility::GetFilesFromDirectory(ARSaveUtility::GetPathToVideoMetadataFolder()),
        [](const std::string& path) -> std::optional<VideoListing::Record> {
            const std::optional<Quillstep::VideoMetadata> read = ARSaveUtility::LoadVideoMetadata(path);
            if (!read) return std::nullopt;
            return VideoListing::Record{read->m_videoPath, read->m_thumbnailPath};
        });
    // Records are moved only once the listing is complete, so the folder does not change while it
    // is being gone through.
    for (const std::string& unreadable : listing.unreadable) SetAsideOutsideTheFolder(unreadable);
    Write(metadataFilenames, listing.metadataFilenames);
    Write(photoFilenames, listing.photoFilenames);
    Write(videoFilenames, listing.videoFilenames);
    Write(maxIndex, listing.maxIndex);
    EndAction(true);
}

void DeletePhotoAtIndex::Describe(engine::Type<DeletePhotoAtIndex>& type) {
    type.Field("index", &DeletePhotoAtIndex::index)
        .Field("currentIndex", &DeletePhotoAtIndex::currentIndex)
        .Field("maxIndex", &DeletePhotoAtIndex::maxIndex)
        .Field("diff", &DeletePhotoAtIndex::diff)
        .Field("filenames", &DeletePhotoAtIndex::filenames);
}

// Deletes the file but leaves the list and the maximum index as they were, so the photos must be
// listed again before the next delete by index.
void DeletePhotoAtIndex::OnExecute() {
    const std::vector<std::string> files = Read(filenames);
    const int at = Read(index);
    if (at >= 0 && at < static_cast<int>(files.size())) {
        DeleteLogged(files[static_cast<std::size_t>(at)]);
    } else {
        Debug::LogErrorFormat("Failed to delete photo: {0}", "no photo at index " + std::to_string(at));
    }
    // The maximum index must still be the one from before the delete, as it tells whether the
    // current photo was the last: current 4, maximum 4 and diff 1 give 3.
    Write(currentIndex, GalleryPages::IndexAfterDelete(Read(currentIndex), Read(maxIndex), Read(diff)));
    EndAction(true);
}

void DeleteFileAtLocation::Describe(engine::Type<DeleteFileAtLocation>& type) {
    type.Field("m_filePath", &DeleteFileAtLocation::m_filePath);
}

void DeleteFileAtLocation::OnExecute() {
    // The input is bound to a variable whose value is the path. Without a variable nothing is
    // deleted, and the task still ends.
    if (const engine::Ref<Variables::StringVariable> path = Read(m_filePath)) DeleteLogged(path->Value());
    EndAction(true);
}

void DestroyAllTextures::Describe(engine::Type<DestroyAllTextures>& type) {
    type.Field("textures", &DestroyAllTextures::textures);
}

void DestroyAllTextures::OnExecute() {
    for (const engine::Ref<engine::Object>& texture : Read(textures))
        if (texture) engine::Destroy(texture);
    // The list is emptied after the textures are destroyed, so that later steps do not pick up
    // references to them.
    Write(textures, engine::ObjectList{});
    EndAction(true);
}

void LoadTextures::Describe(engine::Type<LoadTextures>& type) {
    type.Field("filePaths", &LoadTextures::filePaths)
        .Field("textures", &LoadTextures::textures)
        .Field("numTextures", &LoadTextures::numTextures);
}

// Only starts the reading and does not end the task. The files are read on workers, while decoding
// and every touch of a texture wait for OnUpdate.
void LoadTextures::OnExecute() {
    // The pool's workers are joined at the clean-up, whatever this task has become by then.
    reads.Start(Read(filePaths), ReadWhole, [this](std::function<void()> job) {
        engine::WorkerPool::Run<bool>(
            [job = std::move(job)] {
                job();
                // The value carries no meaning and its receiver ignores it, since OnUpdate asks
                // the reads themselves whether they have finished.
                return true;
            },
            {this, [](bool) {}});
    });
}

void LoadTextures::OnUpdate() {
    const std::optional<std::vector<TextureReads::Bytes>> files = reads.Finished();
    // Nothing happens until the whole batch has been read, so the task stays active over as many
    // updates as that takes.
    if (!files) return;
    const engine::ObjectList slots = Read(textures);
    int loaded = 0;
    // File i goes into texture i, and the shorter list sets the end: five files and three textures
    // fill three.
    for (std::size_t i = 0; i < files->size() && i < slots.size(); ++i) {
        const engine::Ref<engine::Texture> texture = slots[i].As<engine::Texture>();
        if (!texture) continue;
        try {
            // The texture is filled in place, so the list need not be written back. A picture that
            // fails does not shift the others: if the second of three fails, the count is 2 and
            // the filled ones are at 0 and 2.
            texture->SetBitmap(ARSaveUtility::DecodePicture((*files)[i]));
            ++loaded;
        } catch (const std::exception& error) {
            Debug::LogError(std::string("Could not decode a gallery picture: ") + error.what());
        }
    }
    Write(numTextures, loaded);
    EndAction(true);
}

void CreateTexturesForScrapbook::Describe(engine::Type<CreateTexturesForScrapbook>& type) {
    type.Field("numTextures", &CreateTexturesForScrapbook::numTextures)
        .Field("textures", &CreateTexturesForScrapbook::textures)
        .Field("sprites", &CreateTexturesForScrapbook::sprites);
}

void CreateTexturesForScrapbook::OnExecute() {
    // Empties what an earlier run collected and publishes the empty lists, so that old entries are
    // not counted towards the new number. This drops references only; destroying textures is the
    // work of DestroyAllTextures.
    made.clear();
    madeSprites.clear();
    Write(textures, made);
    Write(sprites, madeSprites);
}

// Makes one screen-sized texture and its sprite per update, which spreads the cost: three textures
// take three updates. The lists are published each time, so readers may see them partly filled
// until the task ends.
void CreateTexturesForScrapbook::OnUpdate() {
    engine::Ref<engine::Texture> texture = engine::Texture::Create(engine::Screen::Width(), engine::Screen::Height());
    made.emplace_back(texture);
    madeSprites.emplace_back(
        engine::Sprite::Create(*texture, {0, 0, texture->size().x, texture->size().y}, {0.5f, 0.5f}));
    Write(textures, made);
    Write(sprites, madeSprites);
    // The check comes after the making, so at least one texture is created even when the number
    // asked for is 0.
    if (static_cast<int>(made.size()) >= Read(numTextures)) EndAction(true);
}

void GetPhotosInFolder::Describe(engine::Type<GetPhotosInFolder>& type) {
    type.Field("m_photoLocation", &GetPhotosInFolder::m_photoLocation)
        .Field("m_filenames", &GetPhotosInFolder::m_filenames);
}

void GetPhotosInFolder::OnStart() {
    const engine::Ref<Variables::StringArrayVariable> names = m_filenames.Variable();
    if (!names) return;
    const std::vector<std::string> files = Listing(m_photoLocation == kVideoMode ? kVideoMode : kSelfieMode);
    // The length is set before the items, so each index exists when it is written and names left
    // from a longer listing are cut off.
    names->SetLength(static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) names->SetItem(static_cast<int>(i), files[i]);
}

namespace {

/// Reads and decodes the file into the texture; false, with the texture left as it was, when either fails.
bool DecodeInto(const engine::Ref<engine::Texture>& texture, const std::string& path) {
    if (!texture) return false;
    try {
        texture->SetBitmap(ARSaveUtility::ReadPicture(path));
        return true;
    } catch (const std::exception& error) {
        Debug::LogError("Could not load the scrapbook picture " + engine::Strings::Excerpt(path) + ": " + error.what());
        return false;
    }
}

// Swaps which texture each variable refers to and copies no pixels. If either variable is missing,
// both are left alone.
void Trade(const Variables::Texture2DField& a, const Variables::Texture2DField& b) {
    const auto first = a.Variable(), second = b.Variable();
    if (!first || !second) return;
    const engine::Ref<engine::Texture> held = first->Value();
    first->SetValue(second->Value());
    second->SetValue(held);
}

}  // namespace

void LoadTexturesForScrapbook::Describe(engine::Type<LoadTexturesForScrapbook>& type) {
    type.Field("m_currentImage", &LoadTexturesForScrapbook::m_currentImage)
        .Field("m_previousImage", &LoadTexturesForScrapbook::m_previousImage)
        .Field("m_nextImage", &LoadTexturesForScrapbook::m_nextImage)
        .Field("m_isPreviousImageLoaded", &LoadTexturesForScrapbook::m_isPreviousImageLoaded)
        .Field("m_isNextImageLoaded", &LoadTexturesForScrapbook::m_isNextImageLoaded)
        .Field("m_currentIndex", &LoadTexturesForScrapbook::m_currentIndex)
        .Field("m_filenames", &LoadTexturesForScrapbook::m_filenames);
}

// Creates the three textures once, empty. From then on they are refilled and traded, not replaced,
// which is why OnDestroy can release them through the same variables.
void LoadTexturesForScrapbook::OnCreate() {
    for (const Variables::Texture2DField* image : {&m_currentImage, &m_previousImage, &m_nextImage})
        Variables::Write(*image, engine::Texture::Create(0, 0));
}

void LoadTexturesForScrapbook::OnEnable() {
    const auto index = m_currentIndex.Variable();
    if (!index) return;
    // Passing the same index twice means no move, so the current picture is read from its file
    // instead of being traded in. This is done before listening starts, so the pictures are ready
    // without waiting for a change.
    OnIndexChanged(index->Value(), index->Value());
    Variables::Listen(m_currentIndex, *this, &LoadTexturesForScrapbook::OnIndexChanged);
}

void LoadTexturesForScrapbook::OnDisable() {
    Variables::StopListening(m_currentIndex, *this, &LoadTexturesForScrapbook::OnIndexChanged);
}

void LoadTexturesForScrapbook::OnDestroy() {
    // Trading only changes which variable holds which texture, so the three still refer to three
    // different ones and each is destroyed once.
    for (const Variables::Texture2DField* image : {&m_currentImage, &m_previousImage, &m_nextImage})
        if (const auto variable = image->Variable(); variable && variable->Value()) engine::Destroy(variable->Value());
}

// Moving from 4 to 5 trades the current and next textures, so photo 5 shows without a read. Photo
// 6 is then read into the next texture and photo 4 into the previous one. This relies on moves of
// one step, as the neighbours hold only the photos on either side.
void LoadTexturesForScrapbook::OnIndexChanged(int current, int previous) {
    // Both flags are lowered before anything is traded or read, and each is raised again only if
    // its picture loads. At either end of the list the flag for the missing neighbour stays false.
    Variables::Write(m_isPreviousImageLoaded, false);
    Variables::Write(m_isNextImageLoaded, false);
    const auto files = m_filenames.Variable();
    const auto texture = [](const Variables::Texture2DField& field) {
        const auto variable = field.Variable();
        return variable ? variable->Value() : engine::Ref<engine::Texture>();
    };
    const int count = files ? files->Length() : 0;
    // Uses the list without a null check, so call it only with an index tested against count,
    // which is 0 when there is no list.
    const auto file = [&](int index) { return files->Item(index); };
    if (current > previous) {
        Trade(m_currentImage, m_nextImage);
    } else if (current < previous) {
        Trade(m_currentImage, m_previousImage);
    } else if (current >= 0 && current < count) {
        DecodeInto(texture(m_currentImage), file(current));
    }
    if (current >= 0 && current < count - 1)
        Variables::Write(m_isNextImageLoaded, DecodeInto(texture(m_nextImage), file(current + 1)));
    // The index may stand one past the end: with 3 files and index 3, file 2 is still loaded as
    // the previous picture.
    if (current > 0 && current - 1 < count)
        Variables::Write(m_isPreviousImageLoaded, DecodeInto(texture(m_previousImage), file(current - 1)));
}

void DisableIfGalleryEmpty::OnStart() {
    // Looks once, at the start, and only ever switches the button off, so a photo added later does
    // not bring it back through this component.
    if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>())
        if (ARSaveUtility::IsPhotoGalleryEmpty()) button->SetInteractable(false);
}

}  // namespace Selfie
