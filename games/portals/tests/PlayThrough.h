#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "games/portals/Register.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/rig/CameraRig.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Portals {

/// World 1's meadow in the sun.
inline bool IsLitMeadow(engine::Color32 pixel) { return pixel.r > 240 && pixel.g > 195 && pixel.b < 110; }

/// A child who plays a sample by touches: turns the view by finger drags across the sky, double-taps the hub's door
/// and waits for the dolly, and aims with the reticle.
class PlayThrough : public testing::Test {
protected:
    /// The samples turn the view by a tenth of a degree for each pixel that a finger drags.
    static constexpr float kPixelsPerDegree = 10;
    /// World 1's finds stand this far apart, as the view turns.
    static constexpr float kFindDegrees = 15;

    explicit PlayThrough(rig::RigOptions screen = {}) : rig(Register, screen) {}

    bool Sent(std::string_view event) const {
        return std::ranges::find(rig.host.events, event) != rig.host.events.end();
    }
    bool ReticleInUse() { return rig.Find<Reticle>().canUse; }

    /// Turns the view by a finger's drag across empty sky.
    void Turn(float degrees) {
        const engine::Vec2 from = rig.ScreenPoint(degrees > 0 ? 0.2f : 0.8f, 0.75f);
        rig.Drag(from, from + engine::Vec2{degrees * kPixelsPerDegree, 0}, 0.5f);
        rig.Step(2);
    }
    /// Turns round by several drags, as far as the screen allows each.
    void TurnRound(float degrees) {
        constexpr float kMostADrag = 55;
        for (float left = degrees; left != 0;) {
            const float now = std::clamp(left, -kMostADrag, kMostADrag);
            Turn(now);
            left -= now;
        }
    }
    void DoubleTapDoor() {
        rig.Tap(rig.PositionOf("DOOR"));
        rig.Tap(rig.PositionOf("DOOR"));
    }
    void WaitForTheDolly() {
        rig.RunUntil([&] { return !rig.Find<CameraDolly>().isMoving; });
        rig.RunFor(0.6f);
    }

    /// World 1's balloon, straight ahead from where the view looks round, stands near enough to be aimed at: drawn a
    /// good part of the screen's height, not a speck far off in the meadow.
    void ExpectTheBalloonAheadNear() {
        // Red, also under the ring's fill that has begun on it.
        const auto isBalloonRed = [](engine::Color32 pixel) {
            return pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80;
        };
        constexpr float kHelpSlidesAway = 0.6f;  // before the ring has filled on the balloon
        rig.RunFor(kHelpSlidesAway);
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        const engine::Vec3 balloon = camera->WorldToScreenPoint(rig.Find("Balloon(Clone)").transform().position());
        const float screenHeight = rig.ScreenPoint(0, 1).y;
        int drawnTall = 0;
        for (float y = 0; y < screenHeight; ++y) drawnTall += isBalloonRed(rig.PixelAt(engine::Vec2{balloon.x, y}));
        constexpr float kAtLeastOfTheHeight = 0.04f;
        EXPECT_GT(drawnTall, kAtLeastOfTheHeight * screenHeight)
            << "the balloon ahead is drawn " << drawnTall << " pixels tall, of " << screenHeight;
    }

    /// A find or a trophy brought up to the camera stands large, whole and sharp: drawn a good part of the screen's
    /// height, within its edges, from a picture no smaller than it shows and with crisp outlines of its own. The
    /// emoji font's glyph, enlarged, showed soft on a phone and a tablet held upright.
    void ExpectUpCloseWholeAndSharp(const std::string& closeLook) {
        constexpr float kMostMagnified = 1;
        constexpr float kLeastOfTheHeight = 0.1f;
        const engine::Ref<engine::SpriteRenderer> sprite =
            rig.Find(closeLook).GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->sprite);
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(sprite->object());
        ASSERT_TRUE(area) << closeLook << " shows nothing";
        EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->xMax() <= static_cast<float>(engine::Screen::Width()) &&
                    area->yMax() <= static_cast<float>(engine::Screen::Height()))
            << closeLook << " is cut by the screen's edge: " << area->x << ", " << area->y << " to " << area->xMax()
            << ", " << area->yMax();
        rig::ExpectDrawnSharp(sprite->object(), closeLook, kMostMagnified);
        rig::ExpectCrispOutline(sprite->object(), closeLook);
        EXPECT_GE(area->height, kLeastOfTheHeight * static_cast<float>(engine::Screen::Height()))
            << closeLook << " is drawn " << area->height << " pixels tall up close, on a screen "
            << engine::Screen::Height() << " high";
    }

    /// A trophy taken off its shelf stands whole over the room up close: the room behind it, whose shelves it is taller
    /// than the gap between, shows nowhere across its middle to tangle with its outline. Each point is read with the
    /// close look as it is and again with its pictures darkened, and the room shows where the two agree: hiding the
    /// close look instead would read the trophy's own picture on the shelf behind it, the same drawing, as the room.
    void ExpectUpCloseClearOfTheShelves(const std::string& closeLook) {
        constexpr float kMiddle = 0.6f;
        constexpr int kSamples = 16;
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(closeLook + "/Look"));
        ASSERT_TRUE(area) << closeLook << " shows nothing";
        std::vector<engine::Vec2> points;
        std::vector<engine::Color32> shown;
        for (int i = 0; i < kSamples; ++i) {
            for (int j = 0; j < kSamples; ++j) {
                const float u = (1 - kMiddle) / 2 + kMiddle * (static_cast<float>(i) + 0.5f) / kSamples;
                const float v = (1 - kMiddle) / 2 + kMiddle * (static_cast<float>(j) + 0.5f) / kSamples;
                points.push_back({area->x + u * area->width, area->y + v * area->height});
                shown.push_back(rig.PixelAt(points.back()));
            }
        }
        std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> pictures;
        for (const engine::Ref<engine::SpriteRenderer>& sprite :
             rig.Find(closeLook).GetComponentsInChildren<engine::SpriteRenderer>()) {
            pictures.emplace_back(sprite, sprite->color);
            sprite->color = sprite->color * engine::Color{0.5f, 0.5f, 0.5f, 1};
        }
        rig.RunFor(0.02f);
        int room = 0;
        for (size_t i = 0; i < points.size(); ++i) room += rig.PixelAt(points[i]) == shown[i] ? 1 : 0;
        for (const auto& [sprite, color] : pictures) sprite->color = color;
        EXPECT_EQ(room, 0) << "the room shows at " << room << " of " << points.size() << " points across the middle of "
                           << closeLook << " up close";
    }

    rig::Rig rig;
};

}  // namespace Portals
