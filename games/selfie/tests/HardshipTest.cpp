/*
 * Drives the selfie game through refused permission, missing hardware, damaged files, full or
 * unwritable storage and locked content, and checks what the player sees and what is kept. The
 * screen tests share one rig: each sets up the phone or the save folders first, then launches or
 * opens a screen, taps objects by name and waits until the next one shows. Errors a test expects
 * are named to the log before the step that causes them. The later tests skip the screens and work
 * directly on the unlock table, the save and the brand pictures, some of them inside a bare test
 * engine.
 */
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/cheats/Cheats.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/selfie/brand/BrandSelection.h"
#include "games/selfie/brand/BrandSprites.h"
#include "games/selfie/gallery/GalleryManager.h"
#include "games/selfie/gallery/GalleryPages.h"
#include "games/selfie/tests/SelfieRig.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/ScreenSizes.h"

namespace Selfie {
namespace {

using testing::Contains;
using testing::Not;
using Hardship = SelfieRig;

TEST_F(Hardship, ARefusedCameraSaysWhyAndTheGalleryStillOpens) {
    // The refusal has to be in place before the launch, because the title screen already chooses
    // its buttons by it.
    phone.refused = {engine::Permission::Camera};
    rig.Launch("selfie");
    // Only the ordinary play button shows, and it explains rather than leads on; closing the word shows both buttons.
    rig.RunUntilShown("ToHub");
    EXPECT_FALSE(rig.IsShown("MakeAFace"));
    rig.Tap("ToHub");
    rig.RunUntilShown("NoPermission");
    EXPECT_FALSE(rig.IsShown("ToHub"));
    rig::ExpectWholeAndApart(rig, {"NoPermissionText", "NoPermissionToGallery", "NoPermissionClose"});
    rig.Screenshot("selfie-no-permission");
    rig.Tap("NoPermissionClose");
    rig.RunUntilShown("ToHub");
    EXPECT_TRUE(rig.IsShown("MakeAFace"));
    EXPECT_FALSE(rig.IsShown("NoPermission"));
    // The explanation comes up again on a second tap, which is how the test reaches its other
    // button, the one to the gallery.
    rig.Tap("ToHub");
    rig.RunUntilShown("NoPermission");
    rig.Tap("NoPermissionToGallery");
    rig.RunUntilShown("GeneralGallery");
    // Going back from the gallery leads to the hub, so a player without a camera can still get
    // this far.
    rig.Tap("Back");
    rig.RunUntilShown("Strip");
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("ModeMenu");
    // The modes that need the camera remain in the menu but cannot be pressed.
    EXPECT_FALSE(rig.Find("TakeASelfie").GetComponent<engine::Selectable>()->interactable());
    EXPECT_FALSE(rig.Find("MakeAFaceMode").GetComponent<engine::Selectable>()->interactable());
}

TEST_F(Hardship, APhoneWithoutAFrontCameraSaysSo) {
    // The only camera listed is a back one, so having some camera is not enough.
    phone.cameras = {{"Back camera", false}};
    rig.Launch("selfie");
    rig.RunUntilShown("NoCamera");
    // The message takes the menu's place, so there is no way on from here.
    EXPECT_FALSE(rig.IsShown("Menu"));
}

TEST_F(Hardship, AnUnreadablePhotoIsLeftOutOfItsPage) {
    AddPhotos(2);
    // A photo is kept as a picture and a thumbnail with the same name plus "_thumb". Both are
    // written here, so the listing finds a complete pair whose three bytes cannot be decoded.
    engine::Files::WriteBytes(PhotoFolder() + "/broken", std::vector<std::uint8_t>{1, 2, 3});
    engine::Files::WriteBytes(PhotoFolder() + "/broken_thumb", std::vector<std::uint8_t>{1, 2, 3});
    for (const char* error : {"broken", "not a PNG or JPEG picture", "Null sprite from texture index"})
        rig.log.AllowError(error);
    OpenGallery();
    EXPECT_TRUE(rig.log.Has("Null sprite from texture index"));
    int filled = 0;
    // Goes through the 12 slots of the page. The comparison is worked out before the addition, so
    // each slot adds 1 if it shows something other than the empty picture and 0 if not.
    for (int i = 0; i < 12; ++i)
        filled += rig.Find("Photo" + std::to_string(i))
                      .FindChild("Thumbnail")
                      ->GetComponent<engine::Image>()
                      ->sprite->name() != "empty_slot";
    // Only the two good photos count; the broken one must neither fill a slot nor stop the others
    // from loading.
    EXPECT_EQ(filled, 2);
}

TEST_F(Hardship, AnUnreadableFaceLeavesItsSlotEmptyAndSaysWhich) {
    std::filesystem::create_directories(FaceFolder());
    // The name is a valid one for page 0, slot 1, so only the contents are at fault.
    engine::Files::WriteBytes(FaceFolder() + "/face_page0_face1.jpg", std::vector<std::uint8_t>{1, 2, 3});
    for (const char* error : {"face_page0_face1", "not a PNG or JPEG picture", "Null sprite from texture index"})
        rig.log.AllowError(error);
    // The file counts as a face kept, so the title leads to the hub, whose modes make faces.
    OpenHub();
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("MakeAFaceMode");
    rig.Tap("MakeAFaceMode");
    rig.RunUntilShown("Face1");
    // The index in the message is the slot from the file name, which tells a maintainer which face
    // failed.
    EXPECT_TRUE(rig.log.Has("TryCacheSprite > Null sprite from texture index: 1"));
    EXPECT_TRUE(rig.Find("Face1").GetComponent<GallerySlot>()->IsEmpty());
}

TEST_F(Hardship, AFullGalleryTakesNoMorePhotos) {
    // The gallery is filled to its limit before the selfie is taken, so the save button is already
    // disabled when the child reaches it.
    AddPhotos(Quillstep::ARSelfieConstants::GALLERY_MAX_PHOTO);
    TakeASelfie();
    EXPECT_FALSE(rig.Find("SaveToGallery").GetComponent<engine::Selectable>()->interactable());
    rig.Screenshot("selfie-full");
}

// A photo that could not be written is not in the gallery: nothing is reported and the child stays to try again.
TEST_F(Hardship, APhotoThatCannotBeWrittenReportsNothingAndStays) {
    TakeASelfie();
    // This works only while no photo folder exists yet, which is why this test adds no photos
    // first.
    engine::Files::WriteBytes(PhotoFolder(), std::vector<std::uint8_t>{0});  // A file where the folder would be.
    rig.log.AllowError("Failed to create folder");
    rig.log.AllowError(PhotoFolder());
    rig.Tap("SaveToGallery");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("SaveToGallery"));
    // The event is checked as well as the screen, since reporting before the write succeeded would
    // leave the screen looking right.
    EXPECT_THAT(rig.host.events, Not(Contains("PixQuirk_Mode_SaveToGallery")));
}

// The pages are counted again after a delete: the last photo of a second page takes its pip and arrows with it.
TEST_F(Hardship, DeletingTheLastPhotoOfAPageTakesThePageAway) {
    // One photo more than a page holds, 13 in all, so the second page has a single photo.
    AddPhotos(GalleryPages::kPhotosPerPage + 1);
    OpenGallery();
    ASSERT_EQ(rig.Find("GeneralGalleryPips").transform().ChildCount(), 2);
    // Slot names start again on each page, so after this step Photo0 is the thirteenth photo, not
    // the first.
    rig.Tap("GeneralGalleryRight");
    rig.Tap("Photo0");
    rig.RunUntilShown("ZoomedImage");
    rig.Tap("Delete");
    rig.Tap("ConfirmDelete");
    rig.Step(2);
    // A single page shows no pips at all, so the count falls from 2 to 0 and not to 1.
    EXPECT_EQ(rig.Find("GeneralGalleryPips").transform().ChildCount(), 0);
    EXPECT_FALSE(rig.IsShown("GeneralGalleryRight"));
    EXPECT_FALSE(rig.IsShown("GeneralGalleryLeft"));
    // Each photo is two files, so the 12 that remain leave 24. A thumbnail left behind by the
    // delete would make it 25.
    EXPECT_EQ(FilesUnder(PhotoFolder()).size(), 2u * GalleryPages::kPhotosPerPage);
}

}  // namespace
}  // namespace Selfie

namespace Selfie {
namespace {

using Brands = SelfieRig;

// The locked brand and a file that is no unlockables record: the hub shows the unlocked brand alone, and a swipe has
// nowhere to go.
TEST_F(Brands, TheHubShowsOnlyTheUnlockedBrand) {
    OpenHub();
    EXPECT_EQ(rig.Find("Strip").transform().ChildCount(), 1);
    // Starts near the right edge and drags left, the direction that would bring in a next brand if
    // there were one.
    rig.Swipe(rig.ScreenPoint(0.8f, 0.55f), {-400, 0});
    rig.RunFor(1);
    EXPECT_EQ(rig.Find("Strip").GetComponent<IPSelectionUI>()->index(), 0);
    EXPECT_EQ(rig.Find("Strip").rect().anchoredPosition().x, 0) << "it slides back";
    // The app's own record of the brand is checked besides the strip's index, because the two are
    // stored separately.
    EXPECT_EQ(Quillstep::App::Of("ARSelfieApp").currentBrand, 0);
    EXPECT_TRUE(engine::Files::Exists(SaveFolder() + "/Unlockables.json")) << "the cached copy";
}

TEST(Unlockables, TheFirstOfARepeatedKeyWinsAndABadFileFillsNothing) {
    const std::optional<UnlockData> data = UnlockData::TryParseJson(R"({"m_BrandID": [
        {"m_brandUnlockStatus": 2, "m_assetBrandName": 3}, {"m_brandUnlockStatus": 0, "m_assetBrandName": 3}],
        "m_assets": [{"m_guid": "a", "m_assetPackage": "p", "m_assetBrandID": 3},
                     {"m_guid": "b", "m_assetPackage": "q", "m_assetBrandID": 3},
                     {"m_guid": "a", "m_assetPackage": "q", "m_assetBrandID": 4}]})");
    // Stops the test here if parsing failed, since the value is dereferenced below.
    ASSERT_TRUE(data);
    Unlockables unlocks;
    unlocks.PopulateFromJson(*data);
    ASSERT_TRUE(unlocks.GetBrandWithId(AssetBrand::BUBBLE_BAY));
    // Brand 3 comes twice, first with status 2 and then with 0. The first is kept, so it reads as
    // unlocked by default and not as locked.
    EXPECT_EQ(unlocks.GetBrandWithId(AssetBrand::BUBBLE_BAY)->m_brandUnlockStatus, UnlockStatus::UNLOCKED_BY_DEFAULT);
    EXPECT_EQ(unlocks.GetAssetWithGuid("a")->m_assetPackage, "p");
    EXPECT_TRUE(unlocks.AssetsInPackage("q").empty()) << "the file lists no packages";
    // Brand 3 has "a" and "b". The second "a", which names brand 4, is ignored altogether and does
    // not move the asset.
    EXPECT_EQ(unlocks.AssetsInBrand(AssetBrand::BUBBLE_BAY).size(), 2u);
    EXPECT_FALSE(unlocks.GetBrandWithId(AssetBrand::DINO_DIGS));
}

// The shell's developer cheats work on this app's unlock table: packages go back to what it defines or are all
// unlocked in the save, and brands are unlocked in memory until the table is read again.
TEST(Unlockables, TheDeveloperCheatsResetAndUnlockWhatTheTableHolds) {
    rig::TestEngine test({Register});
    const std::optional<UnlockData> data = UnlockData::TryParseJson(R"({
        "m_packages": [{"m_assetPackage": "gift", "m_isUnlocked": 1}, {"m_assetPackage": "shut", "m_isUnlocked": 0}],
        "m_assets": [{"m_guid": "g1", "m_assetPackage": "gift", "m_assetBrandID": 3},
                     {"m_guid": "s1", "m_assetPackage": "shut", "m_assetBrandID": 3}],
        "m_BrandID": [{"m_brandUnlockStatus": 0, "m_assetBrandName": 3},
                      {"m_brandUnlockStatus": 2, "m_assetBrandName": 4}]})");
    ASSERT_TRUE(data);
    Unlockables::Current().PopulateFromJson(*data);
    using Quillstep::ItemUnlockStates, Quillstep::PackageUnlockStates;
    Quillstep::ARSaveData& save = Quillstep::SaveGame<Quillstep::ARSaveData>::SaveData();
    // Marks the item as used first, so that the reset can be seen to turn it back to unused.
    save.SetUnlockState("g1", ItemUnlockStates::UNLOCKED_AND_USED);

    Quillstep::Cheats::ResetManuallyUnlockedPackages();
    EXPECT_EQ(save.GetIsPackageUnlocked("gift"), PackageUnlockStates::NEWLY_UNLOCKED);
    EXPECT_EQ(save.GetUnlockState("g1"), ItemUnlockStates::UNLOCKED_AND_UNUSED);
    // The reset follows the table's own flags: "gift" has 1 and comes back unlocked, while "shut"
    // has 0 and stays locked.
    EXPECT_EQ(save.GetIsPackageUnlocked("shut"), PackageUnlockStates::LOCKED);
    Quillstep::Cheats::UnlockAllPackages();
    EXPECT_EQ(save.GetIsPackageUnlocked("shut"), PackageUnlockStates::NEWLY_UNLOCKED);
    // Unlocking a package also unlocks the items in it, here "s1" through "shut".
    EXPECT_EQ(save.GetUnlockState("s1"), ItemUnlockStates::UNLOCKED_AND_UNUSED);

    const AssetBrand locked = AssetBrand::BUBBLE_BAY, byDefault = static_cast<AssetBrand>(4);
    Quillstep::Cheats::UnlockAllBrands();
    EXPECT_EQ(Unlockables::Current().GetBrandWithId(locked)->m_brandUnlockStatus, UnlockStatus::UNLOCKED);
    // The cheat raises only locked brands; one unlocked by default keeps that status.
    EXPECT_EQ(Unlockables::Current().GetBrandWithId(byDefault)->m_brandUnlockStatus, UnlockStatus::UNLOCKED_BY_DEFAULT);
    Unlockables::Current().PopulateFromJson(*data);
    // Reading the table again replaces what it held. The rule that the first entry wins applies
    // within one file, so the cheat's status does not survive.
    EXPECT_EQ(Unlockables::Current().GetBrandWithId(locked)->m_brandUnlockStatus, UnlockStatus::LOCKED);
}

}  // namespace
}  // namespace Selfie

namespace Selfie {
namespace {

// The pictures line up with the brands' order; a brand past the list has none, and an unknown name none either.
TEST(BrandPictures, FollowTheBrandsInOrder) {
    rig::TestEngine test({Register});
    auto& pictures = engine::MakeAsset<BrandtoUISprites>();
    pictures.m_values = {engine::Sprite::Create(*engine::Texture::Create(1, 1)),
                         engine::Sprite::Create(*engine::Texture::Create(1, 1))};
    // The pictures are set before loading is finished, and lookups come only after it, the order
    // in which a loaded asset would be used.
    pictures.FinishLoading();
    EXPECT_EQ(pictures.GetImageFromBrand("PIXIE_PARADE"), pictures.m_values[0]);
    EXPECT_EQ(pictures.GetImageFromBrand("ROCKET_RACCOONS"), pictures.m_values[1]);
    EXPECT_FALSE(pictures.GetImageFromBrand("SHARED"));
    EXPECT_FALSE(pictures.GetImageFromBrand("NO_SUCH_BRAND"));
}

}  // namespace
}  // namespace Selfie
