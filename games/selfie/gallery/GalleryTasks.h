#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "games/selfie/gallery/TextureReads.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Component.h"

namespace Selfie {

// The gallery's graph tasks. `photoLocation` is 0 for the photos and 1 for the videos' thumbnails.

/// Makes the photo folder, or the video thumbnails' folder.
class CreatePhotoFolder final : public engine::ActionTask {
public:
    static void Describe(engine::Type<CreatePhotoFolder>& type);
    engine::GraphValue<int> photoLocation;

private:
    void OnExecute() override;
};

/// `saveAs` := where the child is taking pictures.
class GetCurrentPhotoLocation final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetCurrentPhotoLocation>& type);
    engine::GraphValue<int> saveAs;

private:
    void OnExecute() override;
};

/// `photoFilenames` := the photos (without thumbnails) or the video thumbnails, newest first; `maxIndex` := the
/// last index, at least 0.
class GetPhotosFilenames final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetPhotosFilenames>& type);
    engine::GraphValue<int> photoLocation;
    engine::GraphValue<int> maxIndex;
    engine::GraphValue<std::vector<std::string>> photoFilenames;

private:
    void OnExecute() override;
};

/// The saved videos from their metadata records. A record that cannot be read is left out of every list and set
/// aside: it could never be shown or deleted, and would still count towards the limit.
class GetVideoMetadataFilenames final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetVideoMetadataFilenames>& type);
    engine::GraphValue<int> maxIndex;
    engine::GraphValue<std::vector<std::string>> metadataFilenames;
    engine::GraphValue<std::vector<std::string>> photoFilenames;
    engine::GraphValue<std::vector<std::string>> videoFilenames;

private:
    void OnExecute() override;
};

/// Deletes the file at `index`, and steps the selection back when it was the last.
class DeletePhotoAtIndex final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DeletePhotoAtIndex>& type);
    engine::GraphValue<int> index;
    engine::GraphValue<int> currentIndex;
    engine::GraphValue<int> maxIndex;
    engine::GraphValue<int> diff;
    engine::GraphValue<std::vector<std::string>> filenames;

private:
    void OnExecute() override;
};

class DeleteFileAtLocation final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DeleteFileAtLocation>& type);
    engine::GraphValue<engine::Ref<Variables::StringVariable>> m_filePath;

private:
    void OnExecute() override;
};

/// Destroys every texture of the list, then empties it.
class DestroyAllTextures final : public engine::ActionTask {
public:
    static void Describe(engine::Type<DestroyAllTextures>& type);
    engine::GraphValue<engine::ObjectList> textures;

private:
    void OnExecute() override;
};

/// Reads the files on the worker threads and decodes them on the main thread into the list's textures, in path
/// order: exactly the files that were read, the others left out. `numTextures` := how many were loaded. A stopped
/// or restarted run drops the results of its workers.
class LoadTextures final : public engine::ActionTask {
public:
    static void Describe(engine::Type<LoadTextures>& type);
    engine::GraphValue<std::vector<std::string>> filePaths;
    engine::GraphValue<engine::ObjectList> textures;
    engine::GraphValue<int> numTextures;

private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override { reads.Stop(); }

    TextureReads reads;
};

/// Makes screen-sized textures and their sprites, one a frame, at least one.
class CreateTexturesForScrapbook final : public engine::ActionTask {
public:
    static void Describe(engine::Type<CreateTexturesForScrapbook>& type);
    engine::GraphValue<int> numTextures;
    engine::GraphValue<engine::ObjectList> textures;
    engine::GraphValue<engine::ObjectList> sprites;

private:
    void OnExecute() override;
    void OnUpdate() override;

    engine::ObjectList made;
    engine::ObjectList madeSprites;
};

/// Copies the photo or video-thumbnail listing into a text array as it starts.
class GetPhotosInFolder final : public engine::Component {
public:
    static void Describe(engine::Type<GetPhotosInFolder>& type);
    int m_photoLocation = 0;
    Variables::StringArrayField m_filenames;

private:
    void OnStart() override;
};

/// Keeps the scrapbook's photo and its two neighbours decoded: as the index steps by one, the neighbour already read
/// becomes the current photo, and only the new neighbour is read from its file.
class LoadTexturesForScrapbook final : public engine::Component {
public:
    static void Describe(engine::Type<LoadTexturesForScrapbook>& type);

    Variables::Texture2DField m_currentImage;
    Variables::Texture2DField m_previousImage;
    Variables::Texture2DField m_nextImage;
    Variables::BoolField m_isPreviousImageLoaded;
    Variables::BoolField m_isNextImageLoaded;
    Variables::IntField m_currentIndex;
    Variables::StringArrayField m_filenames;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnIndexChanged(int current, int previous);
};

/// Turns its button off when there is no photo.
class DisableIfGalleryEmpty final : public engine::Component {
public:
    static void Describe(engine::Type<DisableIfGalleryEmpty>&) {}

private:
    void OnStart() override;
};

}  // namespace Selfie
