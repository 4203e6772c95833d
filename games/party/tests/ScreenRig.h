#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/party/gui/GuiManager.h"
#include "platform/core/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

/// Steps of the party's screens that the play-throughs by touch share.
namespace QEL::Gui::ScreenRig {

inline constexpr float kPatience = 60;

inline engine::Ref<Pavo::SScreen> Screen() {
    const engine::Ref<Pavo::SScreenManager> router = Pavo::SApplication::guiManager();
    return router ? router->currentScreen() : nullptr;
}

inline std::string ScreenName() {
    const engine::Ref<Pavo::SScreenManager> router = Pavo::SApplication::guiManager();
    return router ? router->currentScreenName() : "";
}

/// The current screen's popup, of a class, or none.
template <class T>
engine::Ref<T> Popup() {
    const engine::Ref<Pavo::SScreen> screen = Screen();
    return screen && screen->popup() ? screen->popup().As<T>() : nullptr;
}

inline std::string Describe(const engine::Rect& area) {
    return std::to_string(static_cast<int>(area.x)) + "," + std::to_string(static_cast<int>(area.y)) + " " +
           std::to_string(static_cast<int>(area.width)) + "x" + std::to_string(static_cast<int>(area.height));
}

/// The screen areas that the shown objects of each name cover: the inked lines of a label, or the object's own
/// rectangle.
inline std::vector<engine::Rect> DrawnAreas(rig::Rig& rig, const std::vector<std::string>& names) {
    std::vector<engine::Rect> areas;
    for (const std::string& name : names) {
        for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(name))
            areas.push_back(rig::InkedArea(*object));
    }
    return areas;
}

using rig::Sight::PicturesArea;

/// The screen areas of the shown parts of the models under the objects of each name.
inline std::vector<engine::Rect> ModelAreas(rig::Rig& rig, const std::vector<std::string>& names) {
    std::vector<engine::Rect> areas;
    const auto addParts = [&](const auto& self, engine::SceneObject& object) -> void {
        if (!object.IsActive()) return;
        const engine::Ref<engine::Renderer> renderer = object.GetComponent<engine::Renderer>();
        if (renderer && renderer->enabled() && rig::Sight::IsShown(object))
            if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(object); area && area->width > 0)
                areas.push_back(*area);
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    for (const std::string& name : names) {
        for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(name)) addParts(addParts, *object);
    }
    return areas;
}

/// Each area lies whole on the screen, and no two meet.
inline void ExpectApart(const std::vector<engine::Rect>& areas, const std::string& what) {
    constexpr float kHalfPixel = 0.5f;
    const engine::Vec2 screen = engine::Screen::Size();
    for (std::size_t one = 0; one < areas.size(); ++one) {
        const engine::Rect& area = areas[one];
        EXPECT_TRUE(area.width * area.height > 0) << what << " " << one << " is not shown";
        EXPECT_TRUE(area.x > -kHalfPixel && area.y > -kHalfPixel && area.xMax() < screen.x + kHalfPixel &&
                    area.yMax() < screen.y + kHalfPixel)
            << what << " " << one << " is cut off by the screen's edge";
        for (std::size_t other = 0; other < one; ++other)
            EXPECT_FALSE(area.Overlaps(areas[other]))
                << what << " " << Describe(areas[other]) << " and " << Describe(area) << " meet";
    }
}

/// Every shown label of these names reads whole: on the screen, clear of the others and of the figures' models.
inline void ExpectLabelsClearOfEachOtherAndOfFigures(rig::Rig& rig, const std::vector<std::string>& labels,
                                                     const std::vector<std::string>& figures) {
    const std::vector<engine::Rect> texts = DrawnAreas(rig, labels), models = ModelAreas(rig, figures);
    ASSERT_FALSE(texts.empty());
    ASSERT_FALSE(models.empty());
    ExpectApart(texts, "label");
    for (std::size_t text = 0; text < texts.size(); ++text)
        for (std::size_t model = 0; model < models.size(); ++model)
            EXPECT_FALSE(texts[text].Overlaps(models[model]))
                << "label " << text << " at " << Describe(texts[text]) << " is under model " << model << " at "
                << Describe(models[model]);
}

/// Finds a part of a screen by its name.
using FindPart = std::function<engine::SceneObject&(const std::string&)>;

/// Finds the parts of `screen` by their names: for a popup whose screen underneath has parts of the same names.
inline FindPart PartsOf(Pavo::SScreen& screen) {
    return [&screen](const std::string& name) -> engine::SceneObject& {
        const engine::Ref<Pavo::GuiControl> control = screen.GetControl(name);
        if (!control || !control->gameObject()) throw std::out_of_range("the screen has no " + name);
        return *control->gameObject();
    };
}

/// The contrast of two colours as the eye sees it, from 1 (the same) to 21 (black on white).
inline float ContrastOf(engine::Color32 one, engine::Color32 other) {
    const auto luminance = [](engine::Color32 c) {
        const auto linear = [](std::uint8_t channel) {
            const float v = static_cast<float>(channel) / 255;
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

/// Fails unless a tenth of the pixels over `name`'s picture, or over the lines of its words, stand out from the ground
/// just left of them, by a contrast at which large, bold words read: white words or numbers on a pale ground leave next
/// to none.
inline void ExpectStandsOut(rig::Rig& rig, const std::string& name) {
    constexpr float kReads = 3;          // the least contrast at which large, bold words read
    constexpr float kInkedShare = 0.1f;  // of the picture's box
    constexpr int kBeside = 6;           // pixels left of the box
    engine::SceneObject& part = rig.Find(name);
    const std::optional<engine::Rect> area =
        part.GetComponent<engine::Text>() ? std::optional{rig::InkedArea(part)} : PicturesArea(part);
    ASSERT_TRUE(area) << name << " is not shown";
    const engine::Bitmap screen = rig.Pixels();
    const int middle = static_cast<int>(area->y + area->height / 2);
    const engine::Color32 ground =
        screen.GetPixel(std::max(0, static_cast<int>(area->x) - kBeside), std::clamp(middle, 0, screen.height() - 1));
    int inked = 0, all = 0;
    for (int y = std::max(0, static_cast<int>(area->y)); y < std::min<float>(area->yMax(), screen.height()); ++y)
        for (int x = std::max(0, static_cast<int>(area->x)); x < std::min<float>(area->xMax(), screen.width()); ++x) {
            ++all;
            inked += ContrastOf(screen.GetPixel(x, y), ground) >= kReads;
        }
    ASSERT_GT(all, 0) << name << " lies off the screen";
    EXPECT_GE(static_cast<float>(inked) / static_cast<float>(all), kInkedShare)
        << name << " at " << Describe(*area) << " on " << int{ground.r} << "," << int{ground.g} << "," << int{ground.b}
        << ": " << inked << " of its " << all << " pixels stand out";
}

/// The least side of a button, as a share of the screen's width, that a finger can take.
inline constexpr float kFinger = 0.085f;

/// The least height of a word's letters, as a share of the screen's shorter side, that a child reads at arm's length.
inline constexpr float kReadableShare = 0.044f;

/// Its buttons are of a finger's size.
inline void ExpectButtonsForAFinger(const std::vector<std::string>& buttons, const FindPart& find) {
    const engine::Vec2 screen = engine::Screen::Size();
    for (const std::string& button : buttons) {
        const engine::Rect area = rig::InkedArea(find(button));
        EXPECT_GT(std::min(area.width, area.height), screen.x * kFinger) << button << " is too small for a finger";
    }
}

/// Each part is shown whole on the screen, and clear of the others. Gives their areas, in the order of their names.
inline std::vector<engine::Rect> ExpectPartsWholeAndApart(const std::vector<std::string>& names, const FindPart& find) {
    constexpr float kHalfPixel = 0.5f;
    const engine::Vec2 screen = engine::Screen::Size();
    std::vector<engine::Rect> areas;
    for (const std::string& name : names) {
        engine::SceneObject& part = find(name);
        const engine::Rect area = rig::InkedArea(part);
        EXPECT_TRUE(rig::Sight::IsShown(part) && area.width * area.height > 0) << name << " is not shown";
        EXPECT_TRUE(area.x > -kHalfPixel && area.y > -kHalfPixel && area.xMax() < screen.x + kHalfPixel &&
                    area.yMax() < screen.y + kHalfPixel)
            << name << " at " << Describe(area) << " is cut off by the screen's edge";
        for (std::size_t other = 0; other < areas.size(); ++other)
            EXPECT_FALSE(area.Overlaps(areas[other])) << name << " overlaps " << names[other];
        areas.push_back(area);
    }
    return areas;
}

/// `band`, in a picture `height` pixels tall, is no taller than an eighth of it. `what` says what fills it.
inline void ExpectShortBand(const rig::BareBand& band, int height, std::string_view what) {
    constexpr float kMostBare = 1 / 8.f;  // of the height
    EXPECT_LT(static_cast<float>(band.height()), static_cast<float>(height) * kMostBare)
        << "the screen is " << what << " from " << band.from << " to " << band.to << " pixels above the foot, "
        << 100 * band.height() / height << "% of its height";
}

/// Held upright, the screen's parts, from the title to the buttons at the foot, leave no band across it bare taller
/// than an eighth of its height. With `sheet`, a popup's sheet over the height, only the rows across the sheet are
/// read, since the dimmed screen at its sides is never bare.
inline void ExpectNoTallBareBand(rig::Rig& rig, std::optional<engine::Rect> sheet = {}) {
    constexpr int kSheetEdge = 4;  // pixels in from the sheet's sides, clear of their smoothing
    const engine::Bitmap picture = rig.Pixels();
    const rig::BareBand bare = sheet ? rig::TallestBareBand(picture, static_cast<int>(sheet->x) + kSheetEdge,
                                                            static_cast<int>(sheet->xMax()) - kSheetEdge)
                                     : rig::TallestBareBand(picture);
    ExpectShortBand(bare, picture.height(), "bare");
}

/// Nor does it leave a band taller than an eighth of its height down which nothing is drawn, however plain posts or
/// pillars break its rows.
inline void ExpectNoTallStillBand(rig::Rig& rig) {
    const engine::Bitmap picture = rig.Pixels();
    ExpectShortBand(rig::TallestStillBand(picture), picture.height(), "still");
}

/// The columns of the screen right of the button `name`, which stands at the foot: its picture breaks the rows of the
/// band beside it, which the eye still takes for bare. Fails when the button is not shown.
inline engine::Rect RightOfButton(rig::Rig& rig, const std::string& name) {
    const std::optional<engine::Rect> button = PicturesArea(rig.Find(name));
    EXPECT_TRUE(button) << name << " is not shown";
    return engine::Rect::MinMax({button ? button->xMax() : 0, 0}, engine::Screen::Size());
}

/// Calls `visit` with each shown picture under `part`, itself included: every enabled image with a sprite on an active
/// object, parents before their children.
inline void ForEachShownPicture(engine::SceneObject& part,
                                const std::function<void(engine::SceneObject&, engine::Image&)>& visit) {
    if (!part.IsActive()) return;
    if (const engine::Ref<engine::Image> image = part.GetComponent<engine::Image>();
        image && image->enabled() && image->activeSprite())
        visit(part, *image);
    for (const engine::Ref<engine::Transform>& child : part.transform().Children())
        ForEachShownPicture(child->object(), visit);
}

/// Of the painted pixels of `image`'s picture, how many there are and how many `marks` picks out against the
/// picture's ground: its colour `inset` of its width in from its left edge, halfway up.
struct MarkedPixels {
    int painted = 0, marked = 0;
};
inline MarkedPixels CountMarkedPixels(const engine::Image& image, float inset,
                                      const std::function<bool(engine::Color32 pixel, engine::Color32 ground)>& marks) {
    const engine::Bitmap& pixels = image.activeSprite()->texture->bitmap();
    const engine::Rect rect = image.activeSprite()->rect();
    const engine::Color32 ground = pixels.GetPixel(int(rect.x + rect.width * inset), int(rect.center().y));
    constexpr int kPainted = 128;
    MarkedPixels count;
    for (int y = int(rect.y); y < int(rect.yMax()); ++y) {
        for (int x = int(rect.x); x < int(rect.xMax()); ++x) {
            const engine::Color32 pixel = pixels.GetPixel(x, y);
            if (pixel.a < kPainted) continue;
            ++count.painted;
            count.marked += marks(pixel, ground);
        }
    }
    return count;
}

/// Every shown picture under `part` is drawn at its size, sharp: no more than `mostMagnified` times enlarged on the
/// screen, and with crisp outlines of its own rather than those of a small picture enlarged. `name` names it in a
/// failure.
inline void ExpectPicturesSharp(engine::SceneObject& part, const std::string& name, float mostMagnified = 2) {
    int pictures = 0;
    ForEachShownPicture(part, [&](engine::SceneObject& object, engine::Image&) {
        ++pictures;
        rig::ExpectDrawnSharp(object, name, mostMagnified);
        rig::ExpectCrispOutline(object, name);
    });
    EXPECT_GT(pictures, 0) << name << " shows no picture";
}

/// The sheet that a popup held upright stands on, from its top to its foot.
inline engine::Rect SheetArea(const FindPart& find) {
    const std::optional<engine::Rect> top = PicturesArea(find("sheet")), foot = PicturesArea(find("sheetFoot"));
    if (!top || !foot) throw std::out_of_range("the popup stands on no sheet");
    return engine::Rect::MinMax(engine::Min(top->min(), foot->min()), engine::Max(top->max(), foot->max()));
}

/// A screen laid out for the upright screen: its parts whole and apart, its buttons of a finger's size, and the parts
/// between its top and bottom edges, `middle`, standing over the height rather than in a band across its middle.
inline void ExpectUprightLayout(rig::Rig& rig, const std::vector<std::string>& middle,
                                const std::vector<std::string>& buttons, const std::vector<std::string>& others,
                                FindPart find = {}) {
    constexpr float kReach = 1 / 3.f;  // of the height, from the top and from the bottom
    if (!find) find = [&rig](const std::string& name) -> engine::SceneObject& { return rig.Find(name); };
    std::vector<std::string> names = middle;  // each once: a middle part may be a button too
    for (const std::vector<std::string>* more : {&buttons, &others})
        for (const std::string& name : *more)
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    const std::vector<engine::Rect> areas = ExpectPartsWholeAndApart(names, find);
    ExpectButtonsForAFinger(buttons, find);
    const engine::Vec2 screen = engine::Screen::Size();
    engine::Vec2 low{screen.x, screen.y}, high{0, 0};
    for (std::size_t part = 0; part < middle.size(); ++part) {
        low = engine::Min(low, areas[part].min());
        high = engine::Max(high, areas[part].max());
    }
    EXPECT_GT(high.y, screen.y * (1 - kReach)) << "the parts begin far below the top";
    EXPECT_LT(low.y, screen.y * kReach) << "the parts end far above the bottom";
}

inline void RunUntilScreen(rig::Rig& rig, const std::string& id) {
    for (int step = 0; step < 600 && ScreenName() != id; ++step) rig.RunFor(0.1f);
    ASSERT_EQ(ScreenName(), id);
}

/// From the title, once it is launched, to the mode selection at rest.
inline void OpenModesFromTitle(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(2);
    rig.Tap("mcGuiBtnPlay");
    RunUntilScreen(rig, GuiManager::SC_SELECT_MODE);
    rig.RunFor(1);
}

/// From the title, once it is launched, to the set-up screen of a mode page: 1 party, 2 free, 3 rush.
inline void OpenSetUpFromTitle(rig::Rig& rig, int page) {
    OpenModesFromTitle(rig);
    for (int step = 1; step < page; ++step) {
        rig.Tap("mcGuiBtnScrollRight");
        rig.RunFor(0.5f);
    }
    rig.Tap("mcGuiCollisionMode");
    RunUntilScreen(rig, page == 2 ? GuiManager::SC_FREE_MODE : GuiManager::SC_PARTYRUSH_MODE);
    rig.RunFor(1.5f);
}

/// From the title, once it is launched, to the party's set-up.
inline void OpenPartySetUpFromTitle(rig::Rig& rig) { OpenSetUpFromTitle(rig, 1); }

/// From the title to the party's set-up.
inline void OpenPartySetUp(rig::Rig& rig) {
    rig.Launch("party");
    OpenPartySetUpFromTitle(rig);
}

/// From a set-up with one human: its check, the character of the grid's slot `slot` (from 1), and the check that
/// confirms it.
inline void ChooseCharacter(rig::Rig& rig, int slot) {
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap("mcGuiSlot" + std::to_string(slot));
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnCheck1");
}

/// The first player's ready, once the characters view shows it.
inline void TapReady(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnReady1");
}

/// From a party's set-up with one human, through its first character, to the board selection at rest.
inline void ChooseCharacterUpToTheBoards(rig::Rig& rig) {
    ChooseCharacter(rig, 1);
    rig.RunUntilShown("mcGuiCollisionBoard", kPatience);
    rig.RunFor(1);
}

/// From a party's set-up with one human, through its first character, to the tap on the board, which brings the
/// bots to their podiums.
inline void ChooseCharacterAndTapTheBoard(rig::Rig& rig) {
    ChooseCharacterUpToTheBoards(rig);
    rig.Tap("mcGuiCollisionBoard");
}

/// From a party's set-up with one human, through its first character and the board, to the board.
inline void ChooseCharacterAndBoard(rig::Rig& rig) {
    ChooseCharacterAndTapTheBoard(rig);
    TapReady(rig);
    RunUntilScreen(rig, GuiManager::SC_PARTY_BOARD);
}

/// From the title through a party's set-up with one human, its first character and the board, to the board.
inline void OpenPartyBoard(rig::Rig& rig) {
    OpenPartySetUp(rig);
    ChooseCharacterAndBoard(rig);
}

/// From the title through a rush's set-up with its defaults, the third character and the players' ready, to the tap
/// that leads to its first roulette.
inline void StartRush(rig::Rig& rig) {
    rig.Launch("party");
    OpenSetUpFromTitle(rig, 3);
    ChooseCharacter(rig, 3);
    TapReady(rig);
}

/// How many pixels of a picture lie within an area, and how many of them are of one colour.
struct Tally {
    int all = 0, ofColour = 0;
};

inline Tally CountPixels(const engine::Bitmap& picture, const engine::Rect& area, engine::Color32 colour) {
    Tally tally;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            if (!picture.Contains(x, y)) continue;
            ++tally.all;
            tally.ofColour += picture.GetPixel(x, y) == colour;
        }
    }
    return tally;
}

/// The hue of a colour, in degrees.
inline float HueOf(engine::Color32 c) {
    const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    if (high == low) return 0;
    const float span = static_cast<float>(high - low);
    float hue = high == c.r   ? static_cast<float>(c.g - c.b) / span
                : high == c.g ? 2 + static_cast<float>(c.b - c.r) / span
                              : 4 + static_cast<float>(c.r - c.g) / span;
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

/// How far apart two hues lie round the colour wheel, in degrees.
inline float HueApart(float a, float b) {
    const float apart = std::abs(a - b);
    return std::min(apart, 360 - apart);
}

/// The hue that most of the strongly coloured pixels of `picture` in `area` share, to the middle of its tenth of a
/// right angle; none where no pixel there that `counts` is strongly coloured.
inline std::optional<float> CommonHue(const engine::Bitmap& picture, const engine::Rect& area,
                                      const std::function<bool(int x, int y)>& counts = {}) {
    constexpr int kStrong = 120;  // of 255, between the strongest and the weakest channel
    constexpr float kBin = 10;    // degrees
    std::array<int, 36> bins{};
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            if (!picture.Contains(x, y) || (counts && !counts(x, y))) continue;
            const engine::Color32 c = picture.GetPixel(x, y);
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < kStrong) continue;
            ++bins.at(static_cast<std::size_t>(HueOf(c) / kBin) % bins.size());
        }
    }
    const auto most = std::ranges::max_element(bins);
    if (*most == 0) return std::nullopt;
    return static_cast<float>(most - bins.begin()) * kBin + kBin / 2;
}

}  // namespace QEL::Gui::ScreenRig
