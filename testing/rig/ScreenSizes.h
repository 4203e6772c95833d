#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/rig/Rig.h"
#include "testing/rig/Sight.h"

/// For tests that run over a table of screen sizes:
///
///     struct Screens : testing::TestWithParam<engine::Vec2> {
///         rig::Rig rig{Register, rig::ScreenOf(GetParam())};
///     };
///     INSTANTIATE_TEST_SUITE_P(Long, Screens, testing::Values(engine::Vec2{2400, 1080}), rig::SizeName);
namespace rig {

/// The shapes of phones and tablets held sideways: 16:9, 20:9, 21:9 and 22:9 phones, a 4:3 tablet and a large one.
inline constexpr std::array<engine::Vec2, 6> kLandscapeScreens{
    {{1280, 720}, {2400, 1080}, {2520, 1080}, {2640, 1080}, {2048, 1536}, {2732, 2048}}};

/// The same, held upright.
inline std::vector<engine::Vec2> UprightScreens() {
    std::vector<engine::Vec2> sizes;
    for (const engine::Vec2 size : kLandscapeScreens) sizes.push_back({size.y, size.x});
    return sizes;
}

inline RigOptions ScreenOf(engine::Vec2 size) {
    return {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)};
}

/// "2400x1080".
inline std::string SizeName(const testing::TestParamInfo<engine::Vec2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

/// The screen pixels that the object covers: of a label, only those that its lines take within its rectangle.
inline engine::Rect InkedArea(engine::SceneObject& object) {
    const engine::Rect area = Sight::AreaOf(object).value_or(engine::Rect{});
    const engine::Ref<engine::Text> label = object.GetComponent<engine::Text>();
    const engine::Ref<engine::RectTransform> box = object.transform().FindRect();
    if (!label || !box || box->rect().width <= 0) return area;
    const engine::Rect lines = label->layout().extent(), local = box->rect();
    const float pixelsPerUnit = area.width / local.width;
    return {area.x + (lines.x - local.x) * pixelsPerUnit, area.y + (lines.y - local.y) * pixelsPerUnit,
            lines.width * pixelsPerUnit, lines.height * pixelsPerUnit};
}

/// The screen pixels that the objects take together, from the lowest to the highest and the leftmost to the rightmost.
inline engine::Rect InkedArea(Rig& rig, const std::vector<std::string>& names) {
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const std::string& name : names) {
        const engine::Rect area = InkedArea(rig.Find(name));
        low = engine::Min(low, area.min());
        high = engine::Max(high, area.max());
    }
    return engine::Rect::MinMax(low, high);
}

/// The screen as drawn with the object and without it. It is hidden by a zero scale, so that nothing that hangs on its
/// being active, as a layout, changes with it, and then shown again.
struct WithAndWithout {
    engine::Bitmap with, without;
};
inline WithAndWithout DrawnWithAndWithout(Rig& rig, engine::SceneObject& object) {
    WithAndWithout drawn{rig.Pixels(), {}};
    engine::Transform& place = object.transform();
    const engine::Vec3 scale = place.localScale();
    place.SetLocalScale({0, 0, 0});
    drawn.without = rig.Pixels();
    place.SetLocalScale(scale);
    return drawn;
}

/// The screen pixels where the object shows over what lies under it: those that hiding it changes, from the lowest to
/// the highest and the leftmost to the rightmost, edge to edge (empty where it changes none).
inline engine::Rect DrawnArea(Rig& rig, engine::SceneObject& object) {
    const auto [with, without] = DrawnWithAndWithout(rig, object);
    int left = with.width(), right = -1, foot = with.height(), top = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            foot = std::min(foot, y), top = std::max(top, y);
        }
    }
    if (right < 0) return {};
    return engine::Rect::MinMax({static_cast<float>(left), static_cast<float>(foot)},
                                {static_cast<float>(right + 1), static_cast<float>(top + 1)});
}

/// How many of the screen pixels within `area` hiding the object changes: how much of it shows there, behind what
/// stands in that place or round it.
inline int PixelsShownWithin(Rig& rig, engine::SceneObject& object, engine::Rect area) {
    const auto [with, without] = DrawnWithAndWithout(rig, object);
    int shown = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
            shown += with.Contains(x, y) && with.GetPixel(x, y) != without.GetPixel(x, y);
    return shown;
}

inline engine::Rect DrawnArea(Rig& rig, const std::string& name) { return DrawnArea(rig, rig.Find(name)); }

/// Each shown object named `name`, as each cloud of a scenery, shows whole or not at all: hiding it changes no pixel
/// along the screen's edges where it changes any, so that none hangs over an edge and shows only a corner of itself.
/// `what` names them in the failure.
inline void ExpectNoneCutByTheScreensEdges(Rig& rig, const std::string& name, std::string_view what) {
    int index = 0;
    for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(name)) {
        ++index;
        const auto [with, without] = DrawnWithAndWithout(rig, *object);
        const int width = with.width(), height = with.height();
        const auto changed = [&](int x, int y) { return with.GetPixel(x, y) != without.GetPixel(x, y); };
        int shown = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) shown += changed(x, y);
        if (shown == 0) continue;
        const auto count = [&](bool across, int fixed) {
            int meeting = 0;
            for (int i = 0; i < (across ? width : height); ++i)
                meeting += across ? changed(i, fixed) : changed(fixed, i);
            return meeting;
        };
        const std::pair<const char*, int> edges[] = {{"left", count(false, 0)},
                                                     {"right", count(false, width - 1)},
                                                     {"foot", count(true, 0)},
                                                     {"top", count(true, height - 1)}};
        for (const auto& [edge, meeting] : edges) {
            EXPECT_EQ(meeting, 0) << what << " " << index << " is cut by the screen's " << edge << " edge: " << meeting
                                  << " of its " << shown << " shown pixels lie along it";
        }
    }
}

/// The shown objects named `name`, as the clouds of a scenery, stand apart: no two of their areas on the screen
/// overlap, so that none stands half over another. `what` names them in the failure.
inline void ExpectNoTwoOverlap(Rig& rig, const std::string& name, std::string_view what) {
    std::vector<engine::Rect> areas;
    for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(name)) {
        const std::optional<engine::Rect> area = Sight::IsShown(*object) ? Sight::AreaOf(*object) : std::nullopt;
        if (!area || area->width * area->height <= 0) continue;
        for (std::size_t other = 0; other < areas.size(); ++other) {
            const engine::Rect& them = areas[other];
            const float across = std::min(area->xMax(), them.xMax()) - std::max(area->x, them.x);
            const float up = std::min(area->yMax(), them.yMax()) - std::max(area->y, them.y);
            EXPECT_FALSE(across > 0 && up > 0) << what << "s " << other << " and " << areas.size() << " overlap by "
                                               << across << " by " << up << " pixels";
        }
        areas.push_back(*area);
    }
}

/// Each of the objects `names` stands clear of every shown object named `name`, as the clouds of a scenery: drawn over
/// a cloud, a face or a title looks to stand on it, or white words melt into it. `what` names them in the failure.
inline void ExpectClearOf(Rig& rig, const std::string& name, const std::vector<std::string>& names,
                          std::string_view what) {
    for (const std::string& clear : names) {
        const engine::Rect area = Sight::AreaOf(rig.Find(clear)).value_or(engine::Rect{});
        for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(name)) {
            const std::optional<engine::Rect> them = Sight::IsShown(*object) ? Sight::AreaOf(*object) : std::nullopt;
            EXPECT_FALSE(them && them->width > 0 && them->Overlaps(area))
                << clear << ", " << area.y << " to " << area.yMax() << " px up, stands on " << what << " from "
                << them->y << " to " << them->yMax();
        }
    }
}

/// The object stands out from the ground it is drawn on: the colour along the inside of its outline, a few pixels
/// deep, differs from the colour just outside it by more than a faint shade in some channel, where a green button on
/// green hills would all but melt into them. Both are the mean of their pixels. `name` names it in the failure.
inline void ExpectStandsOutFromItsGround(Rig& rig, engine::SceneObject& object, std::string_view name) {
    constexpr int kDepth = 4;          // pixels, inside the outline and out
    constexpr float kLeastApart = 48;  // of 255, in the channel that differs most
    const auto [with, without] = DrawnWithAndWithout(rig, object);
    const int width = with.width(), height = with.height();
    std::vector<bool> drawn(std::size_t(width) * std::size_t(height));
    int left = width, right = -1, foot = height, top = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
            drawn[std::size_t(y) * width + x] = true;
            left = std::min(left, x), right = std::max(right, x), foot = std::min(foot, y), top = std::max(top, y);
        }
    }
    const auto nearAnOther = [&](int x, int y, bool inside) {
        for (int v = std::max(0, y - kDepth); v <= std::min(height - 1, y + kDepth); ++v)
            for (int u = std::max(0, x - kDepth); u <= std::min(width - 1, x + kDepth); ++u)
                if (drawn[std::size_t(v) * width + u] != inside) return true;
        return false;
    };
    std::array<double, 3> rim{}, ground{};
    int rimPixels = 0, groundPixels = 0;
    for (int y = std::max(0, foot - kDepth); y <= std::min(height - 1, top + kDepth); ++y) {
        for (int x = std::max(0, left - kDepth); x <= std::min(width - 1, right + kDepth); ++x) {
            const bool inside = drawn[std::size_t(y) * width + x];
            if (!nearAnOther(x, y, inside)) continue;
            const engine::Color32 c = with.GetPixel(x, y);
            std::array<double, 3>& sum = inside ? rim : ground;
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
            ++(inside ? rimPixels : groundPixels);
        }
    }
    ASSERT_TRUE(rimPixels > 0 && groundPixels > 0) << name << " shows no outline on the screen";
    float apart = 0;
    for (std::size_t i = 0; i < rim.size(); ++i)
        apart = std::max(apart, float(std::abs(rim[i] / rimPixels - ground[i] / groundPixels)));
    EXPECT_GT(apart, kLeastApart) << name << "'s edge differs from the ground round it by " << apart
                                  << " of 255 at most, in any channel: it melts into it";
}

/// The object's picture, a canvas image's or a sprite's, is drawn sharp: along its height and across its width at no
/// more than `mostMagnified` screen pixels to each of its own, where a small picture magnified would show soft, as a
/// picture laid on a floor does across its near end. Only what lies on the screen counts. `name` names it in the
/// failure.
inline void ExpectDrawnSharp(engine::SceneObject& object, std::string_view name, float mostMagnified = 2) {
    engine::Ref<engine::Sprite> picture;
    if (const engine::Ref<engine::Image> image = object.GetComponent<engine::Image>()) picture = image->activeSprite();
    if (const engine::Ref<engine::SpriteRenderer> sprite = object.GetComponent<engine::SpriteRenderer>())
        picture = sprite->sprite;
    ASSERT_TRUE(picture) << name << " shows no picture";
    std::optional<engine::Rect> area = Sight::AreaOf(object);
    ASSERT_TRUE(area) << name << " shows nothing";
    area = area->Intersection(engine::Rect::MinMax({}, engine::Screen::Size()));
    const engine::Rect pixels = picture->rect();
    EXPECT_LE(area->height, mostMagnified * pixels.height)
        << name << " is drawn " << area->height << " pixels tall from a picture " << pixels.height << " high, "
        << area->height / pixels.height << " times its size";
    EXPECT_LE(area->width, mostMagnified * pixels.width)
        << name << " is drawn " << area->width << " pixels wide from a picture " << pixels.width << " wide, "
        << area->width / pixels.width << " times its size";
}

/// The object's picture, a canvas image's or a sprite's, has crisp outlines of its own: where it meets the clear round
/// it, it fades out over about a pixel, as a shape painted at its size does, and not over several, as a small picture
/// enlarged into a large one does, which shows soft however large it is drawn. Reads how many pixels of the outline
/// are partly clear for each pixel of its length. `name` names it in the failure.
inline void ExpectCrispOutline(engine::SceneObject& object, std::string_view name) {
    engine::Ref<engine::Sprite> picture;
    if (const engine::Ref<engine::Image> image = object.GetComponent<engine::Image>()) picture = image->activeSprite();
    if (const engine::Ref<engine::SpriteRenderer> sprite = object.GetComponent<engine::SpriteRenderer>())
        picture = sprite->sprite;
    ASSERT_TRUE(picture && picture->texture) << name << " shows no picture";
    const engine::Bitmap& pixels = picture->texture->bitmap();
    const engine::Rect part = picture->rect().Intersection({0, 0, float(pixels.width()), float(pixels.height())});
    constexpr int kClear = 16, kOpaque = 240, kHalf = 128;
    const auto alpha = [&](int x, int y) {
        return part.Contains({x + 0.5f, y + 0.5f}) ? int(pixels.GetPixel(x, y).a) : 0;
    };
    int faded = 0, outline = 0;
    for (int y = int(part.y); y < int(part.yMax()); ++y) {
        for (int x = int(part.x); x < int(part.xMax()); ++x) {
            const int a = alpha(x, y);
            faded += a > kClear && a < kOpaque;
            // The outline's length: the pixels inside it that touch one outside it.
            outline +=
                a >= kHalf && std::min({alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) < kHalf;
        }
    }
    ASSERT_GT(outline, 0) << name << " has no outline";
    constexpr float kMostFadedPerOutline = 2;
    EXPECT_LE(float(faded) / float(outline), kMostFadedPerOutline)
        << name << "'s outline fades over " << float(faded) / float(outline) << " pixels (" << faded
        << " partly clear pixels along an outline " << outline << " long): a small picture enlarged";
}

/// The sky that the camera draws, its environment's panorama picture, is drawn sharp at the middle of the screen: up
/// and across at no more than `mostMagnified` screen pixels to each of its own, where a picture spread thin round the
/// whole sky shows its clouds soft. The picture spans a whole turn across, and up the band of degrees that its
/// material's "_Band" holds. `name` names it in the failure.
inline void ExpectDrawnSharp(const engine::Camera& camera, std::string_view name, float mostMagnified = 2) {
    const engine::Ref<engine::Material> sky = engine::Environment::Current().skybox;
    ASSERT_TRUE(sky && sky->mainTexture()) << name << " shows no picture";
    constexpr float kTurn = 360;
    const engine::Vec4 band = sky->GetVector("_Band");
    const float halfView = engine::Math::kDegToRad * camera.drawnFieldOfView() / 2;
    const float screenPerDegree = camera.pixelHeight() / 2.f / std::tan(halfView) * engine::Math::kDegToRad;
    const engine::Texture& picture = *sky->mainTexture();
    const float up = screenPerDegree / (picture.height() / (band.y - band.x));
    const float across = screenPerDegree / (picture.width() / kTurn);
    EXPECT_LE(up, mostMagnified) << name << " is drawn " << screenPerDegree << " pixels a degree up from a picture "
                                 << picture.height() << " high over " << band.y - band.x << " degrees, " << up
                                 << " times its size";
    EXPECT_LE(across, mostMagnified) << name << " is drawn " << screenPerDegree
                                     << " pixels a degree across from a picture " << picture.width()
                                     << " wide round the sky, " << across << " times its size";
}

/// The object's picture, a canvas image's, is drawn in its own shape: its width over its height on the screen within a
/// tenth of its picture's, not stretched so that what it shows stands tall and thin or squat. `name` names it in the
/// failure.
inline void ExpectDrawnInItsShape(engine::SceneObject& object, std::string_view name) {
    constexpr float kMostStretch = 0.1f;
    const engine::Ref<engine::Image> image = object.GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->activeSprite()) << name << " shows no picture";
    const std::optional<engine::Rect> area = Sight::AreaOf(object);
    ASSERT_TRUE(area && area->height > 0) << name << " shows nothing";
    const engine::Rect picture = image->activeSprite()->rect();
    const float drawn = area->width / area->height, own = picture.width / picture.height;
    EXPECT_NEAR(drawn / own, 1, kMostStretch)
        << name << " is drawn " << area->width << " by " << area->height << " pixels from a picture " << picture.width
        << " by " << picture.height << ", stretched " << drawn / own << " times across";
}

/// Each of the objects is shown whole on the screen, and clear of the others.
inline void ExpectWholeAndApart(Rig& rig, const std::vector<std::string>& names) {
    constexpr float kHalfPixel = 0.5f;
    const engine::Rect screen = engine::Rect::MinMax({}, engine::Screen::Size());
    std::vector<engine::Rect> areas;
    for (const std::string& name : names) {
        engine::SceneObject& object = rig.Find(name);
        const engine::Rect area = InkedArea(object);
        EXPECT_TRUE(Sight::IsShown(object) && area.width * area.height > 0) << name << " is not shown";
        EXPECT_TRUE(area.x > -kHalfPixel && area.y > -kHalfPixel && area.xMax() < screen.xMax() + kHalfPixel &&
                    area.yMax() < screen.yMax() + kHalfPixel)
            << name << " is cut off by the screen's edge";
        for (std::size_t other = 0; other < areas.size(); ++other)
            EXPECT_FALSE(area.Overlaps(areas[other])) << name << " overlaps " << names[other];
        areas.push_back(area);
    }
}

/// The screen pixels that the shown models at and under the object cover together, from the lowest to the highest and
/// the leftmost to the rightmost; none when no model of it shows.
inline std::optional<engine::Rect> ModelsArea(engine::SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    std::optional<engine::Rect> area;
    const engine::Ref<engine::Renderer> model = object.GetComponent<engine::Renderer>();
    if (model && model->enabled() && Sight::IsShown(object))
        if (const std::optional<engine::Rect> own = Sight::AreaOf(object); own && own->width > 0) area = own;
    for (const engine::Ref<engine::Transform>& child : object.transform().Children()) {
        const std::optional<engine::Rect> under = ModelsArea(child->object());
        if (!under) continue;
        area =
            area ? engine::Rect::MinMax(engine::Min(area->min(), under->min()), engine::Max(area->max(), under->max()))
                 : under;
    }
    return area;
}

/// The models of `model` show whole on the screen, clear of each of the controls.
inline void ExpectModelWholeAndClear(Rig& rig, const std::string& model, const std::vector<std::string>& controls) {
    constexpr float kHalfPixel = 0.5f;
    const std::optional<engine::Rect> area = ModelsArea(rig.Find(model));
    ASSERT_TRUE(area) << model << " is not shown";
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE(area->x > -kHalfPixel && area->y > -kHalfPixel && area->xMax() < screen.x + kHalfPixel &&
                area->yMax() < screen.y + kHalfPixel)
        << model << " at " << area->x << "," << area->y << " " << area->width << "x" << area->height
        << " is cut off by the screen's edge";
    for (const std::string& control : controls) {
        const engine::Rect inked = InkedArea(rig.Find(control));
        EXPECT_FALSE(area->Overlaps(inked)) << model << ", up to " << area->yMax() << " from the foot and from "
                                            << area->x << " to " << area->xMax() << ", lies under " << control << " at "
                                            << inked.x << "," << inked.y << " " << inked.width << "x" << inked.height;
    }
}

/// A menu laid out for the screen it is on: the controls of `row` and `others` whole and apart; the row, from its
/// first control to its last, across most of the width; and on an upright screen, the highest of them near the top
/// edge and the lowest near the bottom, so that the menu fills the screen rather than a band across its middle.
inline void ExpectMenuFillsTheScreen(Rig& rig, const std::vector<std::string>& row,
                                     const std::vector<std::string>& others) {
    constexpr float kMostOfTheWidth = 0.6f, kNearEdge = 0.15f;
    std::vector<std::string> names = row;
    names.insert(names.end(), others.begin(), others.end());
    ExpectWholeAndApart(rig, names);
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect first = InkedArea(rig.Find(row.front())), last = InkedArea(rig.Find(row.back()));
    EXPECT_GT(last.xMax() - first.x, screen.x * kMostOfTheWidth) << "the row spans too little of the width";
    if (screen.y <= screen.x) return;
    float lowest = screen.y, highest = 0;
    for (const std::string& name : names) {
        const engine::Rect area = InkedArea(rig.Find(name));
        lowest = std::min(lowest, area.y);
        highest = std::max(highest, area.yMax());
    }
    EXPECT_LT(lowest, screen.y * kNearEdge) << "the menu ends far from the bottom";
    EXPECT_GT(highest, screen.y * (1 - kNearEdge)) << "the menu begins far from the top";
}

namespace detail {

/// The tallest run of rows from the row `low` up to the row `high` for which `isPlain(screen, row)` holds.
template <typename IsPlain>
int TallestBand(Rig& rig, int low, int high, IsPlain isPlain) {
    const engine::Bitmap screen = rig.Pixels();
    int tallest = 0, run = 0;
    for (int row = std::max(low, 0); row <= high && screen.Contains(0, row); ++row) {
        run = isPlain(screen, row) ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

inline bool Near(engine::Color32 a, engine::Color32 b) {
    constexpr int kNear = 6;  // in each of red, green and blue
    return std::abs(a.r - b.r) <= kNear && std::abs(a.g - b.g) <= kNear && std::abs(a.b - b.b) <= kNear;
}

}  // namespace detail

/// The tallest run of rows of pixels from the row `low` up to the row `high` that show nothing but the backdrop, whose
/// colour changes only down the screen: each of them one colour across the whole width.
inline int TallestPlainBand(Rig& rig, int low, int high) {
    return detail::TallestBand(rig, low, high, [](const engine::Bitmap& screen, int row) {
        const engine::Color32 edge = screen.GetPixel(0, row);
        for (int x = 1; x < screen.width(); ++x)
            if (!detail::Near(screen.GetPixel(x, row), edge)) return false;
        return true;
    });
}

/// Fails unless every run of plain rows down the whole screen is at most a fifth of its height: a screen held upright
/// spreads its parts down it rather than stand them as a band between two plain bands of backdrop. `screen` names it
/// in the failure ("the title screen").
inline void ExpectSpreadDownTheScreen(Rig& rig, std::string_view screen) {
    constexpr float kLongestPlainShare = 0.2f;  // Of the screen's height.
    const int height = engine::Screen::Height();
    const int plain = TallestPlainBand(rig, 0, height - 1);
    EXPECT_LE(plain, kLongestPlainShare * height)
        << screen << " leaves " << plain << " of " << height << " pixels' rows plain";
}

/// As TallestPlainBand, for a backdrop that may also change smoothly across the screen, as a sky seen through a wide
/// camera does: in each row no pixel stands apart from the one beside it.
inline int TallestSmoothBand(Rig& rig, int low, int high) {
    return detail::TallestBand(rig, low, high, [](const engine::Bitmap& screen, int row) {
        for (int x = 1; x < screen.width(); ++x)
            if (!detail::Near(screen.GetPixel(x, row), screen.GetPixel(x - 1, row))) return false;
        return true;
    });
}

}  // namespace rig
