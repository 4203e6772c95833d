/*
 * Names, writes, lists and reads the pictures, videos and video records of the app, and decides
 * when its save is written. Paths start at the save folder of `SaveGame` and take in the screen's
 * size, and new media are named by the time. Saving and moving turn a caught exception into a log
 * entry and an empty or false result, whereas `ReadPicture` and `DecodePicture` throw. Pictures
 * are judged by their claimed size before they are decoded. The component at the end ties the save
 * and the temporary folder to the app's life, and acts only while it is the single instance.
 */
#include "frameworks/appshell/saves/MediaFiles.h"

#include <chrono>
#include <filesystem>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/util/Utils.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;

namespace {

using Saves = SaveGame<ARSaveData>;

/// Moves a file, never over another.
std::optional<std::string> MoveInto(const std::string& from, const std::string& directory, const std::string& name) {
    const std::string to = Files::Join(directory, name);
    try {
        // A rename can replace a file that has the target name without any error, so a taken name
        // is made a failure here. The source then stays where it was.
        if (Files::Exists(to)) throw FileError("a file is at " + engine::Strings::Excerpt(to) + " already");
        // The rename makes no missing folders, so the target's folder has to be there first.
        Files::MakeFolder(directory);
        std::filesystem::rename(from, to);
        return to;
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        return std::nullopt;
    }
}

/// Why a picture's header claims more than any that the app writes, or nothing: judged before it is decoded, as a
/// few bytes can claim the largest picture there is, many times the screen.
std::string BeyondTheScreen(std::span<const std::uint8_t> file) {
    // The cost is divided by the size of one pixel, so both sides of the comparison are pixel
    // counts. Only the totals are compared: on a screen of 1920 by 1080, which allows 2,073,600
    // pixels, a picture of 1080 by 1920 passes too.
    const std::size_t claimed = Bitmap::CostOf(file).pixels / sizeof(Color32);
    // A negative size is raised to 0 before the cast; cast as it is, it would wrap to a huge
    // number and let nearly any claim pass. With a screen of 0, a picture that claims even one
    // pixel is refused.
    const std::size_t screen = std::size_t(std::max(Screen::Width(), 0)) * std::size_t(std::max(Screen::Height(), 0));
    if (claimed <= screen) return {};
    return fmt::format("it claims {} pixels, more than the screen's {} by {}", claimed, Screen::Width(),
                       Screen::Height());
}

// Judges by the end of the file's name alone. The length is compared first, as the subtraction is
// unsigned: for a name shorter than the suffix it would wrap, and `substr` would throw.
bool IsThumbnail(const std::string& path) {
    const std::string_view name = Files::NameOf(path);
    const std::string_view suffix = ARSaveUtility::IMAGE_THUMBNAIL_EXTENSION;
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

}  // namespace

void VideoMetadata::Describe(Type<VideoMetadata>& type) {
    type.Field("m_videoPath", &VideoMetadata::m_videoPath)
        .Field("m_thumbnailPath", &VideoMetadata::m_thumbnailPath)
        .Field("m_audioEffectName", &VideoMetadata::m_audioEffectName);
}

// Hands out the live record to read or change, and writes nothing despite its name; `WriteSave`
// does the writing.
ARSaveData& ARSaveUtility::Save() { return Saves::SaveData(); }
std::string ARSaveUtility::GetPathToSaveFolder() { return Saves::GetPathToSaveFolder(); }
std::string ARSaveUtility::GetPathToSaveFile() { return Saves::GetPathToSaveFile(); }
std::string ARSaveUtility::GetPathToUnlockFile() { return Files::Join(GetPathToSaveFolder(), UNLOCKABLES_FILENAME); }

std::string ARSaveUtility::GetPathToPhotos(const std::string& prefix) {
    return Files::Join(GetPathToSaveFolder(), MediaFolderName(prefix));
}

// The screen is asked at each call, width first. A screen that turns from 1920 by 1080 to 1080 by
// 1920 therefore leads to another folder, and a path kept from before still points to the old one.
std::string ARSaveUtility::MediaFolderName(const std::string& prefix) {
    return fmt::format("{}_{}_{}", prefix, Screen::Width(), Screen::Height());
}

// The time of day is what is left after the day's midnight is taken off, and milliseconds are cut,
// not rounded: 537 ms gives "53". Two calls within one hundredth of a second give the same name.
// As the month comes first, the order of names is not the order of time: "01_05_2024" sorts before
// "12_30_2023".
std::string ARSaveUtility::Timestamp() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(Time::Date());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    const auto hundredths = time.subseconds().count() / 10;
    return fmt::format("{:02}_{:02}_{:04}_{:02}_{:02}_{:02}_{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       hundredths);
}

void ARSaveUtility::WriteSave() { Saves::Save(); }

// The result of `Load` is not passed on: true also comes back when no record could be read and the
// live one stayed as it was.
bool ARSaveUtility::LoadSave() {
    Saves::Load();
    return true;
}

std::optional<std::string> ARSaveUtility::SaveTimestampedImageToDirectoryWithThumbnail(const Texture& image,
                                                                                       const std::string& directory) {
    // The name is made once, so that photo and thumbnail share it: "07_04_2023_15_09_26_530" and
    // the same with "_thumb". A second call to `Timestamp` could give another time.
    const std::string name = Timestamp() + "0";
    const std::optional<std::string> photo = SaveImageToDirectoryString(image, directory, name);
    if (!photo) return std::nullopt;
    const Ref<Texture> thumbnail = Resize(image, image.width() / 4, image.height() / 4);
    // The result is dropped on purpose of the contract: a thumbnail that fails is logged, and the
    // photo's path is still returned.
    SaveImageToDirectoryString(*thumbnail, directory, name + IMAGE_THUMBNAIL_EXTENSION);
    return photo;
}

std::string ARSaveUtility::GetFaceFilenamePath(int pageID, int slotIndex) {
    return Files::Join(GetPathToFacePhotosFolder(), fmt::format("face_page{}_face{}.jpg", pageID, slotIndex));
}

std::optional<std::string> ARSaveUtility::SaveFacePhoto(const Texture& image, int pageID, int slotIndex) {
    // The name is cut back out of the full path, so that its pattern is written down only in
    // `GetFaceFilenamePath`. It holds no time: page 1 and slot 2 lead to "face_page1_face2.jpg" at
    // each call.
    return SaveImageToDirectoryString(image, GetPathToFacePhotosFolder(),
                                      std::string(Files::NameOf(GetFaceFilenamePath(pageID, slotIndex))));
}

std::optional<std::string> ARSaveUtility::SaveImageToDirectoryString(const Texture& image, const std::string& directory,
                                                                     const std::string& filename) {
    const std::string path = Files::Join(directory, filename);
    try {
        // Encoding comes before anything touches the disk, so a picture that cannot be encoded
        // leaves neither a folder nor a file behind.
        const std::vector<std::uint8_t> jpeg = image.bitmap().EncodeJpeg(JPEG_QUALITY);
        if (!Files::FolderExists(directory)) SaveStore::CreateFolder(directory);
        Files::WriteBytes(path, jpeg);
        return path;
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        return std::nullopt;
    }
}

bool ARSaveUtility::SaveImageToDirectory(const Texture& image, const std::string& directory) {
    try {
        const Bitmap& pixels = image.bitmap();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.pixels().data());
        // Only the bare pixels go into the file. Neither width, height nor pixel format is stored
        // with them, so a reader has to know these from elsewhere.
        Files::WriteBytes(Files::Join(directory, Timestamp()), {bytes, pixels.pixels().size_bytes()});
        return true;
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
        return false;
    }
}

Ref<Texture> ARSaveUtility::Resize(const Texture& texture, int targetX, int targetY) {
    return Texture::Create(texture.bitmap().Resized(targetX, targetY));
}

Ref<Texture> ARSaveUtility::LoadTextureFromFile(const std::string& texturePath) {
    try {
        return Texture::Create(ReadPicture(texturePath));
    } catch (const std::exception& failure) {
        Debug::LogError("Exception trying to load texture " + engine::Strings::Excerpt(texturePath));
        Debug::LogError(failure.what());
        return nullptr;
    }
}

Bitmap ARSaveUtility::ReadPicture(const std::string& path) {
    const Bytes file = Files::ReadBytes(path);
    if (const std::string why = BeyondTheScreen(file); !why.empty()) {
        // `KeepAside` catches its own failures, so the throw below is reached even if the file
        // could not be moved. Only an oversized claim moves the file; one that `Decode` refuses
        // stays in its folder.
        SaveStore::KeepAside(path, why, SaveStore::Aside::OutOfItsFolder);
        throw std::runtime_error(why);
    }
    return Bitmap::Decode(file);
}

Bitmap ARSaveUtility::DecodePicture(std::span<const std::uint8_t> file) {
    if (const std::string why = BeyondTheScreen(file); !why.empty()) throw std::runtime_error(why);
    return Bitmap::Decode(file);
}

bool ARSaveUtility::DoesTextureExistAtPath(const std::string& path) { return Files::Exists(path); }

std::vector<std::string> ARSaveUtility::GetFilesFromDirectory(const std::string& directory) {
    Debug::Log("Checking directory: '" + engine::Strings::Excerpt(directory) + "'");
    return FilesNewestFirst(directory);
}

std::vector<std::string> ARSaveUtility::GetPhotosFromDirectory(const std::string& directory) {
    return FilesNewestFirst(directory);
}

std::vector<std::string> ARSaveUtility::GetSelfiePhotoFiles() {
    std::vector<std::string> photos = GetPhotosFromDirectory(GetPathToSelfiePhotosFolder());
    // A photo saved with its thumbnail puts two files into the folder. Unfiltered, 36 such photos
    // would count as 72 and `IsPhotoGalleryFull` would call the gallery full at half its limit.
    std::erase_if(photos, IsThumbnail);
    return photos;
}

bool ARSaveUtility::IsPhotoGalleryFull() { return int(GetSelfiePhotoFiles().size()) >= GALLERY_MAX_PHOTO; }

// Counts the records, not the video files: each file in the metadata folder takes one of the 24
// places, whether it can be read or not.
bool ARSaveUtility::IsVideoGalleryFull() { return GetFileCount(GetPathToVideoMetadataFolder()) >= GALLERY_MAX_VIDEO; }

int ARSaveUtility::GetFileCount(const std::string& directory) {
    return Files::FolderExists(directory) ? int(Files::FilesIn(directory).size()) : 0;
}

void ARSaveUtility::DeleteAtDirectory(const std::string& filePath) { SaveStore::DeleteAtDirectory(filePath); }

void ARSaveUtility::ClearTempFolder() {
    const std::string folder = GetPathToTempFolder();
    if (!Files::FolderExists(folder)) return;
    for (const std::string& file : Files::FilesIn(folder)) {
        try {
            Files::Delete(file);
        } catch (const std::exception& failure) {
            // The first file that cannot be deleted ends the run. Those after it stay until the
            // folder is cleared again.
            return Debug::LogError(failure.what());
        }
    }
}

std::optional<std::string> ARSaveUtility::UpdateImageFilePath(const std::string& imagePath,
                                                              const std::string& directory) {
    // The new name has no extension, and that of the source is dropped. After a success the old
    // path no longer leads to the file, so the caller has to keep the one returned.
    return MoveInto(imagePath, directory, Timestamp());
}

std::optional<std::string> ARSaveUtility::SaveVideoToDirectory(const std::string& videoPath,
                                                               const std::string& directory) {
    return MoveInto(videoPath, directory, Timestamp() + ".mp4");
}

std::optional<std::string> ARSaveUtility::SaveVideoMetadataToDirectory(VideoMetadata& videoMetaData) {
    const std::string folder = GetPathToVideoMetadataFolder();
    if (!Files::FolderExists(folder)) SaveStore::CreateFolder(folder);
    return SaveVideoMetadataToDirectory(videoMetaData, Files::Join(folder, Timestamp()));
}

std::optional<std::string> ARSaveUtility::SaveVideoMetadataToDirectory(VideoMetadata& videoMetaData,
                                                                       const std::string& path) {
    if (!SaveStore::Write(path, videoMetaData)) return std::nullopt;
    return path;
}

std::optional<VideoMetadata> ARSaveUtility::LoadVideoMetadata(const std::string& path) {
    // A record that cannot be read just now stays; one that cannot be parsed leaves the folder, whose files the
    // gallery lists and counts as videos.
    std::string text;
    if (!SaveStore::TryReadJson(path, text, SaveStore::Unreadable::LeaveInPlace)) return std::nullopt;
    return SaveStore::TryParseJson<VideoMetadata>(text, path, SaveStore::Severity::Warning,
                                                  SaveStore::Aside::OutOfItsFolder);
}

void WriteSaveDataOnApplicationQuit::OnCreate() {
    // A copy that a return to the first scene brings goes alone: its object may carry that scene's other components.
    if (instance() && instance() != this) return DestroyNow(*this);
    // Only the first component gets here. Being the instance is what later allows it to write the
    // save and to clear the folder.
    BecomeInstance();
    Scenes::KeepAcrossLoads(object());
    ARSaveUtility::ClearTempFolder();
}

void WriteSaveDataOnApplicationQuit::WriteLoadedSave() {
    // A record that was never loaded would put defaults over the child's progress.
    if (instance() == this && Saves::IsLoaded()) ARSaveUtility::WriteSave();
}

void WriteSaveDataOnApplicationQuit::OnApplicationPause(bool paused) {
    if (paused) WriteLoadedSave();  // A recording may be under way: the temporary folder stays.
}

void WriteSaveDataOnApplicationQuit::OnApplicationQuit() { WriteAndClear(); }

// Destruction may follow a quit. The second round does little: `Save` skips a text that this
// launch has already written, and the temporary folder has been cleared.
void WriteSaveDataOnApplicationQuit::OnDestroy() { WriteAndClear(); }

void WriteSaveDataOnApplicationQuit::WriteAndClear() {
    // A surplus copy that `OnCreate` destroys also comes through here. Without this check it would
    // delete recordings that the real instance may still be using.
    if (instance() != this) return;
    WriteLoadedSave();
    ARSaveUtility::ClearTempFolder();
}

}  // namespace Quillstep
