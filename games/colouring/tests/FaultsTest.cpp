#include <cmath>
#include <filesystem>
#include <functional>

#include "games/colouring/app/ABSceneLoader.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/carousel/CarouselView.h"
#include "games/colouring/files/FileManager.h"
#include "games/colouring/gallery/GalleryScene.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/selection/PropertyAnimator.h"
#include "games/colouring/selection/SelectionScene.h"
#include "games/colouring/tests/Book.h"
#include "games/colouring/textures/Texture2DHelper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/render/PngClaiming.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/ScreenSizes.h"

namespace VelmoraColoring {
namespace {

// Regions, bundles and sprites are named by content, at any length: what is said of them quotes each name's
// beginning, and of many regions the first few.
TEST(ColouringFaults, WhatIsSaidOfALongNameQuotesItsBeginning) {
    const std::string name(900'000, 'n');
    const struct {
        const char* site;
        std::function<void()> act;
    } cases[] = {
        {"the regions of a page",
         [&] {
             PaintingScene& scene = engine::SceneObject::Create("Painting").AddComponent<PaintingScene>();
             scene.cbnRegions.assign(1000, "region");
             scene.cbnRegions[0] = name;
             scene.PrintCBNRegions();
         }},
        {"a bundle preloaded",
         [&] {
             engine::SceneObject& object = engine::SceneObject::Create("Main");
             object.AddComponent<ABSceneLoader>();
             MainManager& main = object.AddComponent<MainManager>();
             main.PreloadBundles = {name};
             main.PreloadAssets();
         }},
        {"a page's sprite",
         [&] {
             engine::SceneObject& page = engine::SceneObject::Create("Page");
             engine::Sprite& sprite = engine::MakeAsset<engine::Sprite>();
             sprite.SetName(name);
             page.AddComponent<engine::Image>().sprite = &sprite;
             page.AddComponent<FloodFill>().image = page.GetComponent<engine::Image>();
         }},
    };
    for (const auto& [site, act] : cases) {
        rig::TestEngine test({Register});
        act();
        test.RunFor(0.1f);
        EXPECT_TRUE(test.log.Has(name.substr(0, 100) + "…")) << site;
        EXPECT_EQ(test.log.LineOfAtLeast(400), "") << site;
    }
}

// A page's tile names its page, at any length: the book quotes the page's beginning when the tile is tapped, and when
// the page that it asks for does not come.
TEST(ColouringFaults, ATileOfALongPageNameQuotesItsBeginning) {
    Book book;
    book.ToThePages();
    const std::string page(5'000, 'n');
    book.rig.Find<PageSelectionItem>("Page_abc2").page = page;
    const std::size_t before = book.rig.log.entries.size();
    book.rig.Tap("Page_abc2");
    book.rig.RunFor(1);
    EXPECT_GT(book.rig.log.Count(page.substr(0, 100) + "…"), 0);
    EXPECT_EQ(book.rig.log.LineOfAtLeast(400, before), "");
}

// The host names the data folder, as long as the file system lets it be: the book quotes its beginning.
TEST(ColouringFaults, ALongDataFolderIsQuotedByItsBeginning) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'800, 'd');
    std::filesystem::create_directories(folder);
    rig::TestEngine test({Register}, {.dataFolder = folder});
    engine::SceneObject::Create("Files").AddComponent<FileManager>();
    EXPECT_THAT(test.log.entries,
                testing::Contains(testing::Field(&engine::LogEntry::text, folder.substr(0, 100) + "…")));
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST(ColouringFaults, LeavingAFullGalleryDiscardsTheNewestWhicheverSlotWasLookedAtLast) {
    Book book;
    const std::vector<std::string> stored = StoreGallery(book, 7);
    book.OpenGallery();
    EXPECT_TRUE(book.rig.IsShown("SpacePrompt"));
    book.rig.Screenshot("colouring-gallery-full");
    // The seventh slot is zoomed first, then the second on top of it: the second is the one selected last.
    book.rig.Find<GalleryItemButton>("Slot7").ItemButtonPressed();
    book.rig.Find<GalleryItemButton>("Slot2").ItemButtonPressed();
    book.rig.Tap("GalleryBack");
    book.rig.RunUntilScene("PropertySelection");
    const std::vector<std::string> kept(stored.begin(), stored.end() - 1);
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), engine::Strings::Join(kept, ","));
    EXPECT_FALSE(engine::Files::Exists(book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-06.png"));
    EXPECT_TRUE(engine::Files::Exists(book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-01.png"));
}

TEST(ColouringFaults, EntriesThatAreNotPlainNamesAreSkippedAndADeleteTakesTheSlotsOwnEntry) {
    Book book;
    const std::string outside = book.rig.dataFolder() + "/keep.png";
    engine::Files::WriteText(outside, "not the gallery's");
    const std::vector<std::string> stored = StoreGallery(book, 2, {"../keep.png#../keep.png#abc2", "short"});
    book.OpenGallery();
    EXPECT_EQ(book.rig.Find<GalleryItemButton>("Slot1").loadedItem, "2024-03-15_10-00-00.png");
    EXPECT_TRUE(book.rig.Find<GalleryItemButton>("Slot3").IsEmpty());
    book.rig.Tap("Slot1");
    book.rig.Tap("DeleteButton");
    book.rig.RunFor(0.5f);
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), engine::Strings::Join(stored, ","))
        << "the child is asked first";
    book.rig.Tap("DeleteYes");
    book.rig.RunUntilScene("Gallery");
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"),
              engine::Strings::Join(std::vector{stored[0], stored[1], stored[3]}, ","));
    EXPECT_TRUE(engine::Files::Exists(outside));
}

// The gallery shows seven, and deletes what lies beyond them one entry at a time, writing the record each time: a
// record of thousands would cost that many writes of itself. It is kept aside, and the gallery opens empty.
TEST(ColouringFaults, AGalleryRecordOfFarMoreThanTheGalleryHoldsIsKeptAside) {
    Book book;
    const std::vector<std::string> many(10'000, "2024-03-15_10-00-00.png#abc2_0.jpg#abc2");
    const std::string record = engine::Strings::Join(many, ",");
    engine::StoredSettings::SetString("SavedGalleryItems", record);
    book.OpenGallery();
    EXPECT_TRUE(book.rig.Find<GalleryItemButton>("Slot1").IsEmpty());
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems.damaged"), record);
    EXPECT_TRUE(book.rig.log.Has("SavedGalleryItems cannot be used (it lists 10000 paintings)"));
}

TEST(ColouringFaults, AnUnreadableEntryFirstLeavesTheNewestPaintingInTheSeventhSlot) {
    Book book;
    const std::vector<std::string> stored = StoreGallery(book, 7, {"short"});
    book.OpenGallery();
    EXPECT_EQ(book.rig.Find<GalleryItemButton>("Slot7").loadedItem, "2024-03-15_10-00-06.png");
    book.rig.Tap("GalleryBack");
    book.rig.RunUntilScene("PropertySelection");
    const std::vector<std::string> kept(stored.begin(), stored.end() - 1);
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), engine::Strings::Join(kept, ","));
    EXPECT_FALSE(engine::Files::Exists(book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-06.png"));
    EXPECT_TRUE(engine::Files::Exists(book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-05.png"));
}

TEST(ColouringFaults, SavingToThePhotosWithNoPaintingChosenSavesNothing) {
    Book book;
    StoreGallery(book, 1);
    book.OpenGallery();
    EXPECT_FALSE(book.rig.IsShown("SaveToPhotosButton")) << "it shows with a painting";
    book.rig.Find<GalleryScene>("GalleryScene").SaveToPhotosButtonPressed();
    EXPECT_TRUE(engine::Files::FilesIn(book.rig.galleryFolder()).empty()) << "no empty frame in the photos";
    book.rig.Tap("Slot1");
    book.rig.Tap("SaveToPhotosButton");
    EXPECT_EQ(engine::Files::FilesIn(book.rig.galleryFolder()).size(), 1u);
    book.rig.Tap("CloseItem");
    EXPECT_FALSE(book.rig.IsShown("CloseItem"));
    EXPECT_FALSE(book.rig.Find<GalleryItemButton>("Slot1").zoomed);
}

TEST(ColouringFaults, AnEditThatCannotMoveItsWorkingImageKeepsTheEntryAsItWas) {
    Book book;
    const std::vector<std::string> stored = StoreGallery(book, 1);
    book.OpenGallery();
    FileManager& files = *FileManager::Instance();
    const std::string png = book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-00.png";
    const engine::Bytes before = engine::Files::ReadBytes(png);
    MainManager::Instance()->selectedColoringPage = "abc2";  // whose working image does not exist
    const auto picture = engine::Texture::Create(4, 4, engine::Color::Red);
    EXPECT_FALSE(files.UpdateEditToGallery(*picture, "2024-03-15_10-00-00.png", "abc2_0.jpg"));
    EXPECT_EQ(engine::Files::ReadBytes(png), before);
    EXPECT_TRUE(engine::Files::Exists(book.rig.dataFolder() + "/Gallery/abc2_0.jpg"));
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), stored[0]);
    EXPECT_EQ(engine::Files::FilesIn(book.rig.dataFolder() + "/Gallery").size(), 2u);
}

TEST(ColouringFaults, ADoubleTapOnYesSavesOnce) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap(book.OnPage(0.5f, 0.1f));
    PaintingScene& scene = book.rig.Find<PaintingScene>("PaintingScene");
    scene.DoneYesPressed();
    scene.DoneYesPressed();
    book.rig.RunUntilScene("Gallery");
    EXPECT_EQ(GalleryEntries().size(), 1u);
}

TEST(ColouringFaults, APaintingThatCannotBeWrittenStaysOpenAndSavesOnTheNextTry) {
    Book book;
    book.OpenPage("Page_abc2");
    book.TapPage(0.5f, 0.1f);
    PaintingScene& scene = book.rig.Find<PaintingScene>("PaintingScene");
    {
        const rig::FullDisk full;
        scene.DoneYesPressed();
        book.rig.RunFor(0.5f);
    }
    EXPECT_TRUE(book.rig.log.Has("The painting could not be saved"));
    EXPECT_FALSE(scene.exiting) << "Done works again";
    EXPECT_TRUE(GalleryEntries().empty());
    book.rig.RunFor(1);
    EXPECT_TRUE(book.rig.IsShown("Page")) << "still painting";

    scene.DoneYesPressed();
    book.rig.RunUntilScene("Gallery");
    EXPECT_EQ(GalleryEntries().size(), 1u);
}

/// A picture whose header claims a million pixels a side.
engine::Bytes Oversized() {
    engine::Bytes png = engine::Bitmap(1, 1).EncodePng();
    for (const std::size_t at : {16u, 20u}) std::ranges::copy(engine::Bytes{0x00, 0x0F, 0x42, 0x40}, png.begin() + at);
    return png;
}

/// A JPEG of 8 by 8 pixels whose frame claims `side` pixels a side, which the decoder makes.
engine::Bytes ClaimingJpeg(std::uint16_t side) {
    engine::Bytes file = engine::Bitmap(8, 8).EncodeJpeg(90);
    const std::size_t frame =
        std::string_view(reinterpret_cast<const char*>(file.data()), file.size()).find("\xFF\xC0");
    for (const std::size_t at : {frame + 5, frame + 7}) {
        file.at(at) = static_cast<std::uint8_t>(side >> 8);
        file.at(at + 1) = static_cast<std::uint8_t>(side);
    }
    return file;
}

// The page opens afresh, and the painting saved over it loses nothing. A picture that claims more than its page is
// refused from its header, before it takes the memory that it claims: the largest that the engine decodes would take
// 256 MB.
TEST(ColouringFaults, AWorkingImageThatCannotBeReadIsKeptAside) {
    constexpr std::size_t kMostBytesToOpenThePage = std::size_t{128} << 20;
    const struct {
        engine::Bytes bytes;
        const char* why;
    } cases[] = {
        {engine::ToBytes("{damaged"), "The working image could not be read ("},
        {Oversized(), "a picture of 1000000 by 1000000 pixels is too large"},
        {ClaimingJpeg(engine::Bitmap::kMaxSide), "it claims 67108864 pixels, and its page 2048 by 1272"},
        {engine::Bitmap(8, 5).EncodePng(), "it claims 40 pixels, and its page 2048 by 1272"},
        {engine::Bitmap(1272, 2048).EncodePng(), "it is 1272 by 2048 pixels, and its page 2048 by 1272"},
    };
    for (const auto& [bytes, why] : cases) {
        Book book;
        const std::string working = book.rig.dataFolder() + "/Saves/abc2.jpg";
        engine::Files::WriteBytes(working, bytes);
        book.ToThePages();
        book.rig.RunFor(1);  // The pages spring into place.
        const std::size_t peak = rig::HeapGrowthDuring([&] {
            book.rig.Tap("Page_abc2");
            book.rig.RunUntilScene("Painting");
            book.rig.RunUntilHidden("Curtain");
        });
        EXPECT_LT(peak, kMostBytesToOpenThePage) << why;
        EXPECT_EQ(engine::Files::ReadBytes(working + ".damaged"), bytes) << why;
        EXPECT_TRUE(book.rig.log.Has(why));
        EXPECT_TRUE(book.rig.log.Has("and is kept as " + working + ".damaged")) << why;
    }
}

// An edit saved over the entry would write over the picture that the gallery could not show. A picture that claims
// more than a painting is refused from its header, before it takes the memory that it claims.
TEST(ColouringFaults, AGalleryPaintingThatCannotBeReadIsKeptAside) {
    constexpr std::size_t kMostBytesToOpenTheGallery = std::size_t{128} << 20;
    const struct {
        engine::Bytes bytes;
        const char* why;
    } cases[] = {
        {engine::ToBytes("{damaged"), "not a PNG or JPEG picture"},
        {Oversized(), "a picture of 1000000 by 1000000 pixels is too large"},
        {ClaimingJpeg(engine::Bitmap::kMaxSide), "it claims 67108864 pixels, more than a painting's 870 by 540"},
        {engine::PngClaiming(871, 540), "it claims 470340 pixels, more than a painting's 870 by 540"},
    };
    for (const auto& [bytes, why] : cases) {
        Book book;
        StoreGallery(book, 1);
        const std::string png = book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-00.png";
        engine::Files::WriteBytes(png, bytes);
        const std::size_t peak = rig::HeapGrowthDuring([&] { book.OpenGallery(); });
        EXPECT_LT(peak, kMostBytesToOpenTheGallery) << why;
        EXPECT_EQ(engine::Files::ReadBytes(png + ".damaged"), bytes) << why;
        EXPECT_TRUE(book.rig.log.Has(why)) << why;
        EXPECT_TRUE(book.rig.log.Has("the painting is kept as " + png + ".damaged")) << why;
    }
}

TEST(ColouringFaults, AColourChosenWithTheStampFillsWithTheBucket) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseStyle("StampTab", "stamp_heart");
    book.ChooseColour("Colour3");
    book.rig.Tap(book.OnPage(0.5f, 0.1f));
    EXPECT_TRUE(book.PaintedExactlyOver(0.5f, 0.1f, kGreen));
}

TEST(ColouringFaults, OverlappingHideAndBounceAnimationsEachEndTheirOwnItem) {
    Book book;
    book.OpenPage("Page_abc2");
    PaintingScene& scene = book.rig.Find<PaintingScene>("PaintingScene");
    engine::SceneObject& panel = book.rig.Find("EraserSizeUI");
    scene.ShowUIItem(panel, 0.1f);
    book.rig.RunFor(0.2f);
    scene.HideUIItem(panel, 0.25f);
    scene.BounceItemUp(book.rig.Find("ColorButton"));
    book.rig.RunFor(1.5f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(book.rig.Find("ColorButton").activeSelf());
    EXPECT_EQ(book.rig.Find("ColorButton").transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(ColouringFaults, DoneOpenedAgainWhileItsPanelShrinksStaysOpen) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap("DoneButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("DoneNo");
    book.rig.RunFor(0.1f);
    book.rig.Tap("DoneButton");
    book.rig.RunFor(1);
    EXPECT_TRUE(book.rig.IsShown("DoneConfirmation"));
    EXPECT_EQ(book.rig.Find("DoneConfirmation").transform().localScale(), (engine::Vec3{1, 1, 1}));
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
}

TEST(ColouringAudio, MutingIsStoredAndGivesEachChannelBackItsVolume) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    EXPECT_EQ(book.rig.TextOf("Version"), "qrtnx v2.3.5");
    engine::AudioSource& music = book.rig.Find<engine::AudioSource>("ChannelMUSIC1");
    const float volume = music.volume;
    book.rig.Tap("MuteButton");
    EXPECT_TRUE(book.rig.IsShown("MuteOn"));
    EXPECT_EQ(engine::StoredSettings::GetInt("AudioMuted"), 1);
    EXPECT_EQ(music.volume, 0);
    book.rig.Relaunch();
    book.rig.RunUntilScene("PropertySelection");
    EXPECT_TRUE(book.rig.IsShown("MuteOn"));
    book.rig.Tap("MuteButton");
    EXPECT_EQ(engine::StoredSettings::GetInt("AudioMuted"), 0);
    EXPECT_EQ(book.rig.Find<engine::AudioSource>("ChannelMUSIC1").volume, volume);
}

// A cue that the table lacks, such as one asked for before the table is read, is named in its warning.
TEST(ColouringAudio, ACueMissingFromTheTableIsNamedInItsWarning) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    AudioManager& audio = book.rig.Find<AudioManager>();
    audio.PlaySound("Fanfare");
    audio.StopSound("Fanfare");
    EXPECT_EQ(book.rig.log.Count("No such audio cue \"Fanfare\""), 2);
}

TEST(ColouringStart, TheLessonsStartAgainOnlyOnceTheResetIsConfirmed) {
    Book book;
    engine::StoredSettings::SetString("TutorialSaveData", "FirstPage,complete");
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.Tap("ResetButton");
    book.rig.RunFor(0.3f);
    EXPECT_EQ(engine::StoredSettings::GetString("TutorialSaveData"), "FirstPage,complete") << "it asks first";
    book.rig.Tap("ResetNo");
    EXPECT_FALSE(book.rig.IsShown("ResetConfirmation"));
    EXPECT_EQ(engine::StoredSettings::GetString("TutorialSaveData"), "FirstPage,complete");
    book.rig.Tap("ResetButton");
    book.rig.Tap("ResetYes");
    EXPECT_EQ(engine::StoredSettings::GetString("TutorialSaveData"), "");
    EXPECT_FALSE(book.rig.IsShown("ResetConfirmation"));
}

TEST(ColouringStart, TheGameUrlArrivingLaterOpensTheFirstScreenAgain) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.Tap("GalleryButton");
    book.rig.RunUntilScene("Gallery");
    book.rig.Find("MainManager").Send("SetGameURL", std::string("http://localhost/colouring/"));
    EXPECT_TRUE(MainManager::Instance()->ABLoader().isInitialized);
    book.rig.RunUntilScene("PropertySelection");
}

TEST(ColouringCarousel, MovesInWholeFramesAndRefusesATileItLacks) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.Tap("Content/abc1");
    book.rig.RunUntilShown("Page_abc2");
    book.rig.RunFor(1.5f);
    Vexlo::CarouselView& pages = book.rig.Find<Vexlo::CarouselView>("abc1(Clone)");
    engine::Transform& content = book.rig.Find("abc1(Clone)/Viewport/Content").transform();
    pages.SelectIndex(2, true);
    for (int frame = 0; frame < 18; ++frame) book.rig.Step();
    EXPECT_GT(content.localPosition().x, -1280) << "0.3 s at 60 frames a second is 18 steps, after the first frame";
    book.rig.Step();
    book.rig.Step();
    EXPECT_FLOAT_EQ(content.localPosition().x, -1280);
    book.rig.RunFor(1.5f);
    book.rig.log.ExpectError("Index Out of Bound!");
    pages.SelectIndex(3, false);
    EXPECT_FLOAT_EQ(content.localPosition().x, -1280);
}

// A drag held still before it is let go leaves no coast whose slowing would snap the carousel: it still settles with
// a page in the middle, not between two.
TEST(ColouringCarousel, SettlesOnAPageWhenADragIsLetGoAtRest) {
    Book book;
    book.ToThePages();
    const Vexlo::CarouselView& pages = book.rig.Find<Vexlo::CarouselView>("abc1(Clone)");
    const engine::Transform& content = book.rig.Find("abc1(Clone)/Viewport/Content").transform();
    book.rig.Press(book.rig.ScreenPoint(0.7f, 0.5f));
    book.rig.MoveTo(book.rig.ScreenPoint(0.4f, 0.5f), 0.5f);
    book.rig.RunFor(1.5f);  // Held still.
    book.rig.Release();
    book.rig.RunFor(1.5f);
    const float along = -content.localPosition().x / pages.Spacing();
    EXPECT_NEAR(along, std::round(along), 0.01f) << "the carousel rests between two pages";
}

// A slow drag held still before it is let go turns the carousel to the next page, or back to the last, once it has
// gone well past a third of the way there, and not before, whichever way it goes. The carousel hands its middle to a
// tile only while that tile's rectangle is under it, reaching a fixed 200 pixels further on its right: tiles as narrow
// as their pictures left the middle to nobody over much of the way, and tiles of one width for every screen turned the
// page after a quarter of the way on a small phone, and back only after three quarters. Held upright those 200 pixels
// are a larger share of the way, which is half the screen's narrow width, so the turns lie further from half way.
TEST(ColouringCarousel, ASlowDragTurnsThePageNearHalfWayEitherWay) {
    const struct {
        float from, share;  ///< Of the screen's width; of the way between two pages, leftwards below zero.
        int page;
    } kSideways[] = {{0.85f, -0.3f, 0}, {0.85f, -0.7f, 1}, {0.15f, 0.3f, 1}, {0.15f, 0.7f, 0}},
      kUpright[] = {{0.95f, -0.15f, 0}, {0.95f, -0.85f, 1}, {0.05f, 0.15f, 1}, {0.05f, 0.85f, 0}};
    std::vector<engine::Vec2> screens(rig::kLandscapeScreens.begin(), rig::kLandscapeScreens.end());
    for (const engine::Vec2 upright : rig::UprightScreens()) screens.push_back(upright);
    screens.push_back({2340, 1080});
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        const auto& drags = screen.y > screen.x ? kUpright : kSideways;
        Book book{rig::ScreenOf(screen)};
        book.ToThePages();
        const Vexlo::CarouselView& pages = book.rig.Find<Vexlo::CarouselView>("abc1(Clone)");
        const engine::Transform& content = book.rig.Find("abc1(Clone)/Viewport/Content").transform();
        const float apart = engine::Screen::Width() / 2;  // The tiles stand half the carousel's width apart.
        for (const auto& [from, share, page] : drags) {
            const engine::Vec2 start = book.rig.ScreenPoint(from, 0.5f);
            book.rig.Press(start);
            book.rig.MoveTo(start + engine::Vec2{share * apart, 0}, 0.6f);
            book.rig.RunFor(0.3f);  // Held still.
            book.rig.Release();
            book.rig.RunFor(1.5f);
            EXPECT_EQ(pages.GetCurrentItem(), page) << "after a slow drag " << share << " of the way between two pages";
            EXPECT_NEAR(-content.localPosition().x / pages.Spacing(), page, 0.01f) << "the carousel did not settle";
        }
    }
}

// A quick flick turns the carousel however slow the frames: on a slow phone or tablet the whole flick, its moves
// and its lift, can reach the game within one frame. The content then was grabbed where the flick ended, so it did not
// move; and once it moves, it rests in that frame with no speed, so the snap aims before the tiles have claimed the
// middle as they are drawn, at the page that was there before the finger moved.
TEST(ColouringCarousel, AQuickFlickTurnsThePageWhenItComesInOneFrame) {
    const engine::Vec2 screens[] = {{2732, 2048}, {2048, 1536}, {2340, 1080}, {1080, 2340}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Book book{rig::ScreenOf(screen)};
        book.ToThePages();
        const Vexlo::CarouselView& pages = book.rig.Find<Vexlo::CarouselView>("abc1(Clone)");
        const engine::Transform& content = book.rig.Find("abc1(Clone)/Viewport/Content").transform();
        const engine::Vec2 start = book.rig.ScreenPoint(0.7f, 0.5f);
        const float flick = screen.x / 4;  // 700 pixels across the large tablet.
        book.rig.Press(start);
        constexpr int kMoves = 8;
        for (int move = 1; move <= kMoves; ++move) {
            book.rig.module().Touch(0, orvant::TouchAction::Move, start.x - flick * move / kMoves, start.y);
        }
        book.rig.module().Touch(0, orvant::TouchAction::Up, start.x - flick, start.y);
        book.rig.RunFor(2);
        EXPECT_GE(pages.GetCurrentItem(), 1) << "a flick a quarter of the screen wide sprang back";
        const float along = -content.localPosition().x / pages.Spacing();
        EXPECT_NEAR(along, std::round(along), 0.01f) << "the carousel rests between two pages";
    }
}

// The page carousel reports its centred page to the selection scene as the franchise carousel does: the pages are
// not franchises. A page's number taken as the franchise's went with the gallery into the next selection scene, which
// refused it and showed no franchise's background.
TEST(ColouringCarousel, APageScrolledToIsNotTakenForAFranchise) {
    Book book;
    book.ToThePages(2);
    ASSERT_GT(book.rig.Find<Vexlo::CarouselView>("abc1(Clone)").GetCurrentItem(), 0);

    book.rig.Tap("Home Button");
    book.rig.RunUntilShown("Content/abc1");
    book.rig.RunFor(1);
    book.ToTheGallery();
    book.rig.Tap("GalleryBack");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.RunFor(1);
    EXPECT_THAT(book.rig.log.errors(), testing::IsEmpty());
    EXPECT_TRUE(book.rig.IsShown("Backgrounds/abc1"));
}

TEST(ColouringPhotos, APaintingGoesToTheDevicesPhotosFromThePageAndFromTheGallery) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseColour("Colour3");
    book.TapPage(0.58f, 0.58f);
    book.rig.Tap("DoneButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("SaveToPhotos");
    book.rig.RunUntilHidden("DoneConfirmation");
    EXPECT_EQ(engine::Files::FilesIn(book.rig.galleryFolder()).size(), 1u);
    EXPECT_EQ(book.rig.Find<engine::Camera>("CanvasCamera").orthographicSize, 760) << "the view comes back";
    EXPECT_FALSE(book.rig.IsShown("Page/Logo"));

    book.rig.Tap("DoneButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    book.rig.RunFor(0.5f);
    book.rig.Tap("Slot1");
    book.rig.Tap("SaveToPhotosButton");
    const std::vector<std::string> photos = engine::Files::FilesIn(book.rig.galleryFolder());
    ASSERT_EQ(photos.size(), 2u);
    const engine::Bitmap saved = engine::Bitmap::Decode(engine::Files::ReadBytes(photos.back()));
    EXPECT_EQ(saved.width(), 870);
}

TEST(ColouringFaults, AFailedSceneBundleTakesTheLoadingDisplayDown) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    MainManager::Instance()->ABLoader().LoadScene("qrtnx_nowhere", "Nowhere", false);
    book.rig.RunFor(0.5f);
    EXPECT_FALSE(book.rig.Find<engine::Canvas>("LoadingDisplay").enabled());
    book.rig.Tap("Content/abc1");
    book.rig.RunUntilShown("Page_abc2");
}

TEST(ColouringFaults, AFranchiseWhosePagesFailToLoadGivesTheCarouselBack) {
    Book book;
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    PropertySelectionScene& scene = book.rig.Find<PropertySelectionScene>("PropertySelection");
    scene.PropertyButtonPressed("zzz1");  // No franchise of that name has pages.
    book.rig.RunFor(1.5f);
    EXPECT_FALSE(scene.Transitioning());
    EXPECT_FALSE(book.rig.IsShown("LoadingIcon"));
    EXPECT_EQ(book.rig.Find("Content/abc1").transform().localScale(), (engine::Vec3{1, 1, 1}));
    book.rig.Tap("Content/abc1");
    book.rig.RunUntilShown("Page_abc2");
}

TEST(ColouringFaults, PagesSlidByNeverMoveTheFranchiseBeyondItsTiles) {
    Book book;
    book.ToThePages(2);
    EXPECT_EQ(book.rig.Find<PropertySelectionScene>("PropertySelection").propertyScrollPosition, 1);
    book.ToTheGallery();
    book.rig.Tap("GalleryBack");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.RunFor(0.5f);
    EXPECT_EQ(MainManager::Instance()->propertyScrollPosition, 1);
    EXPECT_TRUE(book.rig.IsShown("Backgrounds/abc1")) << "the franchise's own background";
}

}  // namespace
}  // namespace VelmoraColoring
