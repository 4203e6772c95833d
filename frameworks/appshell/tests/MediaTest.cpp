/*
 * Checks how the selfie app keeps photos, videos and their records on disk, and how its save data
 * behaves. Most tests go through ARSaveUtility, which picks folders and file names, writes and
 * reads the files and counts them against the galleries' limits. Files that cannot be read are
 * moved to a sibling folder ending in "_damaged", so that the galleries no longer list or count
 * them. The later tests cover the components that write the save when the app quits, and the
 * defaults and version rules of ARSaveData.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/render/PngClaiming.h"
#include "platform/storage/Files.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TempFolder.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;
using testing::ElementsAre;
using Utility = ARSaveUtility;

// Each test gets a fresh engine. The default photo of 64 by 48 divides evenly by four, so the size
// of its thumbnail can be checked exactly.
struct SelfieMedia : testing::Test {
    static Texture& Photo(int width = 64, int height = 48) { return *Texture::Create(width, height, Color::Red); }
    rig::TestEngine test{Register};
};

TEST_F(SelfieMedia, KeepsPhotosWithThumbnailsInAFolderOfTheScreensSize) {
    const std::string folder = Utility::GetPathToSelfiePhotosFolder();
    // The screen's size is part of the folder's name, so photos taken at another size land in
    // another folder and do not show up in this gallery.
    EXPECT_THAT(folder, testing::EndsWith(fmt::format("vlmo_ar_selfie_app/selfie_photos_binary_{}_{}", Screen::Width(),
                                                      Screen::Height())));
    const std::optional<std::string> photo = Utility::SaveTimestampedImageToDirectoryWithThumbnail(Photo(), folder);
    ASSERT_TRUE(photo);
    // The name is the timestamp with a "0" behind it. Timestamp() is asked again after the save,
    // so the check relies on the clock standing still in between.
    EXPECT_EQ(Files::NameOf(*photo), Utility::Timestamp() + "0");
    EXPECT_THAT(Utility::Timestamp(), testing::MatchesRegex("03_15_2024_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}"));

    // The folder holds two files, the photo and its thumbnail, but the gallery lists just the
    // photo: names that end in "_thumb" are left out.
    EXPECT_THAT(Utility::GetSelfiePhotoFiles(), ElementsAre(*photo));
    EXPECT_EQ(Utility::GetFilesFromDirectory(folder).size(), 2u);
    const Ref<Texture> thumbnail = Utility::LoadTextureFromFile(*photo + "_thumb");
    ASSERT_TRUE(thumbnail);
    // A quarter of the photo on each side: 64 / 4 = 16 and 48 / 4 = 12.
    EXPECT_EQ(thumbnail->width(), 16);
    EXPECT_EQ(thumbnail->height(), 12);
    EXPECT_FALSE(Utility::IsPhotoGalleryEmpty());
}

// The host names the data folder, as long as the file system lets a path be: what the gallery says of the folders
// that it looks in quotes their beginning.
TEST(SelfieMediaInALongDataFolder, QuotesTheBeginningOfTheFolderThatItLooksIn) {
    // Declared before the engine so that it is destroyed after it: the engine's data folder lies
    // inside.
    rig::TempFolder root;
    std::string deep = root.Deep(3'600, 'd');
    std::filesystem::create_directories(deep);
    rig::TestEngine test({Register}, {.dataFolder = deep});
    const std::string folder = Utility::GetPathToVideoMetadataFolder();
    Files::WriteText(Files::Join(folder, "record"), "{}");
    EXPECT_EQ(Utility::GetFilesFromDirectory(folder).size(), 1u);
    // The message quotes the first 100 characters of the path and an ellipsis, so a path of
    // thousands of characters cannot fill the log.
    EXPECT_TRUE(test.log.Has("Checking directory: '" + folder.substr(0, 100) + "…'"));
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST_F(SelfieMedia, AFailedWriteOrAnUnreadablePictureGivesNone) {
    // A plain file takes the name that the save needs for a folder, so the folder cannot be made
    // and the write fails.
    Files::WriteText(Files::Join(Utility::GetPathToSaveFolder(), "blocked"), "a file where a folder should be");
    test.log.ExpectError("blocked");
    EXPECT_FALSE(
        Utility::SaveImageToDirectoryString(Photo(), Files::Join(Utility::GetPathToSaveFolder(), "blocked"), "photo"));

    const std::string junk = Files::Join(Utility::GetPathToSaveFolder(), "junk.jpg");
    // The content decides, not the ending: the name says JPEG, but the bytes are plain text.
    Files::WriteText(junk, "not a picture");
    test.log.ExpectError("Exception trying to load texture " + junk);
    test.log.ExpectError("not a PNG or JPEG picture");
    EXPECT_FALSE(Utility::LoadTextureFromFile(junk));
}

// The app writes no picture larger than the screen. A few bytes that claim the largest picture there is are refused by
// their header, before the decoder takes the 256 MB that they claim, and set aside where the gallery lists them no
// more; a photo of the whole screen is read.
TEST_F(SelfieMedia, APictureThatClaimsMoreThanTheScreenIsSetAsideBeforeItIsDecoded) {
    // 16 MB: far more than reading a small file takes, and far less than the 256 MB of the decoded
    // picture, so the test tells clearly whether the decoder ran.
    constexpr std::size_t kMostBytesToRefuseIt = std::size_t{16} << 20;
    const std::string folder = Utility::GetPathToSelfiePhotosFolder();
    // A picture of exactly the screen's size lies on the limit and has to pass, so the check may
    // refuse only what is larger.
    const std::optional<std::string> whole =
        Utility::SaveImageToDirectoryString(Photo(Screen::Width(), Screen::Height()), folder, "whole");
    ASSERT_TRUE(whole);
    const Ref<Texture> read = Utility::LoadTextureFromFile(*whole);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), Screen::Width());

    // Named and placed like a photo that the app saved, so the gallery would list it if it stayed.
    const std::string photo = Files::Join(folder, Utility::Timestamp() + "0");
    const Bytes claim = PngClaiming(Bitmap::kMaxSide, Bitmap::kMaxSide);
    Files::WriteBytes(photo, claim);
    // 67108864 is 8192 times 8192, the largest side squared. At four bytes a pixel that makes the
    // 256 MB.
    const std::string why =
        fmt::format("it claims 67108864 pixels, more than the screen's {} by {}", Screen::Width(), Screen::Height());
    test.log.ExpectError("Exception trying to load texture ");
    test.log.ExpectError(why);
    Ref<Texture> texture;
    const std::size_t peak = rig::HeapGrowthDuring([&] { texture = Utility::LoadTextureFromFile(photo); });
    EXPECT_FALSE(texture);
    EXPECT_LT(peak, kMostBytesToRefuseIt);
    const std::string kept = Files::Join(folder + "_damaged", Files::NameOf(photo)) + ".damaged";
    // The damaged file is moved as it is, byte for byte, with ".damaged" behind its old name.
    EXPECT_EQ(Files::ReadBytes(kept), claim);
    EXPECT_TRUE(test.log.Has(fmt::format("cannot be used ({}), and is kept as {}", why, Strings::Excerpt(kept))));
    EXPECT_THAT(Utility::GetSelfiePhotoFiles(), ElementsAre(*whole)) << "the gallery lists it no more";
}

TEST_F(SelfieMedia, FillsTheGalleriesAtTheirLimits) {
    // Writes f0, f1 and so on from the start each time, so a second call with a higher count adds
    // just the difference: 23 and then 24 leave 24 files, not 47.
    const auto fill = [](const std::string& folder, int count) {
        for (int i = 0; i < count; ++i) Files::WriteText(Files::Join(folder, "f" + std::to_string(i)), "x");
    };
    EXPECT_FALSE(Utility::IsVideoGalleryFull());
    fill(Utility::GetPathToVideoMetadataFolder(), 23);
    EXPECT_FALSE(Utility::IsVideoGalleryFull());
    fill(Utility::GetPathToVideoMetadataFolder(), 24);
    EXPECT_TRUE(Utility::IsVideoGalleryFull());

    fill(Utility::GetPathToSelfiePhotosFolder(), 71);
    // The folder now holds 72 files but 71 photos. A thumbnail must not count, or the gallery
    // would be full at half its limit.
    Files::WriteText(Files::Join(Utility::GetPathToSelfiePhotosFolder(), "f0_thumb"), "x");
    EXPECT_FALSE(Utility::IsPhotoGalleryFull());
    fill(Utility::GetPathToSelfiePhotosFolder(), 72);
    EXPECT_TRUE(Utility::IsPhotoGalleryFull());
}

TEST_F(SelfieMedia, MovesAVideoOnlyOntoAFreeName) {
    const std::string recording = Files::Join(Utility::GetPathToTempFolder(), "take.mp4");
    Files::WriteText(recording, "frames");
    // The video is moved, not copied: it takes the timestamp as its name, keeps its ending, and
    // the recording is gone from the temporary folder.
    const std::optional<std::string> video = Utility::SaveVideoToDirectory(recording, Utility::GetPathToVideosFolder());
    ASSERT_TRUE(video);
    EXPECT_EQ(Files::NameOf(*video), Utility::Timestamp() + ".mp4");
    EXPECT_FALSE(Files::Exists(recording));

    // The clock has not moved, so the second take gets the same name as the first. The move has to
    // fail then, because overwriting would lose the earlier video.
    Files::WriteText(recording, "more frames");
    test.log.ExpectError("already");
    EXPECT_FALSE(Utility::SaveVideoToDirectory(recording, Utility::GetPathToVideosFolder()));
    EXPECT_EQ(Files::ReadText(*video), "frames");

    VideoMetadata metadata{*video, "thumb", "Robot"};
    const std::optional<std::string> saved = Utility::SaveVideoMetadataToDirectory(metadata);
    ASSERT_TRUE(saved);
    // The doubled braces stand for single ones in fmt. The record is compact JSON with the fields
    // in the order of the struct.
    EXPECT_EQ(Files::ReadText(*saved),
              fmt::format(R"({{"m_videoPath":"{}","m_thumbnailPath":"thumb","m_audioEffectName":"Robot"}})", *video));
    EXPECT_EQ(Utility::LoadVideoMetadata(*saved)->m_audioEffectName, "Robot");
    // A record that cannot be written gives no path, so that no caller lists a video without one.
    EXPECT_FALSE(Utility::SaveVideoMetadataToDirectory(metadata, Utility::GetPathToVideoMetadataFolder()));
    // The path given above is the records' folder itself, and a folder cannot be written as a
    // file.
    EXPECT_TRUE(test.log.Has("Failed to write JSON: "));
}

TEST_F(SelfieMedia, AVideoRecordThatCannotBeParsedLeavesTheGallerysFolder) {
    const std::string folder = Utility::GetPathToVideoMetadataFolder();
    // One less than the 24 at which the gallery is full. With the broken file the folder holds 24,
    // so the gallery would count as full if that file stayed.
    for (int i = 0; i < 23; ++i) {
        VideoMetadata metadata{"video" + std::to_string(i), "thumb", ""};
        // The second argument is the full path of the record here, not the folder that it goes
        // into.
        Utility::SaveVideoMetadataToDirectory(metadata, Files::Join(folder, "record" + std::to_string(i)));
    }
    const std::string broken = Files::Join(folder, "broken");
    Files::WriteText(broken, "{\"m_videoPath\":");
    // The first look fails to parse the file and moves it away; the second finds no file and gives
    // nothing either, without logging the parse error again.
    for (int look = 0; look < 2; ++look) EXPECT_FALSE(Utility::LoadVideoMetadata(broken)) << "look " << look;
    EXPECT_EQ(test.log.Count("Failed to parse JSON: "), 1) << "the gallery finds it no more";
    EXPECT_EQ(Utility::GetFilesFromDirectory(folder).size(), 23u);
    EXPECT_FALSE(Utility::IsVideoGalleryFull()) << "a damaged record is no video";
    EXPECT_EQ(Files::ReadText(Files::Join(folder + "_damaged", "broken.damaged")), "{\"m_videoPath\":");

    EXPECT_EQ(Utility::LoadVideoMetadata(Files::Join(folder, "record0"))->m_videoPath, "video0");
}

/// The quit writers sit in the first scene beside its other components: a copy that a return to that scene brings
/// takes only itself away, and leaves its object.
TEST_F(SelfieMedia, ASecondQuitWriterGoesAloneAndLeavesItsObject) {
    const auto match3 = [](VarnelWriteSaveDataOnApplicationQuit& made) { made.app = "Varnel"; };
    SceneObject::Create("First").AddComponent<WriteSaveDataOnApplicationQuit>();
    SceneObject::Create("FirstOfMatch3").AddComponent<VarnelWriteSaveDataOnApplicationQuit>(match3);
    SceneObject& again = SceneObject::Create("Again");
    again.AddComponent<WriteSaveDataOnApplicationQuit>();
    SceneObject& againOfMatch3 = SceneObject::Create("AgainOfMatch3");
    againOfMatch3.AddComponent<VarnelWriteSaveDataOnApplicationQuit>(match3);
    // A Ref turns false when its object is destroyed, which is how the check below can tell
    // whether the objects outlived their components.
    const Ref<SceneObject> kept(again), keptOfMatch3(againOfMatch3);
    // The surplus components go while frames run, so the test gives them a tenth of a second.
    test.RunFor(0.1f);
    ASSERT_TRUE(kept && keptOfMatch3);
    EXPECT_FALSE(kept->GetComponent<WriteSaveDataOnApplicationQuit>());
    EXPECT_FALSE(keptOfMatch3->GetComponent<VarnelWriteSaveDataOnApplicationQuit>());
    EXPECT_TRUE(WriteSaveDataOnApplicationQuit::instance());
}

TEST_F(SelfieMedia, TheQuitWriterEmptiesTheTemporaryFolderAndKeepsTheSave) {
    // Left over before the writer exists: the folder is emptied when the writer is created, not
    // when the app quits.
    Files::WriteText(Files::Join(Utility::GetPathToTempFolder(), "left.mp4"), "x");
    SceneObject::Create("Writer").AddComponent<WriteSaveDataOnApplicationQuit>();
    EXPECT_EQ(Utility::GetFileCount(Utility::GetPathToTempFolder()), 0);
    SaveGame<ARSaveData>::Load();
    Utility::Save().SetHighScore("game", 9);
    // Shutting the engine down is what makes the writer save. The test does not write the high
    // score itself, so finding it in the file proves that the quit did.
    test.CleanUp();
    EXPECT_THAT(Files::ReadText(Utility::GetPathToSaveFile()), testing::HasSubstr("\"m_HighScoresValues\":[9]"));
}

TEST(SelfieSave, LocksWhatItHasNotSeenAndMutesTheOldestFiles) {
    ARSaveData save;
    // Asking about an unknown GUID gives LOCKED and also stores that state, so this getter changes
    // the save.
    EXPECT_EQ(save.GetUnlockState("g1"), ItemUnlockStates::LOCKED);
    EXPECT_TRUE(save.m_unlockedAssets.contains("g1"));
    EXPECT_EQ(save.GetIsPackageUnlocked("pack"), PackageUnlockStates::LOCKED);
    // The name and the number are joined into one key, "HUB_3", which the getter below takes
    // whole. The setter returns the new count.
    EXPECT_EQ(save.SetNumTimesWatched(2, "HUB", 3), 2);
    EXPECT_EQ(save.GetNumTimesWatched("HUB_3"), 2);

    // Both files say that the audio is not muted. Version 0.1.0 is muted regardless, while 0.1.1
    // keeps what it says. The version itself stays as it was read.
    for (const auto& [version, muted] : {std::pair{"0.1.0", true}, std::pair{"0.1.1", false}}) {
        ARSaveData read = engine::FromJson<ARSaveData>({{"m_version", version}, {"m_isAudioMuted", false}});
        read.OnAfterDeserialize();
        EXPECT_EQ(read.GetIsAudioMuted(), muted) << version;
        EXPECT_EQ(read.m_version, version);
    }
    save.SetShowAlternateImages(true);
    // CopyFrom takes over the default values too, so copying a fresh save works as a reset.
    save.CopyFrom(ARSaveData());
    EXPECT_FALSE(save.GetShowAlternateImages());
}

}  // namespace
}  // namespace Quillstep
