#include "games/selfie/gallery/GalleryManager.h"
#include "games/selfie/tests/SelfieRig.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

using testing::Contains;
using Play = SelfieRig;

TEST_F(Play, MakesAFaceTakesASelfieAndKeepsItInTheGallery) {
    rig.Launch("selfie");
    rig.RunUntilShown("MakeAFace");
    rig.Screenshot("selfie-title");
    rig.Tap("MakeAFace");
    rig.RunUntilShown("Face0");
    rig.Tap("Face0");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-face");
    rig.Tap("Shutter");
    rig.RunUntilShown("KeepFace");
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

    // A crown, and glasses that it may be worn with; its sparkle sits among the face's shared sparkles.
    rig.Tap("WearCrown");
    rig.RunUntilShown("TakeOffCrown");
    rig.Tap("WearGlasses");
    rig.RunUntilShown("TakeOffGlasses");
    const auto wornIn = [&](const char* spot) {
        engine::SceneObject& held = rig.Find(spot);
        return held.IsActive() && held.transform().ChildCount() == 1 ? held.transform().Child(0).name() : "";
    };
    EXPECT_EQ(wornIn("HatSpot"), "Crown(Clone)");
    EXPECT_EQ(wornIn("EyesSpot"), "Glasses(Clone)");
    EXPECT_EQ(wornIn("Sparkles"), "CrownSparkle");
    rig.Screenshot("selfie-accessories");

    // The mouth microgame, worn from the tray, replaces both, sparkle and all: three openings are three points.
    rig.Tap("WearMicrogame");
    rig.RunUntilShown("TakeOffMicrogame");
    EXPECT_TRUE(rig.IsShown("WearCrown") && rig.IsShown("WearGlasses"));
    EXPECT_EQ(wornIn("HatSpot") + wornIn("EyesSpot") + wornIn("Sparkles"), "");
    EXPECT_EQ(wornIn("MinigameSpot"), "MouthGame(Clone)");
    rig.RunUntilShown("PlayMicrogame");
    rig.Screenshot("selfie-microgame-start");
    rig.Tap("PlayMicrogame");
    rig.RunUntilShown("Timer");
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
    rig.RunUntilShown("Photo0");
    rig.Tap("Photo0");
    rig.RunUntilShown("ZoomedImage");
    rig.Screenshot("selfie-zoom");
    rig.Tap("SaveToDevice");
    rig.Tap("Delete");
    rig.Tap("ConfirmDelete");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-gallery");

    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Property_Foo"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfie"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieFrames"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_FooSelfieStickers"));
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_SaveToGallery"));
    EXPECT_EQ(FilesUnder(rig.galleryFolder()).size(), 1u) << "saved to the device";

    // What was kept lasts: the microgame's best score in the save, and the face in its collection.
    rig.Relaunch();
    rig.RunUntilShown("MakeAFace");
    EXPECT_NE(engine::Files::ReadText(SaveFolder() + "/Save.json").find("Mouth munch"), std::string::npos);
    rig.Tap("MakeAFace");
    rig.RunUntilShown("Face0");
    const engine::Image& face = *rig.Find("Face0").GetComponent<GallerySlot>()->m_slotImage;
    EXPECT_NE(face.sprite->name(), "empty_slot");
    EXPECT_GT(face.transform().localScale().x, 1) << "the face grows to fill its cell";
    EXPECT_TRUE(FilesUnder(SaveFolder() + "/selfie_photos_binary_720_1280").empty()) << "deleted with its thumbnail";
}

}  // namespace
}  // namespace Selfie
