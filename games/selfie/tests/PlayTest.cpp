#include <algorithm>
#include <cmath>

#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/effects/ColourPuffs.h"
#include "games/selfie/gallery/GalleryManager.h"
#include "games/selfie/scene/SceneCharacter.h"
#include "games/selfie/tests/SelfieRig.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "testing/rig/ScreenSizes.h"

namespace Selfie {
namespace {

using testing::Contains;
using Play = SelfieRig;

TEST_F(Play, MakesAFaceTakesASelfieAndKeepsItInTheGallery) {
    rig.Launch("selfie");
    // Before any face is kept, the title offers only to make one.
    rig.RunUntilShown("MakeAFace");
    EXPECT_FALSE(rig.IsShown("ToHub"));
    rig.Screenshot("selfie-title");
    rig.Tap("MakeAFace");
    rig.RunUntilShown("Face0");
    rig.Tap("Face0");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-face");
    // The shutter flashes the screen white, and the flash fades away over the kept photo.
    const engine::Image& flash = rig.Find<engine::Image>("CameraFlash");
    EXPECT_EQ(flash.color.a, 0);
    rig.Tap("Shutter");
    rig.Step(1);
    EXPECT_EQ(rig.Find<engine::Animator>("CameraFlash").CurrentState().name, "Flash");
    EXPECT_GT(flash.color.a, 0.5f);
    rig.Screenshot("selfie-flash");
    rig.RunUntilShown("KeepFace");
    rig.RunFor(1);
    EXPECT_EQ(flash.color.a, 0);
    rig.Tap("KeepFace");
    rig.RunUntilShown("FaceGallery");
    rig.Screenshot("selfie-faces");
    rig.Tap("Back");

    rig.RunUntilShown("Strip");
    rig.RunFor(1);
    rig.Screenshot("selfie-hub");
    rig.Tap("Strip");
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Swipe(rig.ScreenPoint(0.8f, 0.6f), {-400, 0});  // From no frame to the dotted one.
    rig.RunFor(1);
    rig.Drag("StarSticker", rig.ScreenPoint(0.6f, 0.7f));
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.Find("Stickers").transform().ChildCount(), 1);
    rig.Screenshot("selfie-decorated");

    // The tray's graph made a button for each accessory, in the order of their identifiers, with its icon.
    std::vector<std::string> offered;
    for (const auto& button : rig.FindAll("AccessoryTrayButton(Clone)")) {
        const AccessoryButton& made = button->RequireComponent<AccessoryButton>();
        offered.push_back(made.data->name());
        EXPECT_EQ(made.m_images.front()->sprite, made.data->Icon());
    }
    EXPECT_THAT(offered, ::testing::ElementsAre("CrownData", "GlassesData", "MouthGameData"));
    // A crown, and glasses that it may be worn with; its sparkle sits among the face's shared sparkles.
    rig.Tap(AccessoryLook("CrownData"));
    rig.RunUntilShown(AccessoryLook("CrownData", true));
    rig.Tap(AccessoryLook("GlassesData"));
    rig.RunUntilShown(AccessoryLook("GlassesData", true));
    const auto wornIn = [&](const char* spot) {
        engine::SceneObject& held = rig.Find(spot);
        return held.IsActive() && held.transform().ChildCount() == 1 ? held.transform().Child(0).name() : "";
    };
    EXPECT_EQ(wornIn("HatSpot"), "Crown(Clone)");
    EXPECT_EQ(wornIn("EyesSpot"), "Glasses(Clone)");
    EXPECT_EQ(wornIn("Sparkles"), "CrownSparkle");
    // A tap on the crown's jewel shows the next one.
    EXPECT_TRUE(rig.IsShown("gem_blue"));
    rig.Tap("CrownGems");
    rig.RunFor(0.1f);
    EXPECT_TRUE(rig.IsShown("gem_heart"));
    EXPECT_FALSE(rig.IsShown("gem_blue"));
    rig.Screenshot("selfie-accessories");

    // The mouth microgame, worn from the tray, replaces both, sparkle and all: three openings are three points.
    rig.Tap(AccessoryLook("MouthGameData"));
    rig.RunUntilShown(AccessoryLook("MouthGameData", true));
    EXPECT_TRUE(rig.IsShown(AccessoryLook("CrownData")) && rig.IsShown(AccessoryLook("GlassesData")));
    EXPECT_EQ(wornIn("HatSpot") + wornIn("EyesSpot") + wornIn("Sparkles"), "");
    EXPECT_EQ(wornIn("MinigameSpot"), "MouthGame(Clone)");
    rig.RunUntilShown("PlayMicrogame");
    rig.Screenshot("selfie-microgame-start");
    rig.Tap("PlayMicrogame");
    RunUntilPlaying("");
    for (int i = 0; i < 3; ++i) {
        phone.face->mouthOpen = 1;
        rig.RunFor(0.3f);
        phone.face->mouthOpen = 0;
        rig.RunFor(0.3f);
    }
    rig.Screenshot("selfie-microgame");
    EXPECT_EQ(rig.TextOf("LiveScore"), "3");
    rig.RunUntilShown("LastScorePanel", 20);
    EXPECT_EQ(rig.TextOf("LastScore"), "3");
    EXPECT_EQ(rig.TextOf("BestScore"), "3");
    rig.Tap("CloseMicrogame");
    rig.Tap("Shutter");
    rig.RunUntilShown("SaveToGallery");
    rig.Screenshot("selfie-keep");
    rig.Tap("SaveToGallery");
    rig.RunUntilShown("OpenGallery");  // The hub opens on the mode menu after a selfie.
    const std::vector<std::string> kept = FilesUnder(SaveFolder() + "/selfie_photos_binary_720_1280");
    ASSERT_EQ(kept.size(), 2u) << "the selfie and its thumbnail";
    EXPECT_TRUE(kept[1].ends_with("_thumb"));
    EXPECT_EQ(PictureIn(kept[0]).width(), 720);
    EXPECT_EQ(PictureIn(kept[1]).width(), 180);
    EXPECT_GT(PictureIn(FilesUnder(SaveFolder() + "/face_photos_720_1280").at(0)).width(), 0);
    rig.Tap("OpenGallery");
    // The first visit to the page greets and points at a photo; the photo seen big points at its buttons, and
    // taking it cuts the page's hint short.
    rig.RunUntilShown("GalleryWelcome");
    rig.Screenshot("selfie-gallery-welcome");
    rig.RunUntilShown("ChoosePhotoHint", 6);
    rig.Screenshot("selfie-gallery-choose");
    rig.Tap("Photo0");
    rig.RunUntilShown("SavePhotoHand");
    EXPECT_FALSE(rig.IsShown("ChoosePhotoHint"));
    rig.Screenshot("selfie-zoom");
    rig.Tap("SaveToDevice");
    rig.Tap("Delete");
    rig.Tap("ConfirmDelete");
    rig.RunFor(5);
    for (const char* hint : {"GalleryWelcome", "ChoosePhotoHint", "SavePhotoHand", "DeletePhotoHand"})
        EXPECT_FALSE(rig.IsShown(hint)) << hint << ": each plays once a save";
    rig.Screenshot("selfie-gallery");

    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Property_Foo"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfie"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieFrames"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieStickers"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_SaveToGallery"));
    EXPECT_EQ(FilesUnder(rig.galleryFolder()).size(), 1u) << "saved to the device";

    // What was kept lasts: the microgame's best score in the save, and the face in its collection.
    // With a face kept, the title offers its ordinary play button, which leads to the hub.
    rig.Relaunch();
    rig.RunUntilShown("ToHub");
    EXPECT_FALSE(rig.IsShown("MakeAFace"));
    rig.Screenshot("selfie-title-again");
    EXPECT_NE(engine::Files::ReadText(SaveFolder() + "/Save.json").find("Mouth munch"), std::string::npos);
    rig.Tap("ToHub");
    rig.RunUntilShown("Strip");
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("MakeAFaceMode");
    rig.Tap("MakeAFaceMode");
    rig.RunUntilShown("Face0");
    const engine::Image& face = *rig.Find("Face0").GetComponent<GallerySlot>()->m_slotImage;
    EXPECT_NE(face.sprite->name(), "empty_slot");
    EXPECT_GT(face.transform().localScale().x, 1) << "the face grows to fill its cell";
    EXPECT_TRUE(FilesUnder(SaveFolder() + "/selfie_photos_binary_720_1280").empty()) << "deleted with its thumbnail";
}

/// From the launch to a face just taken in the first face slot, waiting to be kept.
void TakeAFace(rig::Rig& rig) {
    rig.Launch("selfie");
    rig.RunUntilShown("MakeAFace");
    rig.Tap("MakeAFace");
    rig.RunUntilShown("Face0");
    rig.Tap("Face0");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Tap("Shutter");
    rig.RunUntilShown("KeepFace");
}

// A second tap on a save button while its scene change is under way keeps nothing twice: one selfie in the gallery,
// one face written.
// A kept video waits in the gallery's video scrapbook: its cell shows its thumbnail, and a tap plays it from where it
// was kept, in the voice chosen for it.
TEST_F(Play, KeepsAVideoThatTheVideoScrapbookPlaysAgainInItsVoice) {
    OpenSelfieMode();
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    KeepTheVideoInAVoice(1);
    OpenTheVideoScrapbookFromAKeptVideo();
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-video-scrapbook");
    EXPECT_FALSE(rig.IsShown("ScrapbookVideo1")) << "one cell for one video";
    EXPECT_EQ(
        rig.Find<engine::FlowGraphOwner>("VideoScrapbook").blackboard().Get<engine::ObjectList>("textures").size(), 1u)
        << "a screen-sized picture for each cell filled";
    const std::vector<std::string> records = FilesUnder(SaveFolder() + "/selfie_video_metadata_720_1280");
    ASSERT_EQ(records.size(), 1u);
    const Quillstep::VideoMetadata kept = *Quillstep::ARSaveUtility::LoadVideoMetadata(records[0]);
    const engine::Ref<engine::Sprite> thumbnail = rig.Find<engine::Image>("ScrapbookVideo0").activeSprite();
    ASSERT_TRUE(thumbnail);
    EXPECT_NE(thumbnail->name(), "empty_slot");
    EXPECT_EQ(thumbnail->texture->width(), PictureIn(kept.m_thumbnailPath).width()) << "the video's own thumbnail";

    rig.Tap("ScrapbookVideo0");
    rig.RunUntilShown("Watch");
    const engine::VideoPlayer& player = *rig.Find("Watch").GetComponent<engine::VideoPlayer>();
    rig.RunUntil([&] { return player.IsPlaying(); });
    rig.Screenshot("selfie-video-scrapbook-playing");
    EXPECT_EQ(player.url(), kept.m_videoPath);
    EXPECT_EQ(rig.Find<engine::AudioSource>("Watch").output.name, "Deep");
    rig.Tap("StopWatching");
    rig.RunUntil([&] { return !rig.IsShown("Watch"); });
    rig.Tap("VideosBack");
    rig.RunUntilShown("GeneralGallery");
}

// The scrapbook stays on the screen while the change back to the gallery swaps the bundles: a finger that lands on a
// cell then, as its videos are let go, chooses nothing and breaks nothing.
TEST_F(Play, AFingerOnTheVideoScrapbookAsItClosesChoosesNothing) {
    OpenSelfieMode();
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    rig.Tap("SaveVideo");
    rig.RunUntilShown("VoiceButton");
    OpenTheVideoScrapbookFromAKeptVideo();
    const engine::Vec2 cell = rig.PositionOf("ScrapbookVideo0");
    rig.Tap("VideosBack");
    // Two fingers in turn, so that one lands on the cell in every frame of the change. Each is called off rather than
    // lifted: a lift would open the video over the cells.
    for (int frame = 0; frame < 600 && !rig.IsShown("GeneralGallery"); ++frame) {
        rig.module().Touch(frame % 2, orvant::TouchAction::Down, cell.x, cell.y);
        rig.module().Touch(1 - frame % 2, orvant::TouchAction::Cancel, cell.x, cell.y);
        rig.Step();
    }
    rig.RunUntilShown("GeneralGallery");
}

TEST_F(Play, ASecondTapOfSaveWritesThePictureOnce) {
    TakeAFace(rig);
    for (int tap = 0; tap < 2; ++tap) rig.Find<engine::Button>("KeepFace").Click();
    EXPECT_EQ(rig.log.Count("Face photo saved to"), 1);
    rig.RunUntilShown("FaceGallery");
    rig.Tap("Back");

    rig.RunUntilShown("Strip");
    OpenSelfieModeFromTheHub();
    rig.Tap("Shutter");
    rig.RunUntilShown("SaveToGallery");
    for (int tap = 0; tap < 2; ++tap) rig.Find<engine::Button>("SaveToGallery").Click();
    rig.RunUntilShown("OpenGallery");
    EXPECT_EQ(FilesUnder(PhotoFolder()).size(), 2u) << "one selfie and its thumbnail";
}

/// Makes a face and comes back to the hub, where the brand's modes wait.
void MakeAFaceAndOpenTheModes(rig::Rig& rig) {
    TakeAFace(rig);
    rig.Tap("KeepFace");
    rig.RunUntilShown("FaceGallery");
    rig.Tap("Back");
    rig.RunUntilShown("Strip");
    rig.RunFor(1);
    rig.Tap("Strip");
}

// Stepping back from the choice of a picture or a place, before any is chosen, leads to the hub's modes again.
TEST_F(Play, StepsBackFromTheChoiceOfAPictureToTheHub) {
    OpenHub();
    rig.RunFor(1);
    rig.Tap("Strip");
    for (const char* mode : {"MakeAMeme", "MakeAScene"}) {
        rig.RunUntilShown(mode);
        rig.Tap(mode);
        rig.RunUntilShown("UsePicture");
        rig.Tap("ChoiceBack");
        rig.RunUntilShown("HubTitle");
        EXPECT_FALSE(rig.IsShown("UsePicture")) << mode;
    }
}

// The selfie's keep screen steps back to the camera, and the camera back to the hub, which opens on the modes.
TEST_F(Play, StepsBackFromTheSelfieToTheCameraAndTheHub) {
    TakeASelfie();
    rig.Tap("KeepBack");
    rig.RunUntilShown("Shutter");
    EXPECT_FALSE(rig.IsShown("SaveToGallery"));
    rig.Tap("SelfieBack");
    rig.RunUntilShown("TakeASelfie");
    EXPECT_TRUE(FilesUnder(PhotoFolder()).empty()) << "nothing was kept";
}

// The face photo's keep screen steps back to its camera, and the camera back to the faces it was asked for from.
TEST_F(Play, StepsBackFromTheFacePhotoToItsCameraAndTheFaces) {
    TakeAFace(rig);
    rig.Screenshot("selfie-face-keep");
    rig.Tap("KeepBack");
    rig.RunUntilShown("Shutter");
    EXPECT_FALSE(rig.IsShown("KeepFace"));
    rig.Tap("FaceBack");
    rig.RunUntilShown("FaceGallery");
    EXPECT_TRUE(FilesUnder(FaceFolder()).empty()) << "nothing was kept";
}

// A meme's or a scene's keep screen steps back to the picture being made, and one more step back leads to the choice
// of a picture or a place: each tap of a way back shows where it leads.
TEST_F(Play, StepsBackFromAPicturesKeepScreenToThePictureAndItsChoice) {
    MakeAFaceAndOpenTheModes(rig);
    for (const char* mode : {"MakeAMeme", "MakeAScene"}) {
        rig.RunUntilShown(mode);
        rig.Tap(mode);
        rig.RunUntilShown("UsePicture");
        rig.Tap("UsePicture");
        rig.RunUntilShown("PictureDone");
        rig.Tap("PictureDone");
        rig.RunUntilShown("SaveToGallery");
        rig.Tap("KeepBack");
        rig.RunFor(0.2f);
        EXPECT_TRUE(rig.IsShown("PictureDone")) << mode;
        EXPECT_FALSE(rig.IsShown("SaveToGallery")) << mode;
        rig.Tap("PictureBack");
        rig.RunFor(0.2f);
        EXPECT_TRUE(rig.IsShown("UsePicture")) << mode << ": the first step back from the picture leads to the choice";
        rig.Tap("ChoiceBack");
    }
    EXPECT_TRUE(FilesUnder(PhotoFolder()).empty()) << "nothing was kept";
}

TEST_F(Play, PutsTheFaceInAMemeAndMakesAScene) {
    MakeAFaceAndOpenTheModes(rig);
    rig.RunUntilShown("MakeAMeme");
    rig.Screenshot("selfie-modes");
    rig.Tap("MakeAMeme");
    rig.RunUntilShown("UsePicture");
    EXPECT_FALSE(rig.IsShown("Shutter")) << "the selfie's tools make way";
    EXPECT_EQ(rig.TextOf("PicturePrompt"), "Pick a picture!");
    const auto shownOption = [&] {
        const engine::Transform& options = rig.Find("Options").transform();
        std::string shown;
        for (int i = 0; i < options.ChildCount(); ++i)
            if (options.Child(i).object().activeSelf()) shown += options.Child(i).name();
        return shown;
    };
    EXPECT_EQ(shownOption(), "MemeCat(Clone)");
    EXPECT_TRUE(rig.IsShown("NextPicture"));
    EXPECT_FALSE(rig.IsShown("PrevPicture"));
    rig.Tap("NextPicture");
    EXPECT_EQ(shownOption(), "MemeDog(Clone)");
    EXPECT_TRUE(rig.IsShown("PrevPicture"));
    EXPECT_FALSE(rig.IsShown("NextPicture"));
    rig.Screenshot("selfie-meme-choice");

    // The dog is chosen, then given up for the cat, which comes back fresh.
    rig.Tap("UsePicture");
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.IsShown("UsePicture"));
    EXPECT_TRUE(rig.IsShown("Caption"));
    EXPECT_EQ(rig.TextOf("Caption"), "Woof!");
    rig.Tap("PictureBack");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("UsePicture"));
    EXPECT_EQ(rig.Find("ChosenPicture").transform().ChildCount(), 1) << "only the pointer; the dog is gone";
    EXPECT_EQ(shownOption(), "MemeDog(Clone)") << "the choice shows the option chosen before";
    rig.Tap("PrevPicture");
    rig.Tap("UsePicture");
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf("Caption"), "Cat me!");

    // A tap on the face spot shows the face just made; a second shows the placeholder again.
    EXPECT_TRUE(rig.IsShown("Placeholder"));
    rig.Tap("Zone");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("PlayerFace"));
    EXPECT_FALSE(rig.IsShown("Placeholder"));
    rig.Tap("Zone");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("Placeholder"));
    rig.Tap("Zone");
    rig.RunFor(0.2f);
    // A drag moves the face only a little within its spot, and is no tap.
    rig.Drag("Zone", rig.ScreenPoint(0.9f, 0.5f));
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("PlayerFace")) << "the drag showed no other face";
    const engine::Vec2 moved = rig.Find("PlayerFace").rect().anchoredPosition();
    const float scale = rig.Find("PlayerFace").transform().localScale().x;
    EXPECT_GT(moved.x, 0);
    EXPECT_NEAR(std::hypot(moved.x, moved.y), 20 / scale, 1e-3f) << "as far as the limit allows, over the face's scale";
    const engine::ParticleSystem& hint = rig.Find<engine::ParticleSystem>("FaceHint");
    rig.RunFor(14);
    EXPECT_FALSE(hint.IsPlaying());
    rig.RunFor(1.5f);
    EXPECT_TRUE(hint.IsPlaying()) << "a spot left alone for 15 s sparkles";
    rig.Screenshot("selfie-meme");
    rig.Tap("PictureDone");
    rig.RunUntilShown("SaveToGallery");
    rig.Screenshot("selfie-meme-keep");
    rig.Tap("SaveToGallery");
    rig.RunUntilShown("MakeAScene");
    EXPECT_EQ(FilesUnder(SaveFolder() + "/selfie_photos_binary_720_1280").size(), 2u) << "the meme and its thumbnail";

    // The scene mode's one place fills the screen's height and is dragged sideways only to its edge.
    rig.Tap("MakeAScene");
    rig.RunUntilShown("UsePicture");
    EXPECT_EQ(rig.TextOf("PicturePrompt"), "Pick a place!");
    EXPECT_FALSE(rig.IsShown("NextPicture") || rig.IsShown("PrevPicture")) << "one place: no arrows";
    rig.Tap("UsePicture");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("Sun"));
    // A puff of colour comes with the place, and one with each tap above the trays, a second apart at most. Each
    // splashes over the place's middle in one of its colours, and goes after two seconds.
    const auto puffs = [&] { return rig.FindAll("ColourPuff(Clone)").size(); };
    EXPECT_EQ(puffs(), 1u);
    rig.RunFor(1);
    rig.Tap(rig.ScreenPoint(0.5f, 0.45f));
    rig.RunFor(0.1f);
    EXPECT_EQ(puffs(), 2u);
    rig.Tap(rig.ScreenPoint(0.3f, 0.6f));
    rig.RunFor(0.1f);
    EXPECT_EQ(puffs(), 2u) << "too soon after the last";
    const engine::Vec3 middle = rig.Find("ColourPuffs").transform().position();
    for (const engine::Ref<engine::SceneObject>& puff : rig.FindAll("ColourPuff(Clone)")) {
        const NivraColorPuffs_VFX& colours = puff->RequireComponent<NivraColorPuffs_VFX>();
        const engine::Vec3 at = colours.m_particleSystem->transform().position();
        EXPECT_NEAR(at.x, middle.x, 1e-3f);
        EXPECT_NEAR(at.y, middle.y, 1e-3f);
        EXPECT_EQ(colours.m_Colors.size(), 5u);
        EXPECT_THAT(colours.m_Colors, Contains(colours.m_particleSystem->startColor));
        EXPECT_EQ(colours.m_subparticleSystem->startColor, colours.m_particleSystem->startColor);
    }
    rig.Screenshot("selfie-scene-puffs");
    rig.RunFor(2);
    EXPECT_EQ(puffs(), 0u);
    rig.Drag(rig.ScreenPoint(0.7f, 0.5f), rig.ScreenPoint(0.05f, 0.5f));
    rig.RunFor(0.2f);
    const engine::Vec2 place = rig.Find("Backdrop").rect().anchoredPosition();
    EXPECT_FLOAT_EQ(place.x, -360) << "half the place's width beyond half the screen's";
    EXPECT_FLOAT_EQ(place.y, 0);

    // The characters' tray is open under its tab. A character pulled out onto the place points a finger at its face
    // spot, whose tap shows the face just made.
    EXPECT_TRUE(rig.IsShown("CharactersTray"));
    EXPECT_FALSE(rig.IsShown("StickersTray"));
    const engine::Transform& characters = rig.Find("CharactersTrayButtons").transform();
    ASSERT_EQ(characters.ChildCount(), 2) << "the fairy and the robot";
    rig.Drag(characters.Child(0), rig.ScreenPoint(0.3f, 0.55f));
    rig.RunFor(0.3f);
    const engine::Transform& placed = rig.Find("SceneStickers").transform();
    ASSERT_EQ(placed.ChildCount(), 1);
    EXPECT_TRUE(rig.IsShown("DrawnFace"));
    rig.RunUntilShown("SceneFinger");  // After the mode's earlier tutorials.
    rig.Screenshot("selfie-scene-character");
    rig.Tap("DrawnFace");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("PlayerFace"));
    EXPECT_FALSE(rig.IsShown("DrawnFace"));
    // A finger on the character's body moves the character, not the place, and fetches it back from the screen's
    // edge. The place moves only sideways, so the camera's picture behind it never shows.
    const auto onScreen = [&] {
        return engine::Vec2(
            rig.Find<engine::Camera>("PhotoCamera").WorldToScreenPoint(placed.Child(0).position()).xy());
    };
    // Taken by its legs, it stays under the finger where it was taken, and never jumps to put its feet there.
    const engine::Vec2 byItsLegs{-40, 60};
    for (const engine::Vec2 to : {engine::Vec2{0.99f, 0.5f}, engine::Vec2{0.5f, 0.5f}}) {
        rig.Drag(onScreen() + byItsLegs, rig.ScreenPoint(to.x, to.y));
        rig.RunFor(0.3f);
        const engine::Vec2 held = rig.ScreenPoint(to.x, to.y) - byItsLegs;
        EXPECT_NEAR(onScreen().x, held.x, 2) << "the character is where the finger let it go";
        EXPECT_NEAR(onScreen().y, held.y, 2);
        EXPECT_EQ(rig.Find("Backdrop").rect().anchoredPosition(), place) << "and the place stays";
    }
    ASSERT_EQ(placed.ChildCount(), 1);
    rig.Drag(rig.ScreenPoint(0.8f, 0.8f), rig.ScreenPoint(0.8f, 0.4f));
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.Find("Backdrop").rect().anchoredPosition().y, 0) << "never up or down";
    // The stickers' tab shows the other tray; a heart goes beside the character.
    rig.Tap("FeaturesToggle");
    rig.RunFor(0.1f);
    EXPECT_TRUE(rig.IsShown("StickersTray"));
    EXPECT_FALSE(rig.IsShown("CharactersTray"));
    const engine::Transform& stickers = rig.Find("StickersTrayButtons").transform();
    ASSERT_EQ(stickers.ChildCount(), 2) << "the star and the heart";
    rig.Drag(stickers.Child(1), rig.ScreenPoint(0.7f, 0.65f));
    rig.RunFor(0.3f);
    EXPECT_EQ(placed.ChildCount(), 2);
    rig.Screenshot("selfie-scene");
    rig.Tap("PictureDone");
    rig.RunUntilShown("SaveToGallery");
    rig.Tap("SaveToGallery");
    rig.RunUntilShown("MakeAScene");
    EXPECT_EQ(FilesUnder(SaveFolder() + "/selfie_photos_binary_720_1280").size(), 4u) << "and the scene";
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooMeme"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooScene"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSceneMakeASceneCharacter"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSceneStickers"));
}

// The characters and stickers placed belong to the picture being made: a place chosen afresh, after a step back to the
// choice or after the last scene was kept, stands empty, and the next character pulled out onto it stands there.
TEST_F(Play, AFreshPlaceStandsEmptyUntilACharacterIsPulledOutOntoIt) {
    const std::pair<const char*, void (*)(rig::Rig&)> waysToAFreshPlace[] = {
        {"a step back to the choice", [](rig::Rig& rig) { rig.Tap("PictureBack"); }},
        {"the scene kept and another begun",
         [](rig::Rig& rig) {
             rig.Tap("PictureDone");
             rig.RunUntilShown("SaveToGallery");
             rig.Tap("SaveToGallery");
             rig.RunUntilShown("MakeAScene");
             rig.Tap("MakeAScene");
         }},
    };
    OpenHub();
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("MakeAScene");
    rig.Tap("MakeAScene");
    const auto placed = [&] { return rig.Find("SceneStickers").transform().ChildCount(); };
    const auto choosePlace = [&] {
        rig.RunUntilShown("UsePicture");
        rig.Tap("UsePicture");
        rig.RunUntilShown("CharactersTray");
    };
    const auto pullACharacterOut = [&] {
        rig.Drag(rig.Find("CharactersTrayButtons").transform().Child(0), rig.ScreenPoint(0.4f, 0.5f));
        rig.RunFor(0.3f);
    };
    choosePlace();
    pullACharacterOut();
    ASSERT_EQ(placed(), 1);
    for (const auto& [way, toAFreshPlace] : waysToAFreshPlace) {
        toAFreshPlace(rig);
        choosePlace();
        EXPECT_EQ(placed(), 0) << "after " << way << ", a character of the last place stands in the new one";
        EXPECT_FALSE(rig.IsShown("DrawnFace")) << way;
        pullACharacterOut();
        EXPECT_EQ(placed(), 1) << way;
        EXPECT_TRUE(rig.IsShown("DrawnFace")) << "the character pulled out after " << way << " shows";
    }
}

// The scene mode's third tab opens the tray of decorations that its graph made from their identifiers and icons; one
// pulled out onto the place goes into the place's sky spot, and the next one takes its place there.
TEST_F(Play, ADecorationPulledOutOfItsTrayFillsThePlacesSkySpot) {
    OpenHub();
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("MakeAScene");
    rig.Tap("MakeAScene");
    rig.RunUntilShown("UsePicture");
    rig.Tap("UsePicture");
    rig.RunUntilShown("CharactersTray");
    rig.Tap("DecorationsToggle");
    rig.RunUntilShown("DecorationsTray");
    EXPECT_FALSE(rig.IsShown("CharactersTray"));
    const engine::Transform& decorations = rig.Find("DecorationsTrayButtons").transform();
    ASSERT_EQ(decorations.ChildCount(), 3) << "the rainbow, the balloons and the kite";
    EXPECT_EQ(decorations.Child(0).object().RequireComponent<engine::Image>().sprite->name(), "DecorationRainbowIcon");

    const engine::Transform& sky = rig.Find("SkyDecoration").transform();
    const auto inTheSky = [&] {
        return sky.ChildCount() == 1 ? sky.Child(0).name() : std::to_string(sky.ChildCount());
    };
    rig.Drag(decorations.Child(0), rig.ScreenPoint(0.5f, 0.6f));
    rig.RunFor(0.3f);
    EXPECT_EQ(inTheSky(), "DecorationRainbow(Clone)");
    rig.Screenshot("selfie-scene-decoration");
    rig.Drag(decorations.Child(1), rig.ScreenPoint(0.5f, 0.6f));
    rig.RunFor(0.3f);
    EXPECT_EQ(inTheSky(), "DecorationBalloons(Clone)") << "the rainbow made way";
    EXPECT_EQ(rig.FindAll("DecorationRainbow(Clone)").size(), 0u);
    // A tap that leaves no tray puts nothing there.
    rig.Tap(decorations.Child(2));
    rig.RunFor(0.3f);
    EXPECT_EQ(inTheSky(), "DecorationBalloons(Clone)");

    rig.Tap("PictureDone");
    rig.RunUntilShown("SaveToGallery");
    rig.Screenshot("selfie-scene-decoration-keep");
}

// A character's face photo moves only within its spot, and a spot left alone sparkles until it is touched.
TEST_F(Play, ACharactersFaceStaysWithinItsSpotAndAnIdleSpotSparkles) {
    MakeAFaceAndOpenTheModes(rig);
    rig.RunUntilShown("MakeAScene");
    rig.Tap("MakeAScene");
    rig.RunUntilShown("UsePicture");
    rig.Tap("UsePicture");
    rig.RunUntilShown("CharactersTray");
    rig.Drag(rig.Find("CharactersTrayButtons").transform().Child(1), rig.ScreenPoint(0.5f, 0.5f));
    rig.RunFor(0.3f);
    rig.Tap("DrawnFace");
    rig.RunFor(0.2f);
    ASSERT_TRUE(rig.IsShown("PlayerFace"));
    const SceneCharacter& character = rig.Find<SceneCharacter>("FaceSpot");
    EXPECT_EQ(character.facePhotoIndex(), 0);
    const engine::Vec3 centre = rig.Find("FaceMask").transform().position();
    rig.Drag("PlayerFace", rig.ScreenPoint(0.95f, 0.9f));
    rig.RunFor(0.2f);
    const engine::Vec3 moved = rig.Find("PlayerFace").transform().position() - centre;
    EXPECT_GT(moved.x, 0);
    EXPECT_GT(moved.y, 0);
    EXPECT_NEAR(std::hypot(moved.x, moved.y), character.m_dragLimitRadius / character.faceScale(), 1e-3f);
    EXPECT_EQ(character.facePhotoIndex(), 0) << "a drag is no tap";
    rig.Screenshot("selfie-scene-face-dragged");

    const engine::ParticleSystem& hint = rig.Find<engine::ParticleSystem>("CharacterHint");
    rig.RunFor(14);
    EXPECT_FALSE(hint.IsPlaying());
    rig.RunFor(1.5f);
    EXPECT_TRUE(hint.IsPlaying()) << "15 s without a touch";
    rig.Tap(rig.ScreenPoint(0.9f, 0.6f));
    EXPECT_FALSE(hint.IsPlaying()) << "any touch stops it";
    rig.Tap("FaceSpot");
    rig.RunFor(0.2f);
    EXPECT_TRUE(rig.IsShown("DrawnFace")) << "one face saved: the next tap shows the drawn face again";
}

// The tray's buddy button brings out each of the brand's buddies in turn, and then none; a tap on a buddy jumps it to
// its next pose, and a finger dragged up from it grows it, until the next buddy puts the popup back as it was.
TEST_F(Play, TheSelfieBuddyPopsUpChangesItsPoseAndGrowsUnderTheFinger) {
    OpenSelfieMode();
    const engine::Transform& popup = rig.Find("SelfieBuddy").transform();
    const auto& camera = rig.Find<engine::Camera>("PhotoCamera");
    const auto onTheBuddy = [&](engine::Vec2 screen) {
        const auto hits = engine::Physics2D::OverlapPoint(camera.ScreenToWorldPoint({screen.x, screen.y, 100}).xy());
        return std::ranges::any_of(hits, [&](const auto& hit) { return hit && &hit->object() == &popup.object(); });
    };
    const auto pose = [&](const std::string& buddy) {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            if (rig.IsShown(buddy + "Pose" + std::to_string(i))) shown += buddy + "Pose" + std::to_string(i);
        return shown;
    };
    EXPECT_FALSE(rig.IsShown("BuddyMonkey(Clone)"));
    rig.RunUntilShown("BuddyButtonHint");  // On the first visit.
    rig.Screenshot("selfie-buddy-button-hint");
    rig.Tap("BuddyButton");
    rig.RunUntilShown("BuddyMonkey(Clone)");
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieCharacterSelection"));
    rig.RunFor(1);
    EXPECT_EQ(pose("BuddyMonkey"), "BuddyMonkeyPose0");
    // A microgame's card over the buddy keeps its taps while it shows.
    rig.Tap("SongWearMicrogame");
    rig.RunUntilShown("SongMicrogameCard");
    // Inside the card's right edge, at the buddy's height.
    const engine::Vec2 onTheCard{rig.Find<engine::RectTransform>("SongMicrogameCard").WorldCorners()[2].x - 20,
                                 rig.PositionOf("BuddyMonkey(Clone)").y};
    ASSERT_TRUE(onTheBuddy(onTheCard));
    rig.Tap(onTheCard);
    rig.RunFor(0.2f);
    EXPECT_EQ(pose("BuddyMonkey"), "BuddyMonkeyPose0") << "a tap on the card";
    rig.Tap("SongCloseMicrogame");
    rig.RunUntilHidden("SongMicrogameCard");
    rig.Tap("BuddyMonkey(Clone)");
    rig.RunFor(0.2f);
    EXPECT_EQ(pose("BuddyMonkey"), "BuddyMonkeyPose1");
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieCharacterPose"));
    rig.Screenshot("selfie-buddy");

    const engine::Vec2 from = rig.PositionOf("BuddyMonkey(Clone)");
    rig.Drag(from, from + engine::Vec2{0, 200}, 1);
    rig.RunFor(0.2f);
    EXPECT_GT(popup.localScale().x, 1.5f) << "two hundred pixels up";
    EXPECT_EQ(pose("BuddyMonkey"), "BuddyMonkeyPose1") << "a drag is no tap";
    rig.Screenshot("selfie-buddy-grown");

    // Dragged up further, it lies under the filter button, whose tap is no tap on the buddy.
    const engine::Vec2 filters = rig.PositionOf("FilterButton");
    rig.Drag(rig.PositionOf("BuddyMonkey(Clone)"), filters, 1);
    rig.RunFor(0.2f);
    ASSERT_TRUE(onTheBuddy(filters));
    const auto poses = std::ranges::count(rig.host.events, std::string("PixQuirk_Mode_FooSelfieCharacterPose"));
    rig.Tap("FilterButton");
    rig.RunFor(0.2f);
    EXPECT_EQ(pose("BuddyMonkey"), "BuddyMonkeyPose1") << "the button keeps its tap";
    EXPECT_EQ(std::ranges::count(rig.host.events, std::string("PixQuirk_Mode_FooSelfieCharacterPose")), poses);

    rig.Tap("BuddyButton");
    rig.RunUntilShown("BuddyCat(Clone)");
    EXPECT_FALSE(rig.IsShown("BuddyMonkey(Clone)"));
    EXPECT_EQ(popup.localScale().x, 1) << "back to its size";
    rig.Tap("BuddyButton");
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.IsShown("BuddyCat(Clone)"));
    rig.Tap("BuddyButton");
    rig.RunUntilShown("BuddyMonkey(Clone)");
    EXPECT_EQ(popup.ChildCount(), 2) << "each buddy is made once";

    // The first buddy brought out asked for the hints on its poses and its size, which follow the visit's others.
    rig.RunUntilShown("BuddyPoseHint", 20);
    rig.Screenshot("selfie-buddy-pose-hint");
    rig.RunUntilShown("BuddyZoomHint", 10);
    EXPECT_FALSE(rig.IsShown("BuddyPoseHint"));

    // The photo holds the buddy; on the keep screen nothing of the live picture shows beside it.
    rig.RunUntilHidden("BuddyZoomHint", 10);
    rig.Tap("Shutter");
    rig.RunUntilShown("KeepHud");
    const auto photo = rig.Find<engine::RectTransform>("Preview").WorldCorners();
    rig.Screenshot("selfie-keep-buddy");
    const engine::Bitmap screen = rig.Pixels();
    const engine::Color32 shade = screen.GetPixel(2, static_cast<int>(photo[0].y));
    int seen = 0;
    for (int y = static_cast<int>(photo[0].y); y < static_cast<int>(photo[2].y); y += 4)
        for (int x = 2; x < screen.width() - 2; x += 4)
            if ((x < photo[0].x - 2 || x > photo[2].x + 2) && screen.GetPixel(x, y) != shade) ++seen;
    EXPECT_EQ(seen, 0) << "pixels of the live picture beside the photo";
}

// The hub's mode panel closes without a choice, back to the brands.
TEST_F(Play, TheModePanelClosesWithoutAChoice) {
    AddFace();
    OpenHub();
    rig.RunFor(1);
    rig.Tap("Strip");
    rig.RunUntilShown("CloseModes");
    rig.Tap("CloseModes");
    rig.RunUntilShown("Strip");
    EXPECT_FALSE(rig.IsShown("ModeMenu"));
    EXPECT_TRUE(rig.IsShown("ToGallery"));
}

// A tap on the star, which is pulled up onto the picture, shows a hand doing it, and places nothing.
TEST_F(Play, ATapOnTheStarShowsHowItIsPulledUp) {
    OpenSelfieMode();
    EXPECT_FALSE(rig.IsShown("StickerHintHand"));
    rig.Tap("StarSticker");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("StickerHintHand"));
    EXPECT_GT(rig.Find("StickerHintHand").transform().localPosition().y, -60) << "on its way up";
    EXPECT_EQ(rig.Find("Stickers").transform().ChildCount(), 0);
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("StickerHintHand"));
}

// A kept photo, narrower than its square cell, stands on the cell's card, as the empty cells beside it show theirs,
// rather than alone on the page above the cards.
TEST_F(Play, AGalleryPhotoStandsOnItsCellsCard) {
    AddPhotos(1);
    OpenGallery();
    rig.RunFor(0.5f);
    const auto besideThePhoto = [&](const char* cell) {
        const engine::Rect area = rig::InkedArea(rig.Find(cell));
        return rig.PixelAt(engine::Vec2{area.x + 0.1f * area.width, area.y + 0.5f * area.height});
    };
    rig.Screenshot("selfie-gallery-one-photo");
    EXPECT_EQ(besideThePhoto("Photo0"), besideThePhoto("Photo1")) << "no card beside the photo";
}

// The first visit's word on choosing a photo pulses, and as it grows it stays clear of the way back, the way to the
// videos and the photos.
TEST_F(Play, TheGallerysWordOnChoosingAPhotoStaysClearOfItsButtons) {
    AddPhotos(1);
    OpenGallery();
    rig.RunUntilShown("ChoosePhotoHint", 6);
    constexpr float kStep = 0.05f, kPulse = 0.8f;
    for (float seen = 0; seen < kPulse; seen += kStep) {
        const engine::Rect word = rig::InkedArea(rig.Find("ChoosePhotoText"));
        for (const char* other : {"Back", "ToVideos", "GeneralGallerySlots"})
            EXPECT_FALSE(word.Overlaps(rig::InkedArea(rig.Find(other))))
                << "the word touches " << other << " at " << seen << " s";
        if (HasFailure()) break;
        rig.RunFor(kStep);
    }
}

// A photo taken on a screen of another shape keeps its shape in its cell and seen big, and saving it to the phone
// says so.
TEST_F(Play, AGalleryPhotoKeepsItsShapeAndSavingItSaysSo) {
    std::filesystem::create_directories(PhotoFolder());
    const std::vector<std::uint8_t> jpeg = engine::Bitmap(96, 128, {200, 120, 80, 255}).EncodeJpeg(50);
    engine::Files::WriteBytes(PhotoFolder() + "/photo100", jpeg);
    engine::Files::WriteBytes(PhotoFolder() + "/photo100_thumb", jpeg);
    OpenGallery();
    rig.RunFor(0.5f);
    // The width over the height of what the screen shows in the photo's colour, within the object's rectangle.
    const auto shape = [&](const char* name) {
        const engine::Bitmap screen = engine::Graphics::ReadScreen();
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        int left = screen.width(), right = -1, bottom = screen.height(), top = -1;
        for (int y = int(area.y); y < int(area.yMax()); ++y) {
            for (int x = int(area.x); x < int(area.xMax()); ++x) {
                const engine::Color32 p = screen.GetPixel(x, y);
                if (std::abs(p.r - 200) + std::abs(p.g - 120) + std::abs(p.b - 80) > 40) continue;
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
        return right < left ? 0.f : float(right - left + 1) / float(top - bottom + 1);
    };
    rig.Screenshot("selfie-gallery-wide-photo");
    EXPECT_NEAR(shape("Photo0"), 0.75f, 0.03f) << "in its square cell";
    rig.Tap("Photo0");
    rig.RunUntilShown("SaveToDevice");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-zoom-wide-photo");
    EXPECT_NEAR(shape("ZoomedImage"), 0.75f, 0.03f) << "seen big";
    rig.Tap("SaveToDevice");
    rig.RunFor(0.3f);
    EXPECT_TRUE(rig.IsShown("SavedToPhoneNote"));
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("SavedToPhoneNote"));
}

// Saving a selfie just taken to the phone says so over the photo, as its button goes.
TEST_F(Play, SavingASelfieToThePhoneSaysSo) {
    TakeASelfie();
    rig.RunFor(0.5f);
    const engine::Bitmap before = engine::Graphics::ReadScreen();
    rig.Tap("SaveToPhone");
    rig.RunFor(0.3f);
    ASSERT_TRUE(rig.IsShown("KeptOnPhoneNote"));
    // The photo is a still, so whatever changed where the note lies is the note.
    const engine::Bitmap after = engine::Graphics::ReadScreen();
    const engine::Rect note = rig::InkedArea(rig.Find("KeptOnPhoneNote"));
    int changed = 0, all = 0;
    for (int y = int(note.y); y < int(note.yMax()); y += 2) {
        for (int x = int(note.x); x < int(note.xMax()); x += 2, ++all)
            if (before.GetPixel(x, y) != after.GetPixel(x, y)) ++changed;
    }
    EXPECT_GT(float(changed), 0.9f * float(all)) << "the note is hidden behind the photo";
    EXPECT_FALSE(rig.IsShown("SaveToPhone"));
    EXPECT_EQ(FilesUnder(rig.galleryFolder()).size(), 1u);
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("KeptOnPhoneNote"));
}

}  // namespace
}  // namespace Selfie
