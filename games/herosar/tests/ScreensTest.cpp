#include "games/herosar/tests/Player.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace com::lantermoss::kestroar {
namespace {

struct HerosarScreens : Herosar, testing::WithParamInterface<engine::Vec2> {
    HerosarScreens() : Herosar(rig::ScreenOf(GetParam())) {}

    engine::Rect AreaOf(const char* name) { return rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{}); }
};

// The photo has the shape of the screen, so on a tablet it is taller than on a phone.
TEST_P(HerosarScreens, ThePhotoLiesInItsFrameAboveItsButtons) {
    OpenSelfie();
    PhotographAs("Kestro");
    rig.Screenshot(fmt::format("photo-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect frame = AreaOf("PhotoWindow/Frame");
    const engine::Rect photo = AreaOf("Photo");
    EXPECT_EQ(photo.Intersection(frame), photo) << "the photo spills out of its frame";
    rig::ExpectWholeAndApart(rig, {"PhotoWindow/Frame", "Retake", "Keep"});
}

// The heroes beside the chosen one wait past the edges of a 16:9 view, which a longer phone would show.
TEST_P(HerosarScreens, TheCarouselShowsOnlyTheChosenHero) {
    OpenSelfie();
    rig.Tap("PickRuvik");
    rig.RunFor(2);
    rig.Screenshot(fmt::format("carousel-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect window = AreaOf("CarouselWindow").Intersection({0, 0, GetParam().x, GetParam().y});
    for (const std::string hero : {"Kestro", "Wynde", "Ruvik"}) {
        for (const char* part : {"Hero", "Sense", "Mask", "Name"}) {
            const std::string name = hero + "Figure/" + part;
            const engine::Rect area = AreaOf(name.c_str());
            if (hero == "Ruvik") {
                EXPECT_EQ(area.Intersection(window), area) << name << " is cut off";
            } else {
                EXPECT_FALSE(area.Overlaps(window)) << name << " shows beside the chosen hero";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, HerosarScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace com::lantermoss::kestroar
