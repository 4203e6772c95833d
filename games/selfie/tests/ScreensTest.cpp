#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "frameworks/variables/screen/ScreenComponents.h"
#include "games/selfie/Register.h"
#include "games/selfie/microgames/BalancingMinigame.h"
#include "games/selfie/microgames/SortingHatMicrogame.h"
#include "games/selfie/tests/SelfieRig.h"
#include "platform/core/Screen.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "tools/content/Palette.h"

namespace Selfie {
namespace {

/// The app on upright phones and tablets.
struct SelfieScreens : testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
    SelfieScreens() { rig.host.landscape = false; }
    std::string Shape() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
    /// Fails where `behind` shows through the middle of `name`, in from its rounded corners: a card or a button
    /// that lets what lies under it through.
    void ExpectOpaque(const std::string& name, const std::string& behind) {
        constexpr float kInFromTheEdges = 0.2f;  // of its width and of its height, each side
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        const engine::Rect middle{area.x + kInFromTheEdges * area.width, area.y + kInFromTheEdges * area.height,
                                  (1 - 2 * kInFromTheEdges) * area.width, (1 - 2 * kInFromTheEdges) * area.height};
        EXPECT_EQ(rig::PixelsShownWithin(rig, rig.Find(behind), middle), 0)
            << behind << " shows through " << name << " on " << Shape();
    }
    /// The two lie apart with room between them, rather than edge to edge.
    void ExpectClearOf(const std::string& name, const std::string& other) {
        const float gap = kGapShareOfWidth * engine::Screen::Size().x;
        engine::Rect area = rig::InkedArea(rig.Find(name));
        area = engine::Rect::MinMax({area.x - gap, area.y - gap}, {area.xMax() + gap, area.yMax() + gap});
        EXPECT_FALSE(area.Overlaps(rig::InkedArea(rig.Find(other))))
            << name << " touches " << other << " on " << Shape();
    }
    /// Each meme picture on offer shows its card's edges against the choice's shade behind it, so that the specks
    /// strewn over the shade end at a card rather than round a plain place that looks cut out of them.
    void ExpectTheMemeCardsStandOut() {
        constexpr float kAcrossTheEdge = 4;  // Pixels on either side of it.
        constexpr int kLeastDifference = 40;
        int cards = 0;
        for (const engine::Ref<engine::Transform>& option : rig.Find("Options").transform().Children()) {
            const engine::Ref<engine::Transform> card = option->Find("Card");
            if (!card || !rig::Sight::IsShown(card->object())) continue;
            ++cards;
            // Beside the picture's lower body, and below it: the card's plain margin.
            const engine::Rect area = rig::InkedArea(card->object());
            const float low = area.y + area.height / 4;
            const struct {
                const char* side;
                engine::Vec2 edge, outward;
            } edges[] = {{"left", {area.x, low}, {-1, 0}},
                         {"right", {area.xMax(), low}, {1, 0}},
                         {"foot", {area.center().x, area.y}, {0, -1}}};
            for (const auto& [side, edge, outward] : edges) {
                const engine::Color32 in = rig.PixelAt(edge - outward * kAcrossTheEdge);
                const engine::Color32 out = rig.PixelAt(edge + outward * kAcrossTheEdge);
                EXPECT_GE(std::abs(in.r - out.r) + std::abs(in.g - out.g) + std::abs(in.b - out.b), kLeastDifference)
                    << option->object().name() << "'s card does not show its " << side << " edge: it is drawn "
                    << in.ToColor().ToHex() << " and the shade beyond it " << out.ToColor().ToHex() << " on "
                    << Shape();
            }
        }
        EXPECT_GT(cards, 0) << "no meme picture is on offer";
    }
    static constexpr float kGapShareOfWidth = 0.015f;
    /// Of the screen's width: how far a control stands in from the screen's sides, where a child's finger slips off.
    static constexpr float kFromTheSide = 0.05f;
    void ExpectInFromTheSides(const std::vector<std::string>& names) {
        const float width = engine::Screen::Width();
        for (const std::string& name : names) {
            const engine::Rect area = rig::InkedArea(rig.Find(name));
            EXPECT_GT(area.x, kFromTheSide * width) << name << " stands against the left side on " << Shape();
            EXPECT_LT(area.xMax(), (1 - kFromTheSide) * width)
                << name << " stands against the right side on " << Shape();
        }
    }
    /// A prompt over pictures to choose from stands nearer them than the screen's top, as their caption.
    void ExpectAbove(const std::string& prompt, const std::string& pictures) {
        const engine::Rect words = rig::InkedArea(rig.Find(prompt)), below = rig::InkedArea(rig.Find(pictures));
        EXPECT_LT(words.y - below.yMax(), engine::Screen::Height() - words.yMax())
            << prompt << " stands nearer the screen's top than the pictures on " << Shape();
    }
    /// A face as the face collection keeps it, for a screen of this size.
    void KeepAFace() const {
        const std::string folder = fmt::format("{}/vlmo_ar_selfie_app/face_photos_{}_{}", rig.dataFolder(),
                                               engine::Screen::Width(), engine::Screen::Height());
        std::filesystem::create_directories(folder);
        const std::vector<std::uint8_t> jpeg = engine::Bitmap(72, 128, {240, 190, 160, 255}).EncodeJpeg(50);
        engine::Files::WriteBytes(folder + "/face_page0_face0.jpg", jpeg);
    }
    /// Where the screen shows the robot's blue within `area`: the box round those pixels.
    static engine::Rect BlueWithin(engine::Rect area) {
        constexpr int kNear = 12;
        const engine::Color32 blue = engine::Color32::From(content::kBlue);
        const engine::Bitmap screen = engine::Graphics::ReadScreen();
        engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (int y = std::max(0, int(area.y)); y < std::min(screen.height(), int(area.yMax())); ++y)
            for (int x = std::max(0, int(area.x)); x < std::min(screen.width(), int(area.xMax())); ++x) {
                const engine::Color32 p = screen.GetPixel(x, y);
                if (std::abs(p.r - blue.r) > kNear || std::abs(p.g - blue.g) > kNear || std::abs(p.b - blue.b) > kNear)
                    continue;
                low = {std::min(low.x, float(x)), std::min(low.y, float(y))};
                high = {std::max(high.x, float(x + 1)), std::max(high.y, float(y + 1))};
            }
        return high.x < low.x ? engine::Rect{} : engine::Rect::MinMax(low, high);
    }
    /// From a fresh launch through the title to the hub, and a tap on its brand for the modes.
    void OpenTheHubsModes() {
        rig.Launch("selfie");
        SelfieRig::GoFromTheTitleToTheHub(rig);
        rig.RunFor(1);
        rig.Tap("Strip");
    }
    /// From the hub to the scene mode on the camera's picture, its characters' tray open.
    void OpenTheScenesCharacters() {
        OpenTheHubsModes();
        rig.RunUntilShown("MakeAScene");
        rig.Tap("MakeAScene");
        rig.RunUntilShown("UsePicture");
        rig.Tap("UsePicture");
        rig.RunUntilShown("CharactersTray");
        rig.RunFor(0.5f);
    }
};

// However tall the phone, the title's, the hub's and the gallery's parts stand on a backdrop strewn down the screen,
// with no wide band of bare backdrop above, below or between them.
TEST_P(SelfieScreens, TheMenusLeaveNoTallBareBand) {
    rig.Launch("selfie");
    rig.RunUntilShown("MakeAFace");
    rig.RunFor(1);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
    SelfieRig::GoFromTheTitleToTheHub(rig);
    rig.RunFor(1);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the hub");
    rig.Tap("ToGallery");
    rig.RunUntilShown("GalleryTitle");
    rig.RunFor(1);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the gallery");
}

// The meme's and the scene's choices, over their shade, leave no tall band of it plain either, and the meme's pictures
// stand out from it on their cards.
TEST_P(SelfieScreens, ThePictureChoicesLeaveNoTallBareBand) {
    OpenTheHubsModes();
    for (const char* mode : {"MakeAMeme", "MakeAScene"}) {
        rig.RunUntilShown(mode);
        rig.Tap(mode);
        rig.RunUntilShown("UsePicture");
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("selfie-{}-{}", mode, Shape()));
        rig::ExpectNoTallBareBand(rig.Pixels(), rig.TextOf("PicturePrompt"));
        if (std::string_view(mode) == "MakeAMeme") ExpectTheMemeCardsStandOut();
        // Back to the hub, its modes still open.
        rig.Tap("ChoiceBack");
    }
}

// The title, the hub and the selfie screen keep their controls on the screen and clear of each other, whatever the
// phone's shape.
TEST_P(SelfieScreens, LieWholeAndApart) {
    rig.Launch("selfie");
    rig.RunUntilShown("MakeAFace");
    rig::ExpectWholeAndApart(rig, {"TitleFace", "TitleName", "MakeAFace"});
    SelfieRig::GoFromTheTitleToTheHub(rig);
    rig.RunFor(1);
    rig::ExpectWholeAndApart(rig, {"HubTitle", "ToGallery", "MuteToggle"});
    // The corners' controls stand in from the screen's sides.
    const float width = engine::Screen::Width();
    EXPECT_GT(rig::InkedArea(rig.Find("MuteToggle")).x, kFromTheSide * width) << "Quiet stands against the left side";
    EXPECT_LT(rig::InkedArea(rig.Find("ToGallery")).xMax(), (1 - kFromTheSide) * width)
        << "the gallery stands against the right side";
    rig.Tap("Strip");
    rig.RunUntilShown("TakeASelfie");
    rig.RunFor(0.5f);
    // The modes are a card in the middle, its X too, not a band from side to side.
    for (const char* part : {"ModeMenu", "CloseModes"}) {
        const engine::Rect area = rig::InkedArea(rig.Find(part));
        EXPECT_GT(area.x, kFromTheSide * width) << part << " stands against the left side";
        EXPECT_LT(area.xMax(), (1 - kFromTheSide) * width) << part << " stands against the right side";
    }
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-mode-" + Shape());
    rig::ExpectWholeAndApart(
        rig, {"Prompt", "BrandBadge", "SelfieBack", "FilterButton", "BuddyButton", "Shutter", "StarSticker",
              "SongWearMicrogame", "FlightWearMicrogame", "FrogWearMicrogame", "MoonWearMicrogame", "SingWearMicrogame",
              "TreatWearMicrogame", "BalanceWearMicrogame", "SortingWearMicrogame", "AccessoryRow"});
    // The tray's outer buttons and the corners' stand in from the sides, and so does the keep screen's way back.
    ExpectInFromTheSides({"SelfieBack", "FilterButton", "BuddyButton", "StarSticker", "SongWearMicrogame",
                          "SortingWearMicrogame", "AccessoryRow"});
    rig.Tap("Shutter");
    rig.RunUntilShown("KeepBack");
    ExpectInFromTheSides({"KeepBack"});
    rig.Tap("KeepBack");
    rig.RunUntilShown("Shutter");
    // The tray holds its games, and the bar that fills as a film runs shows above them and below the shutter.
    const engine::Rect tray = rig::InkedArea(rig.Find("Tray"));
    std::vector<std::string> filming = {"Shutter", "RecordBar"};
    for (const char* game : {"Song", "Flight", "Frog", "Moon", "Sing", "Treat", "Balance", "Sorting"}) {
        const engine::Rect button = rig::InkedArea(rig.Find(std::string(game) + "WearMicrogame"));
        EXPECT_TRUE(tray.Contains(button.min()) && tray.Contains(button.max() - engine::Vec2{1, 1}))
            << game << " lies outside the tray on " << Shape();
        filming.push_back(std::string(game) + "WearMicrogame");
    }
    rig.Press("Shutter");
    rig.RunFor(1);
    rig::ExpectWholeAndApart(rig, filming);
    rig.Release();
    rig.RunUntilShown("Playback");
}

// Each tray game's picture reads whole on its start card and in the tray: a picture drawn mostly in the card's own
// white, such as a dove without an outline, shows only its grey wing and its branch, as if cut.
TEST_P(SelfieScreens, EachTrayGamesPictureStandsOutFromWhatIsBehindIt) {
    constexpr int kFaint = 48;            ///< Of 255 in every channel: a change that an eye hardly tells from the card.
    constexpr float kMostlyFaint = 0.5f;  ///< Of the pixels that a picture changes.
    const auto faintShare = [&](const std::string& name) {
        engine::SceneObject& picture = rig.Find(name);
        const engine::Rect area = rig::InkedArea(picture);
        const engine::Bitmap with = engine::Graphics::ReadScreen();
        picture.SetActive(false);
        const engine::Bitmap without = engine::Graphics::ReadScreen();
        picture.SetActive(true);
        int changed = 0, faint = 0;
        for (int y = std::max(0, int(area.y)); y < std::min(with.height(), int(area.yMax())); ++y)
            for (int x = std::max(0, int(area.x)); x < std::min(with.width(), int(area.xMax())); ++x) {
                const engine::Color32 a = with.GetPixel(x, y), b = without.GetPixel(x, y);
                const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (change == 0) continue;
                ++changed;
                if (change <= kFaint) ++faint;
            }
        return changed == 0 ? 1.f : float(faint) / float(changed);
    };
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    for (const std::string game : {"Song", "Flight", "Frog", "Moon", "Sing", "Treat", "Balance", "Sorting"}) {
        EXPECT_LT(faintShare(game + "WearMicrogame"), kMostlyFaint)
            << game << "'s picture in the tray hardly shows on " << Shape();
        rig.Tap(game + "WearMicrogame");
        rig.RunUntilShown(game + "PlayMicrogame");
        rig.RunFor(0.5f);
        EXPECT_LT(faintShare(game + "MicrogameLogo"), kMostlyFaint)
            << game << "'s picture on its card hardly shows on " << Shape();
    }
}

// The hub's swipe hint stands under its title, clear of the hub's buttons.
TEST_P(SelfieScreens, TheHubsSwipeHintLiesUnderItsTitle) {
    rig.Launch("selfie");
    SelfieRig::GoFromTheTitleToTheHub(rig);
    rig.RunUntilShown("SwipeHintText");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-hub-hint-" + Shape());
    rig::ExpectWholeAndApart(rig, {"HubTitle", "SwipeHintText", "ToGallery", "MuteToggle"});
}

// The brands' pictures on the hub, the fairy's and the rocket's tiles, are drawn at least as large as a tablet shows
// them, so that the figure on each stays sharp; the camera's badge shows the same picture, small.
TEST_P(SelfieScreens, TheHubsBrandPicturesAreDrawnSharp) {
    rig.Launch("selfie");
    SelfieRig::GoFromTheTitleToTheHub(rig);
    rig.RunFor(1);
    const std::vector<engine::Ref<engine::SceneObject>> tiles = rig.FindAll("BrandImage");
    ASSERT_FALSE(tiles.empty());
    for (const engine::Ref<engine::SceneObject>& tile : tiles)
        rig::ExpectDrawnSharp(*tile, "the brand's tile on " + Shape(), 1.05f);
}

// Opening the modes before the swipe hint comes stops the hub's guidance, so that no swipe hand or caption is drawn
// over their card.
TEST_P(SelfieScreens, TheHubsSwipeHintGivesWayToTheModes) {
    OpenTheHubsModes();
    rig.RunUntilShown("CloseModes");
    rig.RunFor(4);  // Past the make-a-face word, when the swipe hint would come.
    rig.Screenshot("selfie-hub-modes-" + Shape());
    for (const char* hint : {"SwipeHand", "SwipeHintText"})
        EXPECT_FALSE(rig.IsShown(hint)) << hint << " shows over the modes on " << Shape();
}

// Opening the modes as the swipe hint plays takes it off the screen at once.
TEST_P(SelfieScreens, TheHubsSwipeHintStopsWhenTheModesOpenAsItPlays) {
    rig.Launch("selfie");
    SelfieRig::GoFromTheTitleToTheHub(rig);
    rig.RunUntilShown("SwipeHintText");
    rig.Tap("Strip");
    rig.RunUntilShown("CloseModes");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-hub-modes-as-it-plays-" + Shape());
    for (const char* hint : {"SwipeHand", "SwipeHintText"})
        EXPECT_FALSE(rig.IsShown(hint)) << hint << " shows over the modes on " << Shape();
}

// The scene mode's prompt lies above the place to choose, which shows whole, and its tabs and tray keep clear of its
// camera and back buttons once a place is chosen.
TEST_P(SelfieScreens, TheSceneModesTraysLieWholeAndApart) {
    OpenTheHubsModes();
    rig.RunUntilShown("MakeAScene");
    rig.Tap("MakeAScene");
    rig.RunUntilShown("UsePicture");
    rig.RunFor(0.5f);
    // The place to choose shows whole, its picture clear of the prompt over it and the button that takes it. (The
    // place's own box round its picture is clear, and draws nothing over the prompt.)
    rig::ExpectWholeAndApart(rig, {"PicturePrompt", "UsePicture", "ScenePark/Backdrop"});
    ExpectAbove("PicturePrompt", "ScenePark/Backdrop");
    ExpectInFromTheSides({"ChoiceBack"});
    rig.Tap("UsePicture");
    rig.RunUntilShown("CharactersTray");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-scene-trays-" + Shape());
    rig::ExpectWholeAndApart(rig, {"BrandBadge", "CharactersToggle", "FeaturesToggle", "DecorationsToggle",
                                   "CharactersTray", "PictureDone", "PictureBack"});
    ExpectInFromTheSides({"PictureBack"});
    // The chosen place's sun stands whole in its sky, clear of the brand's badge.
    for (const engine::Ref<engine::SceneObject>& sun : rig.FindAll("Sun"))
        if (rig::Sight::IsShown(*sun)) {
            const engine::Rect area = rig::InkedArea(*sun);
            EXPECT_TRUE(area.x >= 0 && area.xMax() <= engine::Screen::Size().x && area.y >= 0 &&
                        area.yMax() <= engine::Screen::Size().y)
                << "the sun at " << area.x << "," << area.y << " " << area.width << "x" << area.height
                << " is cut by the screen's edge on " << Shape();
            EXPECT_FALSE(area.Overlaps(rig::InkedArea(rig.Find("BrandBadge"))))
                << "the sun on the badge on " << Shape();
        }
    // The place's ground reaches above the tabs, so that a character put down just above them stands on it rather
    // than in the sky.
    {
        rig.RunFor(2.5f);  // The puff that greets the place has gone.
        const engine::Bitmap screen = engine::Graphics::ReadScreen();
        const engine::Rect tabs = rig::InkedArea(rig.Find("SceneTabsBack"));
        const int above = int(tabs.yMax() + 0.03f * screen.height());
        for (const float across : {0.25f, 0.5f, 0.75f}) {
            const engine::Color32 p = screen.GetPixel(int(across * screen.width()), above);
            EXPECT_TRUE(p.g > p.r + 30 && p.g > p.b + 30)
                << "sky, not grass, just above the tabs at " << across << " of the width on " << Shape();
        }
    }
    // Each decoration in the place's sky keeps clear of the brand's badge.
    rig.Tap("DecorationsToggle");
    rig.RunUntilShown("DecorationsTray");
    const engine::Transform& decorations = rig.Find("DecorationsTrayButtons").transform();
    const char* inTrayOrder[] = {"DecorationRainbow", "DecorationBalloons", "DecorationKite"};
    for (int i = 0; i < 3; ++i) {
        rig.Drag(decorations.Child(i), rig.ScreenPoint(0.5f, 0.6f));
        rig.RunFor(0.3f);
        rig::ExpectWholeAndApart(rig, {"BrandBadge", std::string(inTrayOrder[i]) + "(Clone)"});
    }
    rig.Screenshot("selfie-sky-decoration-" + Shape());
}

// A character pulled out of its tray and let go just above the tabs stands there whole, rather than half behind the
// tabs and the tray.
TEST_P(SelfieScreens, ACharacterLetGoJustAboveTheTabsStandsWholeAboveThem) {
    OpenTheScenesCharacters();
    const float tabsTop = rig::InkedArea(rig.Find("SceneTabsBack")).yMax();
    const engine::Transform& characters = rig.Find("CharactersTrayButtons").transform();
    const engine::Transform& placed = rig.Find("SceneStickers").transform();
    for (int i = 0; i < characters.ChildCount(); ++i) {
        const engine::Vec2 justAbove{rig.ScreenPoint(0.3f + 0.4f * static_cast<float>(i), 0).x,
                                     tabsTop + 0.02f * engine::Screen::Size().y};
        rig.Drag(characters.Child(i), justAbove);
        rig.RunFor(0.3f);
        ASSERT_EQ(placed.ChildCount(), i + 1) << "the character was taken away on " << Shape();
        const std::vector<engine::Ref<engine::SceneObject>> bodies = rig.FindAll("Body");
        const auto its =
            std::ranges::find_if(bodies, [&](const auto& body) { return body->transform().IsInside(placed.Child(i)); });
        ASSERT_NE(its, bodies.end());
        const engine::Rect body = rig::Sight::AreaOf(**its).value_or(engine::Rect{});
        EXPECT_GE(body.y, tabsTop - 1) << "character " << i << "'s lower part behind the tabs on " << Shape();
    }
    rig.Screenshot("selfie-scene-characters-above-the-tabs-" + Shape());
}

// The fairy let go just under the brand's badge wears the badge's own pink: the badge keeps an edge of its own
// round it, so that its square still shows where it stands over her dress.
TEST_P(SelfieScreens, TheBrandsBadgeKeepsItsEdgeOverTheFairysDress) {
    OpenTheScenesCharacters();
    const engine::Rect badge = rig::InkedArea(rig.Find("BrandBadge"));
    rig.Drag(rig.Find("CharactersTrayButtons").transform().Child(0), engine::Vec2{badge.center().x, badge.y});
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-scene-fairy-under-the-badge-" + Shape());
    // Across the badge's left and right sides, along their lower half above the round corners, where the dress is wide.
    const engine::Bitmap screen = engine::Graphics::ReadScreen();
    const engine::Color32 dress = engine::Color32::From(content::kPink);
    constexpr int kAcrossTheEdge = 2;
    int dressed = 0, lost = 0;
    for (const auto& [edge, outwards] : {std::pair{badge.x, -1}, std::pair{badge.xMax(), 1}}) {
        for (int y = int(badge.y + 0.2f * badge.height); y < int(badge.center().y); ++y) {
            if (!rig::detail::Near(screen.GetPixel(int(edge) + outwards * kAcrossTheEdge, y), dress)) continue;
            ++dressed;
            if (rig::detail::Near(screen.GetPixel(int(edge) - outwards * kAcrossTheEdge, y), dress)) ++lost;
        }
    }
    ASSERT_GT(dressed, 0.25f * badge.height) << "the fairy's dress is not round the badge on " << Shape();
    EXPECT_EQ(lost, 0) << lost << " of " << dressed << " pixels show the same pink either side of the badge's edge on "
                       << Shape();
}

// A character pulled out onto the place points the finger at where its face spot came out of the tray, as the
// hand's tip: the hand hangs below a face there, clear of it, where it covered the face's mouth hanging from its
// middle.
TEST_P(SelfieScreens, TheFaceSpotsFingerPointsUpAtAFaceFromBelowItsChin) {
    OpenTheScenesCharacters();
    rig.Drag(rig.Find("CharactersTrayButtons").transform().Child(0), rig.ScreenPoint(0.4f, 0.55f));
    rig.RunUntilShown("SceneFinger");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-scene-face-finger-" + Shape());
    const float faceHeight = rig::InkedArea(rig.Find("DrawnFace")).height;
    // The overlay canvas's units are the screen's pixels.
    const engine::Vec3 pointed = rig.Find("SceneFinger").transform().position();
    engine::Rect hand;
    for (const auto& image : rig.Find("SceneFinger").GetComponentsInChildren<engine::Image>())
        if (image->sprite) hand = rig::InkedArea(image->object());
    ASSERT_GT(hand.width * hand.height, 0) << "no hand is drawn on " << Shape();
    EXPECT_LE(hand.yMax(), pointed.y - 0.45f * faceHeight) << "the hand covers the face's mouth on " << Shape();
    EXPECT_GE(hand.yMax(), pointed.y - 0.9f * faceHeight) << "the finger stops far below the face on " << Shape();
    EXPECT_NEAR(hand.center().x, pointed.x, 0.25f * faceHeight) << "the finger points beside the face";
    // At the face where the character was let go, not where it came out of the tray.
    const engine::Vec2 face = rig::InkedArea(rig.Find("DrawnFace")).center();
    EXPECT_LT(engine::Distance(engine::Vec2(pointed.x, pointed.y), face), 0.25f * faceHeight)
        << "the finger points at " << pointed.x << "," << pointed.y << ", away from the face at " << face.x << ","
        << face.y << " on " << Shape();
}

// The robot's face is its blue screen: a tap on the screen's middle gives the robot the face just made, rather than
// picking the robot up.
TEST_P(SelfieScreens, ATapOnTheRobotsScreenGivesItTheFaceJustMade) {
    OpenTheScenesCharacters();
    KeepAFace();
    rig.Drag(rig.Find("CharactersTrayButtons").transform().Child(1), rig.ScreenPoint(0.5f, 0.6f));
    rig.RunFor(0.5f);
    const engine::Rect screen = BlueWithin(rig::InkedArea(rig.Find("Body")));
    ASSERT_GT(screen.width * screen.height, 0) << "the robot shows no blue screen on " << Shape();
    rig.Tap(screen.center());
    rig.RunFor(0.3f);
    rig.Screenshot("selfie-scene-robot-face-" + Shape());
    EXPECT_TRUE(rig.IsShown("PlayerFace"))
        << "a tap at " << screen.center().x << "," << screen.center().y << " on the robot's screen of " << screen.x
        << "," << screen.y << " " << screen.width << "x" << screen.height << " left its face as it was on " << Shape();
}

// A chosen meme picture fills the screen, so that none of the camera's picture shows round it, nor in the photo, and
// its card shows whole, clear of the buttons.
TEST_P(SelfieScreens, AChosenMemeHidesTheCamerasPicture) {
    OpenTheHubsModes();
    rig.RunUntilShown("MakeAMeme");
    rig.Tap("MakeAMeme");
    rig.RunUntilShown("UsePicture");
    rig.RunFor(0.5f);
    ExpectAbove("PicturePrompt", "MemeCat(Clone)/Picture");
    ExpectInFromTheSides({"ChoiceBack", "NextPicture"});
    rig.Tap("NextPicture");
    rig.RunUntilShown("PrevPicture");
    ExpectInFromTheSides({"PrevPicture"});
    rig.Tap("PrevPicture");
    rig.RunUntilShown("NextPicture");
    rig.Tap("UsePicture");
    rig.RunUntilShown("Caption");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-meme-chosen-" + Shape());
    rig::ExpectWholeAndApart(rig, {"Card", "PictureDone", "PictureBack", "BrandBadge"});
    // Whatever changes as the camera's picture goes is where it showed: along the top and the foot of the screen.
    const engine::Bitmap with = engine::Graphics::ReadScreen();
    rig.Find("Feed").SetActive(false);
    const engine::Bitmap without = engine::Graphics::ReadScreen();
    int seen = 0;
    for (const float along : {0.02f, 0.1f, 0.9f, 0.98f}) {
        const int y = int(along * float(with.height()));
        for (int x = 0; x < with.width(); x += 4)
            if (with.GetPixel(x, y) != without.GetPixel(x, y)) ++seen;
    }
    EXPECT_EQ(seen, 0) << "pixels of the camera's picture round the meme on " << Shape();
}

// The chosen place dragged as far as it goes either way still covers the screen to its sides: the camera's picture
// shows at neither edge.
TEST_P(SelfieScreens, AChosenPlaceDraggedToItsEndsStillHidesTheCamerasPicture) {
    OpenTheScenesCharacters();
    rig.Screenshot("selfie-chosen-park-" + Shape());
    rig::ExpectNoTallBareBand(rig.Pixels(), "the chosen park");
    const float width = engine::Screen::Size().x;
    for (const float towards : {1.0f, -1.0f}) {
        rig.Drag(rig.ScreenPoint(0.5f - 0.4f * towards, 0.45f), rig.ScreenPoint(0.5f + 0.45f * towards, 0.45f));
        rig.Drag(rig.ScreenPoint(0.5f - 0.4f * towards, 0.45f), rig.ScreenPoint(0.5f + 0.45f * towards, 0.45f));
        rig.RunFor(0.3f);
        rig.Find("Feed").SetActive(true);
        const engine::Bitmap with = engine::Graphics::ReadScreen();
        rig.Find("Feed").SetActive(false);
        const engine::Bitmap without = engine::Graphics::ReadScreen();
        // Along the sky's height, clear of the badge and the trays.
        int shown = 0, nearest = with.width();
        for (const float along : {0.3f, 0.4f, 0.5f})
            for (int x = 0; x < with.width(); ++x) {
                const int y = int(along * float(with.height()));
                if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
                ++shown;
                nearest = std::min(nearest, std::min(x, with.width() - 1 - x));
            }
        EXPECT_EQ(shown, 0) << "the camera's picture shows in " << shown << " pixels, from " << nearest
                            << " px off a side of " << width << ", by the place dragged "
                            << (towards > 0 ? "right" : "left") << " on " << Shape();
        rig.Find("Feed").SetActive(true);
    }
}

// The scene mode's trays and their tabs hide the place behind them, so that the flowers and the grass do not show
// through the stickers and characters on offer.
TEST_P(SelfieScreens, TheScenesTraysHideThePlaceBehindThem) {
    OpenTheScenesCharacters();
    ExpectOpaque("CharactersTray", "ChosenPicture");
    ExpectOpaque("SceneTabsBack", "ChosenPicture");
    for (const auto& [tab, tray] :
         {std::pair{"FeaturesToggle", "StickersTray"}, {"DecorationsToggle", "DecorationsTray"}}) {
        rig.Tap(tab);
        rig.RunUntilShown(tray);
        rig.RunFor(0.3f);
        ExpectOpaque(tray, "ChosenPicture");
    }
}

// A meme picture has about as many pixels as it takes on the screen, among the choices and chosen, so that it stays
// sharp rather than a small picture blown up.
TEST_P(SelfieScreens, TheMemePicturesAreDrawnSharp) {
    const auto expectSharp = [&](const std::string& name) {
        constexpr float kMostScreenPixelsAPicturePixel = 1.5f;
        const engine::Ref<engine::Image> picture = rig.Find(name).GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->activeSprite()) << name;
        const float drawn = rig::InkedArea(rig.Find(name)).width, pixels = picture->activeSprite()->rect().width;
        EXPECT_LE(drawn, kMostScreenPixelsAPicturePixel * pixels)
            << name << "'s picture of " << pixels << " pixels is stretched over " << drawn << " on " << Shape();
    };
    OpenTheHubsModes();
    rig.RunUntilShown("MakeAMeme");
    rig.Tap("MakeAMeme");
    rig.RunUntilShown("UsePicture");
    rig.RunFor(0.5f);
    expectSharp("MemeCat(Clone)/Picture");
    expectSharp("MemeCat(Clone)/Spot/Placeholder");
    rig.Tap("NextPicture");
    rig.RunUntilShown("PrevPicture");
    rig.RunFor(0.5f);
    expectSharp("MemeDog(Clone)/Picture");
    rig.Tap("UsePicture");
    rig.RunUntilShown("Caption");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-meme-sharp-" + Shape());
    expectSharp("MemeDog(Clone)/Picture");
}

// The chosen park's sun, and its tree and house on the park's far edge wherever the child drags it, are each a picture
// of its own drawn at most twice as large as its pixels, so that none shows soft.
TEST_P(SelfieScreens, TheChosenParksSunTreeAndHouseAreDrawnSharp) {
    OpenTheScenesCharacters();
    rig::ExpectDrawnSharp(rig.Find("Sun"), "the park's sun");
    for (const float towards : {1.0f, -1.0f}) {
        for (int drag = 0; drag < 2; ++drag)
            rig.Drag(rig.ScreenPoint(0.5f - 0.4f * towards, 0.45f), rig.ScreenPoint(0.5f + 0.45f * towards, 0.45f));
        rig.RunFor(0.3f);
        rig.Screenshot(fmt::format("selfie-park-dragged-{}-{}", towards > 0 ? "right" : "left", Shape()));
        const char* shown = towards > 0 ? "Tree" : "House";
        rig::ExpectDrawnSharp(rig.Find(shown), shown);
    }
}

// The selfie buddy pops up whole beside the face, clear of the tray, on the tallest phone too.
TEST_P(SelfieScreens, TheSelfieBuddyPopsUpWholeOnTheScreen) {
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.Tap("BuddyButton");
    rig.RunUntilShown("BuddyMonkeyPose0");
    rig.RunFor(1);
    rig.Screenshot("selfie-buddy-" + Shape());
    rig::ExpectWholeAndApart(rig, {"BuddyMonkeyPose0", "Tray"});
}

// The tray hides the camera's picture behind it; each tray game's start card keeps its texts within it, and the hat
// games' tutorial captions wrap within the screen, clear of the live score.
TEST_P(SelfieScreens, TheMicrogamesCardsAndCaptionsLieWhole) {
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    ExpectOpaque("Tray", "Feed");
    for (const std::string game : {"Song", "Flight", "Frog", "Moon", "Sing", "Treat", "Balance", "Sorting"}) {
        rig.Tap(game + "WearMicrogame");
        rig.RunUntilShown(game + "PlayMicrogame");
        rig::ExpectWholeAndApart(
            rig, {game + "MicrogameTitle", game + "MicrogameSubText", game + "BestScorePanel", game + "PlayMicrogame"});
        // The card lies between the camera's top row and the tray's games.
        for (const char* beside : {"BrandBadge", "SelfieBack", "Prompt", "FilterButton", "BuddyButton",
                                   "TreatWearMicrogame", "BalanceWearMicrogame", "SortingWearMicrogame"})
            ExpectClearOf(game + "MicrogameCard", beside);
        ExpectOpaque(game + "MicrogameCard", "Feed");
    }
    rig.Screenshot("selfie-microgame-card-" + Shape());
    // The caption stays up through the countdown, whose digit must not cover it.
    const struct {
        std::string game, exit;
    } captioned[] = {{"Balance", "BalanceExitGame"}, {"Sorting", "SortingExitGame"}, {"Moon", "ExitMoonGame"}};
    for (const auto& [game, exit] : captioned) {
        rig.Tap(game + "WearMicrogame");
        rig.Tap(game + "PlayMicrogame");
        rig.RunUntilShown(game + "TutorialText");
        rig.RunUntilShown(game + "Countdown");
        rig::ExpectWholeAndApart(rig, {game + "TutorialText", game + "LiveScore", game + "Countdown"});
        rig.Tap(exit);
        rig.RunUntilShown(game + "PlayMicrogame");
        rig.Tap(game + "CloseMicrogame");
    }
}

// The selfie's frame, swiped onto the picture, runs along the screen's four edges on every shape, as the photo keeps
// it: none of it is cut off at the sides of a long phone, nor stands in from them on a tablet.
TEST_P(SelfieScreens, TheSelfiesFrameRunsAlongTheScreensEdges) {
    constexpr float kPixel = 1;
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    // From no frame to the dotted one, across more than the share of the width that a swipe must cross.
    rig.Swipe(rig.ScreenPoint(0.8f, 0.6f), {-0.6f * engine::Screen::Width(), 0});
    rig.RunFor(1.5f);
    rig.Screenshot("selfie-frame-" + Shape());
    std::optional<engine::Rect> frame;
    for (const engine::Ref<engine::Transform>& slot : rig.Find("FrameStrip").transform().Children())
        if (slot->object().GetComponent<engine::Image>() && rig::Sight::IsShown(slot->object()))
            frame = rig::Sight::AreaOf(slot->object());
    ASSERT_TRUE(frame) << "no frame shows after the swipe on " << Shape();
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE(std::abs(frame->x) < kPixel && std::abs(frame->y) < kPixel &&
                std::abs(frame->xMax() - screen.x) < kPixel && std::abs(frame->yMax() - screen.y) < kPixel)
        << "the frame at " << frame->x << "," << frame->y << " " << frame->width << "x" << frame->height
        << " is not the screen's " << screen.x << "x" << screen.y << " on " << Shape();
}

// The frog's fly comes in from the side, hovers where the tongue reaches and flies off again, all clear of the live
// score: the view keeps its height, so on a taller phone the world behind the interface stands larger.
TEST_P(SelfieScreens, TheFrogsFliesKeepClearOfItsScore) {
    constexpr float kFlightSeconds = 4.5f, kStepSeconds = 0.1f;
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.Tap("FrogWearMicrogame");
    rig.Tap("FrogPlayMicrogame");
    rig.RunUntilShown("Fly(Clone)", 15);
    for (float t = 0; t < kFlightSeconds && rig.IsShown("Fly(Clone)"); t += kStepSeconds) {
        ExpectClearOf("Fly(Clone)", "FrogLiveScore");
        if (HasFailure()) break;
        rig.RunFor(kStepSeconds);
    }
    rig.Screenshot("selfie-frog-flight-" + Shape());
}

// In the hat games what rides the hat on the head's top, the hamster or the treat, lies clear of the live score.
TEST_P(SelfieScreens, TheHatGamesRidersKeepClearOfTheirScore) {
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    const engine::Ref<BalancingMinigame> balance = rig.Find<BalancingMinigame>("BalanceGame");
    const engine::Ref<SortingHatMicrogame> sorting = rig.Find<SortingHatMicrogame>("SortingGame");
    const struct {
        std::string prefix;
        std::function<engine::SceneObject*()> rider;
    } games[] = {
        {"Balance",
         [&] { return balance->plimsy() && balance->plimsy()->isColliding ? &balance->plimsy()->object() : nullptr; }},
        {"Sorting",
         [&] { return sorting->treat() && sorting->treat()->isColliding ? &sorting->treat()->object() : nullptr; }},
    };
    for (const auto& [prefix, rider] : games) {
        rig.Tap(prefix + "WearMicrogame");
        rig.RunUntilShown(prefix + "PlayMicrogame");
        rig.Tap(prefix + "PlayMicrogame");
        rig.RunUntil([&] { return rider() != nullptr; }, 15);
        ASSERT_TRUE(rider()) << prefix << ": nothing came to rest on the hat";
        rig.Screenshot("selfie-hat-" + prefix + "-" + Shape());
        const engine::Rect area = rig::InkedArea(*rider()), words = rig::InkedArea(rig.Find(prefix + "LiveScore"));
        EXPECT_FALSE(area.Overlaps(words))
            << rider()->name() << " at " << area.x << "," << area.y << " lies under " << prefix << "LiveScore at "
            << words.x << "," << words.y << " on " << Shape();
        rig.Tap(prefix + "ExitGame");
        rig.RunUntilShown(prefix + "CloseMicrogame");
        rig.Tap(prefix + "CloseMicrogame");
        rig.RunFor(0.5f);
    }
}

// The sorting hat's monkey and bunny, and the treat each wants over it, stand whole at the screen's sides: the view
// keeps its height, so the tallest phone sees the least of the hat world's width.
TEST_P(SelfieScreens, TheSortingHatsCatchersStandWholeAtTheSides) {
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.Tap("SortingWearMicrogame");
    rig.RunUntilShown("SortingPlayMicrogame");
    rig.Tap("SortingPlayMicrogame");
    rig.RunUntilShown("SortingWantsMonkey", 15);
    rig.Screenshot("selfie-sorting-catchers-" + Shape());
    // The screen's outermost columns, across the rows where the catchers and their treats stand, show only the
    // camera's cool wall: the monkey's fur, the banana and the carrot are warm.
    const engine::Rect band =
        rig::InkedArea(rig, {"SortingMonkey", "SortingBunny", "SortingWantsMonkey", "SortingWantsBunny"});
    const engine::Bitmap screen = engine::Graphics::ReadScreen();
    constexpr int kWarmer = 40;
    for (const int x : {0, screen.width() - 1}) {
        int warm = 0;
        for (int y = std::max(0, int(band.y)); y < std::min(screen.height(), int(band.yMax())); ++y) {
            const engine::Color32 p = screen.GetPixel(x, y);
            if (int(p.r) > int(p.b) + kWarmer) ++warm;
        }
        EXPECT_EQ(warm, 0) << "a catcher or its treat is cut by the screen's " << (x == 0 ? "left" : "right")
                           << " side on " << Shape() << " (" << warm << " warm pixels in its outermost column)";
    }
}

// "Make a face" opens the faces under their own name and a word on what to do; the face photo's long prompt then
// clears the brand's badge and the way back.
TEST_P(SelfieScreens, MakeAFaceOpensTheFacesAndThePhotosPromptClearsTheBadge) {
    rig.Launch("selfie");
    rig.RunUntilShown("MakeAFace");
    rig.Tap("MakeAFace");
    rig.RunUntilShown("Face0");
    EXPECT_FALSE(rig.IsShown("GalleryTitle")) << "the faces are not the pictures";
    rig::ExpectWholeAndApart(rig, {"FaceGalleryTitle", "FaceGalleryHint", "FaceGallerySlots", "Back"});
    rig.Screenshot("selfie-faces-" + Shape());
    rig.Tap("Face0");
    rig.RunUntilShown("Shutter");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-face-photo-" + Shape());
    rig::ExpectWholeAndApart(rig, {"Prompt", "BrandBadge", "FaceBack", "FacePrompt", "Shutter"});
    ExpectInFromTheSides({"FaceBack"});
    rig.Tap("Shutter");
    rig.RunUntilShown("KeepBack");
    ExpectInFromTheSides({"KeepBack"});
    // A tap on the face kept asks whether to take it again, on a card that stands whole in from the sides.
    rig.Tap("KeepFace");
    rig.RunUntilShown("FaceGallery");
    rig.RunFor(1);
    rig.Tap("Face0");
    rig.RunUntilShown("ReplacePopup/Panel");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-face-again-" + Shape());
    ExpectInFromTheSides({"ReplacePopup/Panel"});
}

// Before a video is kept, the gallery's way to the videos is greyed whole, with none of the backdrop's specks through
// it.
TEST_P(SelfieScreens, TheWayToTheVideosShowsGreyedBeforeOneIsKept) {
    OpenTheHubsModes();
    rig.RunUntilShown("OpenGallery");
    rig.Tap("OpenGallery");
    rig.RunUntilShown("ToVideos");
    rig.RunFor(0.5f);
    ASSERT_FALSE(rig.Find<engine::Button>("ToVideos").interactable());
    ExpectOpaque("ToVideos", "Confetti");
}

// The video scrapbook's cells, one kept video and a full page of them, lie clear of its title and its way back; the
// gallery's way back and its way to the videos stand clear of the screen's sides.
TEST_P(SelfieScreens, TheVideoScrapbookLiesWholeAndApart) {
    constexpr int kFullScrapbookPage = 6;
    const rig::RigOptions screen = rig::ScreenOf(GetParam());
    SelfieRig::AddVideos(rig, 1, screen.width, screen.height);
    OpenTheHubsModes();
    rig.RunUntilShown("OpenGallery");
    rig.Tap("OpenGallery");
    rig.RunUntilShown("ToVideos");
    rig::ExpectWholeAndApart(rig, {"GalleryTitle", "Back", "ToVideos"});
    // Nor do its two buttons stand against the screen's sides, where a child's finger slips off.
    constexpr float kFromTheSide = 0.03f;  // Of the screen's width.
    const float width = engine::Screen::Width();
    EXPECT_GT(rig::InkedArea(rig.Find("Back")).x, kFromTheSide * width) << "Back stands against the left side";
    EXPECT_LT(rig::InkedArea(rig.Find("ToVideos")).xMax(), (1 - kFromTheSide) * width)
        << "My videos stands against the right side";
    rig.Screenshot("selfie-gallery-" + Shape());
    int kept = 1;
    engine::Rect lone;
    for (const int more : {0, 5}) {
        SelfieRig::AddVideos(rig, more, screen.width, screen.height, 100 + kept);
        kept += more;
        rig.Tap("ToVideos");
        rig.RunUntilShown("ScrapbookVideo0");
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("selfie-video-scrapbook-{}-{}", kept, Shape()));
        std::vector<std::string> shown = {"VideoScrapbookTitle", "VideosBack"};
        for (int i = 0; i < kept; ++i) shown.push_back("ScrapbookVideo" + std::to_string(i));
        rig::ExpectWholeAndApart(rig, shown);
        // As the pictures' page does, the page shows each of its cells, the empty ones as cards, and a lone video
        // stands in the first, where the first of a full page stands.
        const engine::Rect first = rig::InkedArea(rig.Find("ScrapbookVideo0"));
        if (kept == 1) lone = first;
        EXPECT_NEAR(first.x, lone.x, 1) << "with " << kept << " videos the first moves from where it stands alone";
        EXPECT_NEAR(first.y, lone.y, 1) << "with " << kept << " videos the first moves from where it stands alone";
        EXPECT_LT(first.xMax(), width / 2) << "the first video stands at " << first.x << " and not in the left column";
        // A thumbnail has the shape of the screen it was filmed on, and fills its card with no bare band beside it.
        constexpr float kCardBorder = 2;  // Pixels, of the card's own smoothing round the thumbnail.
        for (const int i : {0, kept - 1}) {
            const std::string index = std::to_string(i);
            const engine::Rect card = rig::InkedArea(rig.Find("ScrapbookCell" + index)),
                               thumbnail = rig::DrawnArea(rig, "ScrapbookVideo" + index);
            EXPECT_TRUE(std::abs(thumbnail.width - card.width) <= kCardBorder &&
                        std::abs(thumbnail.height - card.height) <= kCardBorder)
                << "the thumbnail of video " << i << " is " << thumbnail.width << "x" << thumbnail.height
                << " in its card of " << card.width << "x" << card.height;
        }
        std::vector<std::string> cells = {"VideoScrapbookTitle", "VideosBack"};
        for (int i = 0; i < kFullScrapbookPage; ++i) cells.push_back("ScrapbookCell" + std::to_string(i));
        rig::ExpectWholeAndApart(rig, cells);
        EXPECT_GT(rig::InkedArea(rig.Find("VideosBack")).x, kFromTheSide * width) << "Back stands against the side";
        EXPECT_FALSE(rig.IsShown("ScrapbookVideo" + std::to_string(kept)));
        rig.Tap("VideosBack");
        rig.RunUntilShown("ToVideos");
    }
}

// A kept video plays over the whole page with its one button, Done, which stands in the middle of the screen's foot
// rather than off to one side with nothing beside it.
TEST_P(SelfieScreens, AKeptVideoPlaysWithItsDoneInTheMiddle) {
    const rig::RigOptions screen = rig::ScreenOf(GetParam());
    SelfieRig::AddVideos(rig, 1, screen.width, screen.height);
    // The kept record names footage that this test does not film.
    rig.log.ExpectError("cannot play the video");
    OpenTheHubsModes();
    rig.RunUntilShown("OpenGallery");
    rig.Tap("OpenGallery");
    rig.RunUntilShown("ToVideos");
    rig.Tap("ToVideos");
    rig.RunUntilShown("ScrapbookVideo0");
    rig.Tap("ScrapbookVideo0");
    rig.RunUntilShown("StopWatching");
    rig.RunFor(0.5f);
    rig.Screenshot("selfie-video-playing-" + Shape());
    constexpr float kOffTheMiddle = 0.02f;  // Of the screen's width.
    const float width = engine::Screen::Width(), middle = rig::InkedArea(rig.Find("StopWatching")).center().x;
    EXPECT_NEAR(middle, width / 2, kOffTheMiddle * width) << "Done stands at " << middle << " on " << Shape();
}

using SceneButtons = SelfieRig;

// A scene button that is switched off leaves the screen where it is; switched on again, it changes the scene.
TEST_F(SceneButtons, ChangeTheSceneOnlyWhileTheyAreEnabled) {
    AddFace();  // So that the title offers its ordinary play button.
    rig.Launch("selfie");
    rig.RunUntilShown("ToHub");
    rig.RunFor(0.5f);
    const engine::Ref<Variables::LoadSceneOnClick> toHub = rig.Find<Variables::LoadSceneOnClick>("ToHub");
    ASSERT_TRUE(toHub->enabled()) << "the play button's graph turns its scene button on";
    toHub->SetEnabled(false);
    rig.Tap("ToHub");
    rig.RunFor(2);
    ASSERT_TRUE(toHub) << "the title was left";
    EXPECT_FALSE(rig.IsShown("Strip"));

    toHub->SetEnabled(true);
    rig.Tap("ToHub");
    rig.RunUntilShown("Strip");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, SelfieScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

/// The same on phones and tablets held sideways.
struct SelfieSidewaysScreens : SelfieScreens {
    static constexpr float kPulseSeconds = 1.5f, kFrameSeconds = 1 / 30.f;
    /// Of the hand's width, from its end nearest the button; and of its height, how far below its top a pointing
    /// finger comes out at most.
    static constexpr float kFingertipShare = 0.1f, kFingerBelowTheTop = 0.5f;
};

// The hand that points at a start card's Play button on the first card of a save stays in the card, clear of the
// shutter below it, while it pulses.
TEST_P(SelfieSidewaysScreens, TheStartCardsHandPointsAtPlayClearOfTheShutter) {
    rig.host.landscape = true;
    OpenTheHubsModes();
    rig.RunUntilShown("TakeASelfie");
    rig.Tap("TakeASelfie");
    rig.RunUntilShown("Shutter");
    rig.Tap("FrogWearMicrogame");
    rig.RunUntilShown("FrogPlayHintHand");
    // Through a whole pulse, frame by frame: the hand is largest for only a moment.
    for (float t = 0; t < kPulseSeconds; t += kFrameSeconds) {
        rig.RunFor(kFrameSeconds);
        ExpectClearOf("FrogPlayHintHand", "Shutter");
        ExpectClearOf("FrogPlayHintHand", "FrogPlayMicrogame");
    }
    rig.Screenshot("selfie-frog-tip-" + Shape());
    // It reads as a hand that points, and not as a thumb turned down: the fingertip, at the end nearest the button,
    // comes out of the hand's upper half, the fist under it, where a thumb turned down hangs under the finger.
    engine::SceneObject& hand = rig.Find("FrogPlayHintHand");
    const engine::Rect area = rig::Sight::AreaOf(hand).value_or(engine::Rect{});
    const engine::Bitmap with = engine::Graphics::ReadScreen();
    hand.SetActive(false);
    const engine::Bitmap without = engine::Graphics::ReadScreen();
    hand.SetActive(true);
    std::vector<engine::Vec2> ink;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
            if (with.GetPixel(x, y) != without.GetPixel(x, y))
                ink.push_back({static_cast<float>(x), static_cast<float>(y)});
    ASSERT_FALSE(ink.empty()) << "no hand drawn on " << Shape();
    engine::Vec2 low = ink.front(), high = ink.front();
    for (const engine::Vec2 pixel : ink) {
        low = engine::Min(low, pixel);
        high = engine::Max(high, pixel);
    }
    float tip = 0;
    int tipPixels = 0;
    for (const engine::Vec2 pixel : ink)
        if (pixel.x < low.x + kFingertipShare * (high.x - low.x)) {
            tip += pixel.y;
            ++tipPixels;
        }
    const float belowTheTop = (high.y - tip / static_cast<float>(tipPixels)) / (high.y - low.y);
    EXPECT_LT(belowTheTop, kFingerBelowTheTop) << "a thumb hangs under the finger, as in a thumbs-down, on " << Shape();
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, SelfieSidewaysScreens, testing::ValuesIn(rig::kLandscapeScreens),
                         rig::SizeName);

}  // namespace
}  // namespace Selfie
