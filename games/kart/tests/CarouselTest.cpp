/*
 * Checks where two carousels put their elements: a row that wraps its elements through a window of
 * slots, and a ring that stands them round itself. The tests set the public fields, call Place and
 * then read the transforms, so a changed field shows only after the next Place. The row's fixture
 * keeps its own references to the transforms, which stay usable when elements are taken off the
 * carousel.
 */
#include <gmock/gmock.h>

#include <limits>

#include "games/kart/world/utils/Carousel3D.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using engine::Vec3;

/// A carousel and its elements, each on an object of its own.
class LineCarousel : public ::testing::Test {
protected:
    // Twelve elements are one more than the eleven slots of the default window, so exactly one has
    // no slot. The carousel stands at x 10 so that places relative to it differ from places
    // relative to the origin.
    explicit LineCarousel(int count = 12) {
        carousel = engine::SceneObject::Create("Carousel").AddComponent<Carousel3Dv2>();
        carousel->transform().SetPosition({10, 0, 0});
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& element = engine::SceneObject::Create("Element" + std::to_string(i));
            nodes.emplace_back(element.transform());
            carousel->elements.push_back(std::make_unique<Carousel3DElem>(element.transform(), false));
        }
    }

    Vec3 At(int i) const { return nodes.at(static_cast<std::size_t>(i))->position(); }
    float ScaleOf(int i) const { return nodes.at(static_cast<std::size_t>(i))->localScale().x; }

    engine::Ref<Carousel3Dv2> carousel;
    std::vector<engine::Ref<engine::Transform>> nodes;
};

TEST_F(LineCarousel, ShowsAWindowRoundTheMiddleAndHidesTheRest) {
    carousel->neighborScaleDelta = 0.1f;
    // Slots are 2 apart and run towards smaller x: element 7 in slot -5 lands at 10 + 10 = 20,
    // with a scale of 1 - 5 * 0.1 = 0.5.
    carousel->Place(0);
    // Elements 7 to 11 and 0 to 5 stand in slots -5 to 5; the middle one stands at the carousel.
    const int shown[] = {7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5};
    for (int slot = -5; slot <= 5; ++slot) {
        const int element = shown[slot + 5];
        EXPECT_NEAR(At(element).x, 10 - 2.f * static_cast<float>(slot), 1e-5f) << "element " << element;
        EXPECT_NEAR(ScaleOf(element), 1 - 0.1f * static_cast<float>(std::abs(slot)), 1e-5f) << "element " << element;
    }
    EXPECT_EQ(At(6), Carousel3Dv2::kHiddenPlace);
}

TEST_F(LineCarousel, AnOffsetOfHalfASlotPutsTwoElementsHalfwayAndSlotsPushThemBack) {
    carousel->xOffset = 1;  // half of elemDistance
    carousel->neighborScaleDelta = 0.5f;
    carousel->neighborZOffset = -2;
    carousel->Place(0);
    // Elements 0 and 11 now stand at slots 0.5 and -0.5. Scale and depth go by the distance from
    // the middle without its sign, so both get 1 - 0.5 * 0.5 = 0.75 and -2 * 0.5 = -1.
    for (const int element : {0, 11}) {
        EXPECT_NEAR(ScaleOf(element), 0.75f, 1e-5f) << "element " << element;
        EXPECT_NEAR(At(element).z, -1, 1e-5f) << "element " << element;
    }
    EXPECT_NEAR(At(0).x, 9, 1e-5f);
    EXPECT_NEAR(At(11).x, 11, 1e-5f);
    // A whole slot of offset moves the row by one: element 1 now stands in the middle.
    carousel->xOffset = -2;
    carousel->Place(0);
    EXPECT_NEAR(At(1).x, 10, 1e-5f);
    EXPECT_NEAR(At(0).x, 12, 1e-5f);
}

TEST_F(LineCarousel, TheMiddleTakesItsHighlightUnlessItIgnoresIt) {
    engine::SceneObject& big = engine::SceneObject::Create("Big");
    big.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::SceneObject& turn = engine::SceneObject::Create("Turn");
    turn.transform().SetLocalRotation(engine::Quat::Euler(0, 90, 0));
    carousel->itemRotation = turn.transform();
    carousel->highlightTransforms = {big.transform(), big.transform()};
    // With no scale lost per slot, any difference from 1 comes from the highlight alone. Half a
    // slot away, the scale is therefore halfway between 1 and 1.5.
    carousel->neighborScaleDelta = 0;
    carousel->Place(0);
    EXPECT_NEAR(ScaleOf(0), 1.5f, 1e-5f);
    EXPECT_NEAR(nodes[0]->eulerAngles().y, 90, 1e-3f);
    // Half a slot away the highlight has faded halfway.
    carousel->xOffset = 1;
    carousel->Place(0);
    EXPECT_NEAR(ScaleOf(0), 1.25f, 1e-5f);
    EXPECT_NEAR(nodes[0]->eulerAngles().y, 45, 1e-3f);
    // An element that ignores the highlight keeps the row's look in the middle too.
    carousel->elements[1]->ignoreHighlight = true;
    carousel->xOffset = 0;
    carousel->currIndex = 1;
    carousel->Place(0);
    EXPECT_NEAR(ScaleOf(1), 1, 1e-5f);
    EXPECT_NEAR(nodes[1]->eulerAngles().y, 0, 1e-3f);
    // A whole scale lost a slot: the neighbours vanish.
    carousel->neighborScaleDelta = 1;
    carousel->Place(0);
    EXPECT_EQ(ScaleOf(2), 0);
}

TEST_F(LineCarousel, WithFewerElementsThanTheWindowTheLastPlaceCounts) {
    // `nodes` still holds all twelve transforms, so the indexes below stay valid. Element 1 falls
    // in slots -2 and 1, and the later one decides: 10 - 2 * 1 = 8.
    carousel->elements.resize(3);
    carousel->neighborDisplayLimit = 2;
    carousel->neighborScaleDelta = 0;
    carousel->Place(0);
    // The window runs 1, 2, 0, 1, 2 over slots -2 to 2.
    EXPECT_NEAR(At(0).x, 10, 1e-5f);
    EXPECT_NEAR(At(1).x, 8, 1e-5f);
    EXPECT_NEAR(At(2).x, 6, 1e-5f);
}

TEST_F(LineCarousel, AWindowOfAnyWidthShowsEachElementInTheLastPlaceItWouldTake) {
    carousel->neighborScaleDelta = 0;
    // A limit of 6 gives 13 slots for 12 elements, the first width that repeats one. At the
    // largest int the number of slots no longer fits an int, and visiting them one by one would
    // take billions of steps.
    for (const int limit : {6, 1'000'000, std::numeric_limits<int>::max()}) {
        carousel->neighborDisplayLimit = limit;
        carousel->Place(0);
        for (int i = 0; i < 12; ++i) EXPECT_NE(At(i), Carousel3Dv2::kHiddenPlace) << "element " << i << ", " << limit;
    }
    // Of a window of slots -1,000,000 to 1,000,000, element 4 last comes at slot 1,000,000 and element 0 at 999,996.
    carousel->neighborDisplayLimit = 1'000'000;
    carousel->Place(0);
    // Since 1,000,000 leaves 4 when divided by 12, element 4 takes the last slot. Neighbouring
    // floats are 0.125 apart at this size, so the fixed tolerance of the other tests would be too
    // fine here.
    EXPECT_FLOAT_EQ(At(4).x, 10 - 2'000'000.f);
    EXPECT_FLOAT_EQ(At(0).x, 10 - 1'999'992.f);
}

TEST(RingCarousel, StandsItsElementsRoundItselfAndSwitchesOffTheBackHalf) {
    Carousel3D& ring = engine::SceneObject::Create("Ring").AddComponent<Carousel3D>();
    ring.radiusX = 2;
    ring.radiusZ = 1;
    ring.currIndex = 1;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& element = engine::SceneObject::Create("Element" + std::to_string(i));
        element.transform().SetRotation(engine::Quat::Euler(0, 45, 0));
        objects.emplace_back(element);
        ring.elements.emplace_back(element.transform());
    }
    // Four elements stand a quarter turn apart, with the current one in front at z 1. Element 0 at
    // the side, where z is 0, already counts as the back half; it is switched off but still put in
    // its place. The front one also loses the 45 degrees it was given.
    ring.Place();
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_NEAR(engine::Distance(objects[1]->transform().position(), {0, 0, 1}), 0, 1e-5f);
    EXPECT_EQ(objects[1]->transform().rotation(), engine::Quat::Identity);
    for (const int back : {0, 2, 3}) EXPECT_FALSE(objects[static_cast<std::size_t>(back)]->activeSelf()) << back;
    EXPECT_NEAR(engine::Distance(objects[0]->transform().position(), {2, 0, 0}), 0, 1e-5f);
}

}  // namespace
}  // namespace Zipwick
