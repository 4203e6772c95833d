#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frameworks/appshell/saves/ARSaveData.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace Quillstep {

/// One saved video: where it lies, its thumbnail, and the sound effect it was made with.
struct VideoMetadata {
    static void Describe(engine::Type<VideoMetadata>& type);

    std::string m_videoPath;
    std::string m_thumbnailPath;
    std::string m_audioEffectName;
};

/// The selfie app's save, and the pictures and videos that the child makes, in the app's save folder. Media folders
/// are named after the screen's size ("face_photos_1920_1080"), so another device's media are not listed. Media files
/// are named by the time, to the hundredth of a second (UTC): "07_04_2023_15_09_26_53".
///
///     auto photo = ARSaveUtility::SaveTimestampedImageToDirectoryWithThumbnail(shot, folder);  // Absent on failure.
struct ARSaveUtility {
    static constexpr int JPEG_QUALITY = 50;
    static constexpr int GALLERY_MAX_PHOTO = 72;
    static constexpr int GALLERY_MAX_VIDEO = 24;
    static constexpr const char* IMAGE_THUMBNAIL_EXTENSION = "_thumb";
    static constexpr const char* UNLOCKABLES_FILENAME = "Unlockables.json";
    static constexpr const char* SELFIE_PHOTOS_DIRECTORY = "selfie_photos_binary";
    static constexpr const char* WRENNA_PHOTOS_DIRECTORY = "wrenna_photos_binary";
    static constexpr const char* FACE_PHOTOS_DIRECTORY = "face_photos";
    static constexpr const char* VIDEOS_DIRECTORY = "selfie_videos";
    static constexpr const char* VIDEO_THUMBNAILS_DIRECTORY = "selfie_video_thumbnails";
    static constexpr const char* VIDEO_METADATA_DIRECTORY = "selfie_video_metadata";
    static constexpr const char* TEMP_VIDEO_FILEPATH = "selfie_temp_folder";

    static ARSaveData& Save();
    static std::string GetPathToSaveFolder();
    static std::string GetPathToSaveFile();
    static std::string GetPathToUnlockFile();
    /// The media folder of a prefix, for the screen's size now.
    static std::string GetPathToPhotos(const std::string& prefix);
    /// That folder's name inside the save folder.
    static std::string MediaFolderName(const std::string& prefix);
    static std::string GetPathToSelfiePhotosFolder() { return GetPathToPhotos(SELFIE_PHOTOS_DIRECTORY); }
    static std::string GetPathToWrennaPhotosFolder() { return GetPathToPhotos(WRENNA_PHOTOS_DIRECTORY); }
    static std::string GetPathToFacePhotosFolder() { return GetPathToPhotos(FACE_PHOTOS_DIRECTORY); }
    static std::string GetPathToVideosFolder() { return GetPathToPhotos(VIDEOS_DIRECTORY); }
    static std::string GetPathToVideoThumbnailFolder() { return GetPathToPhotos(VIDEO_THUMBNAILS_DIRECTORY); }
    static std::string GetPathToVideoMetadataFolder() { return GetPathToPhotos(VIDEO_METADATA_DIRECTORY); }
    static std::string GetPathToTempFolder() { return GetPathToPhotos(TEMP_VIDEO_FILEPATH); }
    /// "MM_DD_YYYY_HH_mm_ss_cc" of the engine's date.
    static std::string Timestamp();

    static void WriteSave();
    static bool LoadSave();

    /// The photo's path, and a quarter-size thumbnail beside it; absent when the photo could not be written.
    static std::optional<std::string> SaveTimestampedImageToDirectoryWithThumbnail(const engine::Texture& image,
                                                                                   const std::string& directory);
    static std::optional<std::string> SaveFacePhoto(const engine::Texture& image, int pageID, int slotIndex);
    static std::string GetFaceFilenamePath(int pageID, int slotIndex);
    /// One JPEG at quality 50; absent, with the failure logged, when it could not be written.
    static std::optional<std::string> SaveImageToDirectoryString(const engine::Texture& image,
                                                                 const std::string& directory,
                                                                 const std::string& filename);
    /// The pixels unencoded, under the time's name.
    static bool SaveImageToDirectory(const engine::Texture& image, const std::string& directory);
    static engine::Ref<engine::Texture> Resize(const engine::Texture& texture, int targetX, int targetY);
    /// Absent, with two errors logged, for a file that cannot be read or is no picture. A picture that claims more
    /// than the screen holds is set aside first (`ReadPicture`).
    static engine::Ref<engine::Texture> LoadTextureFromFile(const std::string& texturePath);
    /// The pixels of a media file. The app writes no picture larger than the screen (a photo is at most its size, a
    /// thumbnail a quarter of it), so one whose header claims more is damaged: it is set aside out of its folder,
    /// where the gallery lists it no more, before it is decoded. Throws std::runtime_error for that one, and for one
    /// that cannot be read or decoded.
    static engine::Bitmap ReadPicture(const std::string& path);
    /// The pixels of a media file that has been read, refused as `ReadPicture` refuses it, without setting it aside.
    static engine::Bitmap DecodePicture(std::span<const std::uint8_t> file);
    static bool DoesTextureExistAtPath(const std::string& path);

    /// Newest first; empty for a missing folder.
    static std::vector<std::string> GetFilesFromDirectory(const std::string& directory);
    static std::vector<std::string> GetPhotosFromDirectory(const std::string& directory);
    /// Without thumbnails.
    static std::vector<std::string> GetSelfiePhotoFiles();
    static bool IsPhotoGalleryEmpty() { return GetSelfiePhotoFiles().empty(); }
    static bool IsPhotoGalleryFull();
    static std::vector<std::string> GetFacePhotoFiles() { return GetFilesFromDirectory(GetPathToFacePhotosFolder()); }
    static bool IsVideoGalleryFull();
    static int GetFileCount(const std::string& directory);
    static void DeleteAtDirectory(const std::string& filePath);
    static void ClearTempFolder();

    /// Moves a file into the folder under the time's name; absent when the move failed, a taken name included.
    static std::optional<std::string> UpdateImageFilePath(const std::string& imagePath, const std::string& directory);
    static std::optional<std::string> SaveVideoToDirectory(const std::string& videoPath, const std::string& directory);
    /// The record's new file, named by the time; absent, with the failure logged, when it could not be written.
    static std::optional<std::string> SaveVideoMetadataToDirectory(VideoMetadata& videoMetaData);
    static std::optional<std::string> SaveVideoMetadataToDirectory(VideoMetadata& videoMetaData,
                                                                   const std::string& path);
    static std::optional<VideoMetadata> LoadVideoMetadata(const std::string& path);
};

/// Writes the save when the app pauses, quits or hands back to the host, and empties the temporary folder of
/// recordings when it is made and when the app quits or hands back. It sits in
/// the first scene and is kept across scene loads.
class WriteSaveDataOnApplicationQuit final : public engine::Component,
                                             public engine::Single<WriteSaveDataOnApplicationQuit> {
public:
    static void Describe(engine::Type<WriteSaveDataOnApplicationQuit>&) {}

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void WriteLoadedSave();
    void WriteAndClear();
};

}  // namespace Quillstep
