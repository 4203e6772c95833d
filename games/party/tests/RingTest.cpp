#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "frameworks/pavo/display/DisplayObject.h"
#include "games/party/tests/PartyFixture.h"
#include "games/party/utils/RingScrollUI.h"

namespace QEL::Utils {
namespace {

class Ring : public PartyTest {
protected:
    std::vector<engine::Ref<Pavo::DisplayObject>> Items(int count) {
        std::vector<engine::Ref<Pavo::DisplayObject>> refs;
        for (int i = 0; i < count; ++i) {
            owned.push_back(engine::MakeOwned<Pavo::DisplayObject>("Item" + std::to_string(i)));
            refs.push_back(*owned.back());
        }
        return refs;
    }
    static void Run(RingScrollUI& ring, float ms) {
        for (float left = ms; left > 0; left -= 1000.f / 60) ring.Update(1000.f / 60);
    }
    std::vector<engine::Owned<Pavo::DisplayObject>> owned;
};

TEST_F(Ring, ScalesItsItemsByHowNearTheFrontTheyStand) {
    RingScrollUI ring(Items(5), {.axisX = 300, .axisY = 100, .maxItems = 5, .maxScale = 1, .minScale = 0});
    EXPECT_FLOAT_EQ(owned[0]->scaleX(), 1);
    const float beside = (1 + std::cos(72 * std::numbers::pi_v<float> / 180)) / 2;
    EXPECT_NEAR(owned[1]->scaleX(), beside, 1e-4f);
    EXPECT_NEAR(owned[4]->scaleX(), beside, 1e-4f);
    EXPECT_EQ(ring.OnSelectedItem(), 0);
    EXPECT_EQ(owned[0]->gameObject()->transform().SiblingIndex(), 4);  // The front draws on top.
}

TEST_F(Ring, TurnsByOneItemAndComesBackAfterAFullTurn) {
    RingScrollUI ring(Items(5), {.axisX = 300, .axisY = 100, .maxItems = 5, .maxScale = 1, .minScale = 0});
    int turns = 0;
    ring.OnCompleted = [&](RingScrollUI&) { ++turns; };
    ring.OnStartScrollLeft();
    Run(ring, 100);
    EXPECT_EQ(ring.OnSelectedItem(), -1);  // Between items.
    EXPECT_EQ(ring.TargetItem(), 4);
    Run(ring, 350);
    EXPECT_TRUE(ring.isIdle());
    EXPECT_EQ(ring.OnSelectedItem(), 4);
    for (int i = 0; i < 4; ++i) {
        ring.OnStartScrollLeft();
        Run(ring, 450);
    }
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(ring.OnSelectedItem(), 0);
}

TEST_F(Ring, HidesItsFarItemsWhenAsked) {
    RingScrollUI ring(Items(6),
                      {.axisX = 300, .axisY = 100, .maxItems = 6, .maxScale = 1, .minScale = 0.5f, .hideFar = true});
    // Six items: those lower than a quarter of the way down the back are hidden.
    EXPECT_EQ(owned[3]->scaleX(), 0);
    EXPECT_EQ(owned[3]->alpha(), 0);
    EXPECT_GT(owned[1]->scaleX(), 0);
}

TEST_F(Ring, ShakesOutAndBackThenCallsBack) {
    Pavo::DisplayObject& clip = *owned.emplace_back(engine::MakeOwned<Pavo::DisplayObject>("Slot"));
    clip.SetPosition(100, 50);
    for (const auto& [legs, atRest] : {std::pair{1, true}, {4, false}}) {
        clip.SetPosition(100, 50);
        Shake shake(clip, 6, legs);
        int done = 0;
        shake.OnCompleted = [&](Shake&) { ++done; };
        shake.ActiveShake();
        for (int frame = 0; frame < 30; ++frame) shake.Update(1000.f / 60);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(std::abs(clip.x() - 100) < 1e-3f, atRest) << legs << " legs";
        if (!atRest) EXPECT_FLOAT_EQ(std::abs(clip.y() - 50), 6);
        shake.Free();
    }
}

}  // namespace
}  // namespace QEL::Utils
