/*
 * Plays the colouring game from page to gallery through a Book, sending in taps and drags and
 * reading back page pixels, stored settings and saved files. Each test makes its own Book and
 * moves time on by hand, waiting for a scene to appear or a curtain to hide before it relies on
 * them. Positions on the page are fractions of its width and height with y growing upwards, so the
 * grass is at 0.1 and the sun at 0.8. Steps within a test build on each other: the gallery checks
 * need the fill made earlier.
 */
#include "games/colouring/app/MainManager.h"
#include "games/colouring/tests/Book.h"

namespace VelmoraColoring {
namespace {

using engine::Color32;
using testing::Contains;

TEST(Colouring, FillsARegionToItsEdgesDrawsAStrokeAndSavesItToTheGallery) {
    Book book;
    book.OpenPage("Page_abc2");
    EXPECT_THAT(book.rig.host.events, Contains("HueBurst_Property_abc1"));

    // Colour3 paints kGreen. It is chosen once, and the stroke further down expects the same
    // colour after the brush style and size have changed.
    book.ChooseColour("Colour3");
    book.rig.Tap(book.OnPage(0.58f, 0.58f));  // The wall of the house.
    EXPECT_TRUE(book.PaintedExactlyOver(0.58f, 0.58f, kGreen));
    EXPECT_EQ(book.rig.PixelAt(book.OnPage(0.58f, 0.58f)), kGreen);
    book.rig.Screenshot("colouring-filled");

    // A finger that rests, then crosses the sky in two frames, leaves a line without gaps.
    book.ChooseStyle("BrushTab", "Round");
    book.rig.Tap("ToolButton");
    book.rig.RunFor(0.6f);
    book.rig.Screenshot("colouring-brushes");
    book.rig.Tap("Large");
    book.rig.Tap("CloseTools");
    book.rig.RunUntilHidden("BrushUI");
    book.rig.Press(book.OnPage(0.05f, 0.75f));
    book.rig.RunFor(0.3f);
    book.rig.MoveTo(book.OnPage(0.2f, 0.75f), 1 / 30.f);
    book.rig.Release();
    book.rig.RunFor(0.5f);
    for (float fx = 0.05f; fx <= 0.2f; fx += 0.002f) {
        EXPECT_EQ(book.PageAt(fx, 0.75f), kGreen) << "at " << fx;
    }
    // Dividing by the page height turns pixels into a fraction. Paint 40 pixels above the stroke's
    // centre line and none at 60 puts the large brush's radius between the two.
    EXPECT_EQ(book.PageAt(0.05f, 0.75f + 40.f / content::colouring::kPageHeight), kGreen) << "a large brush";
    EXPECT_NE(book.PageAt(0.05f, 0.75f + 60.f / content::colouring::kPageHeight), kGreen) << "as thick as the brush";
    book.rig.Screenshot("colouring-stroke");
    // Taken while the painting screen still exists. This reference does not keep the texture
    // alive: it tests false once the texture is gone, which is checked after the gallery opens.
    const engine::Ref<engine::Texture> layer = book.canvas().backRenderer->sprite->texture;

    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    book.rig.RunFor(0.5f);
    book.rig.Screenshot("colouring-gallery");

    // Entries are separated by commas and the fields of an entry by '#': the finished picture, the
    // working image, then the page's key.
    const std::vector<std::string> entries =
        engine::Strings::Split(engine::StoredSettings::GetString("SavedGalleryItems"), ',');
    ASSERT_EQ(entries.size(), 1u);
    const std::vector<std::string> names = engine::Strings::Split(entries[0], '#');
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[2], "abc2");
    const std::string gallery = book.rig.dataFolder() + "/Gallery/";
    const engine::Bitmap picture = engine::Bitmap::Decode(engine::Files::ReadBytes(gallery + names[0]));
    EXPECT_EQ(picture.width(), 870);
    EXPECT_EQ(picture.height(), 540);
    EXPECT_THAT(std::vector(picture.pixels().begin(), picture.pixels().end()), Contains(kGreen));
    // The working image was written before it moved into the gallery: it holds this visit's painting.
    const engine::Bitmap working = engine::Bitmap::Decode(engine::Files::ReadBytes(gallery + names[1]));
    EXPECT_EQ(working.GetPixel(static_cast<int>(0.58f * working.width()), static_cast<int>(0.58f * working.height())),
              kGreen);
    // The working image must leave the Saves folder when the painting is finished, not be copied.
    EXPECT_FALSE(engine::Files::Exists(book.rig.dataFolder() + "/Saves/abc2.jpg"));
    EXPECT_EQ(book.rig.Find<engine::Image>("Slot1").sprite->texture->width(), 870);
    EXPECT_FALSE(layer) << "the painting's layers went with its screen";
    const engine::Ref<engine::Texture> slotPicture = book.rig.Find<engine::Image>("Slot1").sprite->texture;

    // Edited from the gallery, the painting opens as it was saved, and saves over its own entry.
    book.rig.Tap("Slot1");
    book.rig.Tap("EditButton");
    book.rig.RunUntilScene("Painting");
    book.rig.RunUntilHidden("Curtain");
    EXPECT_EQ(book.PageAt(0.58f, 0.58f), kGreen);
    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    // Comparing the whole setting with the one earlier entry shows both that no second entry was
    // added and that the file names stayed the same.
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), entries[0]);
    book.rig.RunFor(0.5f);
    EXPECT_TRUE(book.rig.Find<engine::Image>("Slot1").sprite->texture);
    EXPECT_FALSE(slotPicture) << "the pictures that the gallery showed before are freed once it shows them again";
}

TEST(Colouring, APrefilledPageStartsFromItsPictureAndSavesAsANewPainting) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    MainManager::Instance()->SetSelectedPrefilledColoringPage("qrtnx_abc2");
    book.rig.RunUntilScene("Painting");
    book.rig.RunUntilHidden("Curtain");
    EXPECT_EQ(book.PageAt(0.58f, 0.58f), (Color32{250, 220, 160, 255}));
    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    const auto entries = GalleryEntries();
    ASSERT_EQ(entries.size(), 1u);
    // The entry is filed under the page's key alone, without the part of the prefilled name before
    // the underscore.
    EXPECT_EQ(entries[0].at(2), "abc2");
}

TEST(Colouring, UndoRestoresThePagePixelForPixel) {
    Book book;
    book.OpenPage("Page_abc2");
    // A copy, because the fills change the layer's own pixels.
    const std::vector<Color32> before(book.canvas().backLayer().pixels().begin(),
                                      book.canvas().backLayer().pixels().end());
    book.ChooseColour("Colour4");
    book.TapPage(0.5f, 0.1f);   // The grass.
    book.TapPage(0.82f, 0.8f);  // The sun.
    // Without a visible change here, the comparison after the undos would pass even if undo did
    // nothing.
    ASSERT_NE(book.PageAt(0.5f, 0.1f), before.front());
    // The page as it was is kept once; each fill after that by the pixels it changed.
    EXPECT_LT(book.canvas().UndoBytes(), before.size() * sizeof(Color32) * 3 / 2);
    // One undo for each of the two fills.
    book.rig.Tap("UndoButton");
    book.rig.Tap("UndoButton");
    EXPECT_TRUE(std::ranges::equal(book.canvas().backLayer().pixels(), before));
}

}  // namespace
}  // namespace VelmoraColoring
