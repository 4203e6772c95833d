#include "platform/physics/IgnoredLayers.h"
#include "platform/physics/tests/Playground.h"
#include "platform/render/Mesh.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Triggers = Playground;

TEST_F(Triggers, TellBothSidesAndTheBodyAboveOfEnterStayAndExit) {
    auto& body = SceneObject::Create("Ship").AddComponent<Rigidbody>();
    body.isKinematic = true;
    auto& wing = body.object().AddChild("Wing").AddComponent<BoxCollider>();
    body.object().AddChild("Shield").AddComponent<SphereCollider>().isTrigger = true;
    Find("Shield").transform().SetLocalPosition({0, -0.9f, 0});
    Witness& ship = Watch(body);
    Witness& gate = Watch(Trigger<SphereCollider>("Gate", {0, 0.9f, 0}));

    FixedSteps(4);
    body.MovePosition({0, 0, 3});
    FixedSteps(2);
    EXPECT_THAT(ship.heard, ElementsAre("enter Gate", "exit Gate"));
    EXPECT_THAT(gate.heard, ElementsAre("enter Wing", "exit Wing"));
    EXPECT_EQ(gate.stays, 3);
    EXPECT_EQ(wing.attachedBody(), &body);
}

TEST_F(Triggers, AreNotMissedAtSixUnitsAStepUnderAMovingParent) {
    // Moved once a frame, as an update would: on a slow phone a frame spans two or three steps. Spinning coins turn
    // about the upright axis, which keeps their height; a flat coin then narrows, as a flip does.
    constexpr float kSpeed = 6 / 0.02f;
    for (const float frameSeconds : {0.02f, 0.05f}) {
        for (const float spin : {0.f, 20.f}) {
            SCOPED_TRACE(testing::Message() << frameSeconds << " " << spin);
            Witness& flyer = Watch(Solid<SphereCollider>("Flyer", {}));
            Witness& flat = Watch(Solid<CircleCollider2D>("Flat", {}));
            Transform& track = SceneObject::Create("Track").transform();
            constexpr int kCoins = 300;
            std::vector<Transform*> coins;
            for (int i = 0; i < kCoins; ++i) {
                const Vec3 at{5 + i * 1.7f, i % 2 == 0 ? 0.f : 1.1f, 0};  // Every other one passes just above.
                for (Transform* coin : {&Trigger<BoxCollider>("Coin", at, {0.1f, 1, 1}).transform(),
                                        &Trigger<BoxCollider2D>("Coin", at, {0.1f, 1, 1}).transform()}) {
                    coin->SetParent(track);
                    coins.push_back(coin);
                }
            }
            for (float travelled = 0; travelled < 540; travelled += kSpeed * frameSeconds) {
                running().Step(frameSeconds);
                track.Translate({-kSpeed * frameSeconds, 0, 0});
                for (Transform* coin : coins) coin->Rotate({0, spin, 0});
            }
            for (const Witness* witness : {&flyer, &flat}) {
                EXPECT_EQ(std::ranges::count(witness->heard, "enter Coin"), kCoins / 2);
                EXPECT_EQ(std::ranges::count(witness->heard, "exit Coin"), kCoins / 2);
            }
            CleanUp();
        }
    }
}

TEST_F(Triggers, MeetWhatATurnBetweenStepsSweepsAcross) {
    // A blade turns a quarter round between two steps, on its own or on the arm of a hub, towards a coin that lies
    // between its two poses or away from it. Where it stands at each step it touches nothing.
    struct Turn {
        bool onHub;
        float degrees;
        bool bladeIsTrigger;
        bool meets;
    };
    constexpr Turn kTurns[] = {
        {false, 90, true, true}, {false, 90, false, true}, {false, -90, true, false},
        {true, 90, true, true},  {true, 90, false, true},  {true, -90, true, false},
    };
    const auto run = [&]<class Blade, class Coin>(std::type_identity<Blade>, std::type_identity<Coin>) {
        for (const Turn& turn : kTurns) {
            SCOPED_TRACE(testing::Message() << turn.onHub << " " << turn.degrees << " " << turn.bladeIsTrigger);
            Transform& hub = SceneObject::Create("Hub").transform();
            // On its own it spans -2 to 2 along x; on the hub's arm, 1 to 3.
            auto& blade = Solid<Blade>("Blade", {}, {4, 0.2f, 0.2f});
            if constexpr (std::is_same_v<Blade, MeshCollider>) blade.SetMesh(Mesh::Of(Primitive::Box));
            if (turn.onHub) {
                blade.transform().SetParent(hub);
                blade.transform().SetLocalPosition({2, 0, 0});
                blade.transform().SetLocalScale({2, 0.2f, 0.2f});
            }
            blade.isTrigger = turn.bladeIsTrigger;
            const float reach = turn.onHub ? 2.8f : 1.7f;
            auto& coin = Solid<Coin>("Coin", Vec3{1, 1, 0} * (reach / std::sqrt(2.f)), Vec3::One * 0.2f);
            coin.isTrigger = !turn.bladeIsTrigger;
            Witness& bladeSide = Watch(blade);
            Witness& coinSide = Watch(coin);

            FixedSteps();
            (turn.onHub ? hub : blade.transform()).SetRotation(Quat::AngleAxis(turn.degrees, Vec3::Forward));
            FixedSteps(2);
            const std::vector<std::string> met{"enter Coin", "exit Coin"};
            EXPECT_EQ(bladeSide.heard, turn.meets ? met : std::vector<std::string>{});
            EXPECT_EQ(coinSide.heard.size(), bladeSide.heard.size());
            CleanUp();
        }
    };
    run(std::type_identity<BoxCollider>{}, std::type_identity<SphereCollider>{});
    run(std::type_identity<MeshCollider>{}, std::type_identity<SphereCollider>{});
    run(std::type_identity<BoxCollider2D>{}, std::type_identity<CircleCollider2D>{});
}

TEST_F(Triggers, UnderAMirroredParentMeetWhatTheirTurnReallySweepsAcross) {
    // A parent mirrored along one axis turns what its child turns the other way round: a blade that turns a quarter
    // round on its own passes the coin on its left, not the one on its right. Mirrored along both, it only turns.
    struct Mirror {
        Vec3 scale;
        float coinX;
        bool meets;
    };
    constexpr Mirror kMirrors[] = {
        {{-1, 1, 1}, -1, true}, {{-1, 1, 1}, 1, false}, {{1, -1, 1}, -1, true},
        {{1, -1, 1}, 1, false}, {{-1, -1, 1}, 1, true}, {{-1, -1, 1}, -1, false},
    };
    const auto run = [&]<class Blade, class Coin>(std::type_identity<Blade>, std::type_identity<Coin>) {
        for (const Mirror& mirror : kMirrors) {
            SCOPED_TRACE(testing::Message() << Json(mirror.scale).Dump() << " " << mirror.coinX);
            Transform& parent = SceneObject::Create("Mirror").transform();
            parent.SetLocalScale(mirror.scale);
            auto& blade = Trigger<Blade>("Blade", {}, {4, 0.2f, 0.2f});
            blade.transform().SetParent(parent);
            Witness& witness = Watch(blade);
            Solid<Coin>("Coin", Vec3{mirror.coinX, 1, 0} * 1.2f, Vec3::One * 0.2f);

            FixedSteps();
            blade.transform().SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward));
            FixedSteps(2);
            const std::vector<std::string> met{"enter Coin", "exit Coin"};
            EXPECT_EQ(witness.heard, mirror.meets ? met : std::vector<std::string>{});
            CleanUp();
        }
    };
    run(std::type_identity<BoxCollider>{}, std::type_identity<SphereCollider>{});
    run(std::type_identity<BoxCollider2D>{}, std::type_identity<CircleCollider2D>{});
}

TEST_F(Triggers, UnderAStretchedParentTurnAsFarAsTheirBoxDoes) {
    // A box stands in its transform's turn, stretched by the scale: under a parent twice as wide, a blade turned an
    // eighth round still has its box turned an eighth round, though its drawn axis leans less far. So it meets the
    // coin that lies a little way round from where it stood, and not the one behind it.
    for (const auto& [coinDegrees, meets] : {std::pair{10.f, true}, {-10.f, false}}) {
        SCOPED_TRACE(coinDegrees);
        Transform& parent = SceneObject::Create("Stretch").transform();
        parent.SetLocalScale({2, 1, 1});
        auto& blade = Trigger<BoxCollider>("Blade", {});
        blade.transform().SetParent(parent);
        blade.transform().SetLocalScale({4, 0.2f, 0.2f});
        Witness& witness = Watch(blade);
        const Vec3 coinAt = Quat::AngleAxis(coinDegrees, Vec3::Forward) * Vec3::Right * 2.5f;
        Solid<SphereCollider>("Coin", coinAt, Vec3::One * 0.2f);

        FixedSteps();
        blade.transform().SetLocalRotation(Quat::AngleAxis(45, Vec3::Forward));
        FixedSteps(2);
        const std::vector<std::string> met{"enter Coin", "exit Coin"};
        EXPECT_EQ(witness.heard, meets ? met : std::vector<std::string>{});
        CleanUp();
    }
}

TEST_F(Triggers, FlippedIn2DMeetWhatTheFlipSweepsAcross) {
    // An arrow that points right about its middle is flipped to point left in one step, by a mirror or by a half turn
    // about the upright axis: its corners pass through the middle on the way, where the coin lies, though neither pose
    // touches it. A coin above its corners is not met.
    using Flip = void (*)(Transform& arrow, Transform& parent);
    const std::pair<const char*, Flip> kFlips[] = {
        {"own scale", [](Transform& arrow, Transform&) { arrow.SetLocalScale({-1, 1, 1}); }},
        {"parent's scale", [](Transform&, Transform& parent) { parent.SetLocalScale({-1, 1, 1}); }},
        {"own turn", [](Transform& arrow, Transform&) { arrow.SetLocalEulerAngles({0, 180, 0}); }},
        {"parent's turn", [](Transform&, Transform& parent) { parent.SetLocalEulerAngles({0, 180, 0}); }},
    };
    for (const auto& [name, flip] : kFlips) {
        for (const auto& [coinAt, meets] : {std::pair{Vec3{0, 0.8f, 0}, true}, {Vec3{0, 1.3f, 0}, false}}) {
            SCOPED_TRACE(testing::Message() << name << " " << Json(coinAt).Dump());
            Transform& parent = SceneObject::Create("Parent").transform();
            auto& arrow = Trigger<PolygonCollider2D>("Arrow", {});
            arrow.SetPoints({{-1, -1}, {1, 0}, {-1, 1}});
            arrow.transform().SetParent(parent);
            Witness& witness = Watch(arrow);
            Solid<CircleCollider2D>("Coin", coinAt, Vec3::One * 0.2f);

            FixedSteps();
            flip(arrow.transform(), parent);
            FixedSteps(2);
            const std::vector<std::string> met{"enter Coin", "exit Coin"};
            EXPECT_EQ(witness.heard, meets ? met : std::vector<std::string>{});
            CleanUp();
        }
    }
}

TEST_F(Triggers, ThatTurnSlowlyMeetNothingThatOnlyLiesWithinTheirBox) {
    // The coin lies inside the corner of the box of a tilted blade that turns by a hair each step, a good way off
    // its face: so short a sweep closes less than the touching distance, and must still not count as a touch.
    for (const bool bladeIsTrigger : {true, false}) {
        SCOPED_TRACE(bladeIsTrigger);
        auto& blade = Solid<BoxCollider>("Blade", {}, Vec3::One * 0.5f);
        blade.isTrigger = bladeIsTrigger;
        blade.transform().SetRotation(Quat::AngleAxis(45, Vec3::Forward));
        auto& coin = Solid<SphereCollider>("Coin", {0.3f, 0.3f, 0}, Vec3::One * 0.1f);
        coin.isTrigger = !bladeIsTrigger;
        Witness& witness = Watch(blade);
        for (int step = 1; step <= 10; ++step) {
            FixedSteps();
            blade.transform().SetRotation(Quat::AngleAxis(45 + step * 0.07f, Vec3::Forward));
        }
        EXPECT_THAT(witness.heard, IsEmpty());
        CleanUp();
    }
}

TEST_F(Triggers, MovedByTheirTransformInAWorldOfPixelsMeetThinWallsButNotWhereTheyJump) {
    struct Move {
        float frameSeconds;
        float pixelsPerSecond;
        bool meets;
    };
    constexpr Move kMoves[] = {{0.02f, 5000, true}, {0.05f, 5000, true}, {0.02f, 250000, false}};
    for (const Move& move : kMoves) {
        SCOPED_TRACE(testing::Message() << move.frameSeconds << " " << move.pixelsPerSecond);
        auto& puck = Trigger<BoxCollider2D>("Puck", {0, 360, 0}, {32, 32, 1});
        Watch(Solid<BoxCollider2D>("Wall", {640, 360, 0}, {2, 720, 1}));
        Witness& witness = Watch(puck);
        running().Step(move.frameSeconds);
        for (float x = 0; x < 1280; x += move.pixelsPerSecond * move.frameSeconds) {
            puck.transform().Translate({move.pixelsPerSecond * move.frameSeconds, 0, 0});
            running().Step(move.frameSeconds);
        }
        const std::vector<std::string> met{"enter Wall", "exit Wall"};
        EXPECT_EQ(witness.heard, move.meets ? met : std::vector<std::string>{});
        CleanUp();
    }
}

TEST_F(Triggers, AreMetWhereTheyAppearOrLandInTheWayOfAMover) {
    for (const bool appears : {true, false}) {
        SCOPED_TRACE(appears);
        auto& flyer = Solid<SphereCollider>("Flyer", {});
        Witness& witness = Watch(flyer);
        BoxCollider& coin = Trigger<BoxCollider>("Coin", {-50, 0, 0}, {0.1f, 1, 1});
        coin.SetEnabled(!appears);
        FixedSteps();

        coin.transform().SetPosition({3, 0, 0});
        coin.SetEnabled(true);
        flyer.transform().Translate({6, 0, 0});
        FixedSteps(2);
        EXPECT_THAT(witness.heard, ElementsAre("enter Coin", "exit Coin"));
        CleanUp();
    }
}

TEST_F(Triggers, MeetNothingOnTheWayOfAJump) {
    Witness& gate = Watch(Trigger<BoxCollider>("Gate", {}));
    auto& body = Solid<BoxCollider>("Crate", {0, 0, -3}).object().AddComponent<Rigidbody>();
    body.isKinematic = true;
    FixedSteps();
    body.SetPosition({0, 0, 3});
    FixedSteps();
    body.transform().SetPosition({0, 0, -100});
    FixedSteps();
    EXPECT_THAT(gate.heard, IsEmpty());

    body.MovePosition({0, 0, 100});
    FixedSteps(2);
    EXPECT_THAT(gate.heard, ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(Triggers, EnterOnEveryEnablingAndNeverExitOnDisabling) {
    Witness& zone = Watch(Trigger<BoxCollider>("Zone", {}));
    auto& crate = Solid<BoxCollider>("Crate", {});
    FixedSteps();
    crate.SetEnabled(false);
    crate.SetEnabled(true);
    FixedSteps();
    Destroy(crate.object());
    FixedSteps(3);
    EXPECT_THAT(zone.heard, ElementsAre("enter Crate", "enter Crate"));
}

TEST_F(Triggers, LetAHandlerDestroyOrHideEitherSide) {
    using Reaction = void (*)(SceneObject&);
    const Reaction reactions[] = {[](SceneObject& o) { DestroyNow(o); }, [](SceneObject& o) { Destroy(o); },
                                  [](SceneObject& o) { o.SetActive(false); }};
    for (const bool isTrigger : {true, false}) {
        for (const bool onItself : {true, false}) {
            for (const Reaction reaction : reactions) {
                auto& ball = Solid<SphereCollider>("Ball", {0, 0.9f, 0});
                ball.object().AddComponent<Rigidbody>();
                Solid<BoxCollider>("Left", {-0.3f, 0, 0}).isTrigger = isTrigger;
                Solid<BoxCollider>("Right", {0.3f, 0, 0}).isTrigger = isTrigger;
                int calls = 0;
                Watch(ball).react = [&](SceneObject& other) {
                    ++calls;
                    reaction(onItself ? ball.object() : other);
                };
                FixedSteps(3);
                if (!onItself) EXPECT_EQ(calls, 2);
                if (onItself && reaction != reactions[1]) EXPECT_EQ(calls, 1);
                CleanUp();
            }
        }
    }
}

TEST_F(Triggers, StillTellTheOtherSideWhenOneHidesItself) {
    Witness& coin = Watch(Trigger<SphereCollider>("Coin", {}));
    coin.react = [&](SceneObject&) { coin.object().SetActive(false); };
    Witness& flyer = Watch(Solid<BoxCollider>("Flyer", {}));
    FixedSteps(2);
    EXPECT_THAT(flyer.heard, ElementsAre("enter Coin"));
}

TEST_F(Triggers, HeedIgnoredPairsAndLayersUntilTheCleanUp) {
    const auto meet = [&] {
        auto& zone = Trigger<BoxCollider>("Zone", {});
        Solid<BoxCollider>("Friend", {}).IgnoreCollision(zone);
        Solid<BoxCollider>("Ghost", {}).object().SetLayer(31);
        Witness& witness = Watch(zone);
        FixedSteps();
        return witness.heard;
    };
    Physics::IgnoreLayerCollision(31, 0);
    Physics::SetGravity({});
    EXPECT_THAT(meet(), IsEmpty());

    CleanUp();
    EXPECT_FALSE(Engine::TakeCensus().contains("colliders"));
    EXPECT_EQ(Physics::gravity().y, -9.81f);
    EXPECT_THAT(meet(), ElementsAre("enter Ghost"));
}

// Content keeps two layers apart: a trigger on one meets what overlaps it on any other layer, and nothing on the other.
TEST_F(Triggers, MeetNothingOnALayerThatContentKeepsApartFromTheirs) {
    constexpr int kGates = 13;
    constexpr int kDoors = 14;
    SceneObject::Create("Rules").AddComponent<IgnoredLayers>([](IgnoredLayers& rule) {
        rule.first = kDoors;
        rule.second = kGates;
    });
    auto& gate = Trigger<BoxCollider>("Gate", {});
    gate.object().SetLayer(kGates);
    Trigger<BoxCollider>("Door", {0.5f, 0, 0}).object().SetLayer(kDoors);
    Solid<SphereCollider>("Visitor", {0, 0.5f, 0});
    Witness& witness = Watch(gate);
    FixedSteps();
    EXPECT_THAT(witness.heard, ElementsAre("enter Visitor"));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGates, kDoors));
}

TEST_F(Triggers, RefuseToKeepApartALayerThatDoesNotExist) {
    log.ExpectError("cannot be kept apart: a layer is from 0 to 31");
    for (const auto& [first, second] : {std::pair{-1, 3}, std::pair{3, 32}, std::pair{1000, 1000}}) {
        SceneObject::Create("Rules").AddComponent<IgnoredLayers>([first, second](IgnoredLayers& rule) {
            rule.first = first;
            rule.second = second;
        });
    }
    EXPECT_EQ(log.Count("cannot be kept apart"), 3);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
}

}  // namespace
}  // namespace engine
