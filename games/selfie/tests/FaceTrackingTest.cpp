// The face cut-out's place on the picture, and the head follower's axes.
#include <gmock/gmock.h>

#include "games/selfie/Register.h"
#include "games/selfie/face/FaceTracking.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

TEST(FaceTracking, TheCutOutTurnsWithTheLineFromChinToNose) {
    const struct {
        engine::Vec3 nose, chin;
        float rotation;
    } cases[] = {
        {{640, 500, 0}, {640, 300, 0}, 0},    // Nose straight above the chin.
        {{840, 300, 0}, {640, 300, 0}, 90},   // Turned so that the nose is to the right.
        {{440, 300, 0}, {640, 300, 0}, -90},  // ... and to the left.
        {{740, 400, 0}, {640, 300, 0}, 45},
    };
    for (const auto& [nose, chin, rotation] : cases)
        EXPECT_NEAR(FaceCutOut::Of(nose, chin, {1280, 720}, {}, 1, 0, 0).rotation, rotation, 1e-3f) << rotation;

    const FaceCutOut cut = FaceCutOut::Of({640, 360, 0}, {640, 160, 0}, {1280, 720}, {0.1f, -0.2f, 3}, 1.5f, 2, 0.25f);
    EXPECT_FLOAT_EQ(cut.offset.x, 0.6f);
    EXPECT_FLOAT_EQ(cut.offset.y, 0.3f);
    EXPECT_FLOAT_EQ(cut.offset.z, 3);
    EXPECT_FLOAT_EQ(cut.scale, 2) << "1.5 and 0.25 for each of the face's 2";
}

TEST(FaceTracking, TheHeadFollowerTurnsDepthIntoHeight) {
    const engine::Vec3 own{1, 2, 3}, target{10, 20, 30};
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, false, false, false), (engine::Vec3{1, -3, 2}));
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, true, true, true), (engine::Vec3{10, -30, 20}));
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, false, true, false), (engine::Vec3{1, -3, 20}));
}

// A prop on a head is put back on it once it has fallen 100 below; elsewhere only once it has fallen out of the
// scene, to its return place.
TEST(FaceTracking, AFallenPropComesBackSoonerOnAHead) {
    const struct {
        bool onAHead;
        float y;
        engine::Vec3 after;
    } cases[] = {
        {true, -50, {0, -50, 0}}, {true, -150, {0, 0.01f, 0}}, {false, -101, {0, -101, 0}}, {false, -1001, {0, 2, 0}}};
    for (const auto& [onAHead, y, after] : cases) {
        rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Register}};
        engine::SceneObject& head = engine::SceneObject::Create(onAHead ? "head" : "shelf");
        engine::Transform* holder = &head.transform();
        for (const char* name : {"a", "b", "c"}) holder = &holder->object().AddChild(name).transform();
        engine::SceneObject& prop = holder->object().AddChild("Banana");
        auto& body = prop.AddComponent<engine::Rigidbody>([](auto& c) { c.isKinematic = true; });
        auto& pull = prop.AddComponent<engine::ConstantForce>();
        prop.transform().SetLocalPosition({0, y, 0});
        head.AddComponent<ReturnBanana>([&](auto& c) { c.m_target = body; });
        test.RunFor(1.f / 60);
        EXPECT_EQ(prop.transform().localPosition(), after) << (onAHead ? "on a head at " : "elsewhere at ") << y;
        EXPECT_EQ(pull.force, (onAHead ? engine::Vec3{0, -20, 0} : engine::Vec3{})) << y;
    }
}

}  // namespace
}  // namespace Selfie
