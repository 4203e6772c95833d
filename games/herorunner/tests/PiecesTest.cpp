/*
 * Checks single parts of the game apart from a full run: input and meter arithmetic, coin rows,
 * the final blow, web lines, pick-ups, cutscene materials and objectives. Pure functions are
 * called directly with tables of cases. The other tests build a few objects, set the component's
 * fields, and advance frames before reading the result. Where a component acts as soon as it is
 * added, its fields are set in the callback given to AddComponent or while its object is inactive.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/WebLine.h"
#include "games/herorunner/effects/WebWrapMaterials.h"
#include "games/herorunner/gameplay/Objectives.h"
#include "games/herorunner/gameplay/SinSpawner.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/level/RoomObject.h"
#include "games/herorunner/ui/HudWindow.h"
#include "games/herorunner/ui/TutorialWindow.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using engine::Vec3;
using Direction = InputUtils::Direction;

// For the tests that need objects and frames; the plain TEST cases call static functions and do
// without an engine.
struct Pieces : testing::Test, rig::TestEngine {
    Pieces() : rig::TestEngine({Register}) {}
};

TEST(Swipes, TakeTheLongerSideAndAnExactDiagonalIsVertical) {
    // The sides are compared by absolute length and the sign then picks the direction: -60 against
    // 59 is left by a single unit, while 30 against 30 is a tie and goes to up.
    const struct {
        Vec3 end;
        Direction direction;
    } cases[] = {{{60, 10, 0}, Direction::right}, {{-60, 59, 0}, Direction::left}, {{5, 90, 0}, Direction::up},
                 {{0, -1, 0}, Direction::down},   {{30, 30, 0}, Direction::up},    {{-30, -30, 0}, Direction::down}};
    for (const auto& [end, direction] : cases) {
        EXPECT_EQ(InputUtils::SwipeDirection({}, end), direction) << end.x << ", " << end.y;
    }
    // The points lie 5 apart (3, 4, 5). That is a tap under a limit of 6 but not under 5, so the
    // distance limit is exclusive. The last case does not move at all, but its 0.3 seconds exceed
    // the 0.2 allowed.
    EXPECT_TRUE(InputUtils::IsTap({{0, 0, 0}, 1}, {{3, 4, 0}, 1.1f}, 6, 0.2f));
    EXPECT_FALSE(InputUtils::IsTap({{0, 0, 0}, 1}, {{3, 4, 0}, 1.1f}, 5, 0.2f));
    EXPECT_FALSE(InputUtils::IsTap({{0, 0, 0}, 1}, {{0, 0, 0}, 1.3f}, 5, 0.2f));
}

TEST(Swipes, TheDragThresholdGrowsWithTheDensityButNeverShrinks) {
    // The threshold scales with the density over 160: 10 * 480 / 160 is 30. At 120 the same sum
    // would give 7.5, and the base of 10 is kept instead.
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 480), 30);
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 160), 10);
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 120), 10);
}

TEST(Hud, MetersOfNothingShowEmptyAndTheCapShrinksBelowOnePercent) {
    // A total of zero must give an empty meter and not a division by zero, even when the count is
    // above it.
    EXPECT_EQ(HudWindow::Fill(3, 0), 0);  // A level without canisters.
    EXPECT_EQ(HudWindow::Fill(0, 0), 0);
    EXPECT_FLOAT_EQ(HudWindow::Fill(5, 20), 0.25f);
    // Below a fill of 0.01 the scale is the fill divided by 0.01, so 0.005 gives 0.5; from there
    // on it stays at 1.
    const struct {
        float fill, scale;
    } caps[] = {{0, 0}, {0.005f, 0.5f}, {0.01f, 1}, {0.6f, 1}};
    for (const auto& [fill, scale] : caps) EXPECT_FLOAT_EQ(HudWindow::CapScale(fill), scale) << fill;
}

TEST(TutorialHand, ShowsTheGestureOfEachDirection) {
    const struct {
        Direction direction;
        std::string_view animation;
    } cases[] = {{Direction::up, "Jump"},        {Direction::down, "Duck"},       {Direction::right, "AvoidRight"},
                 {Direction::left, "AvoidLeft"}, {Direction::leftRight, "Avoid"}, {Direction::none, "Tap"}};
    for (const auto& [direction, animation] : cases) EXPECT_EQ(TutorialWindow::AnimationFor(direction), animation);
}

TEST_F(Pieces, ACoinRowFollowsItsWaveAtItsSpacingAlongThePath) {
    SinSpawner& wave = engine::SceneObject::Create("Wave").AddComponent<SinSpawner>();
    wave.CalculatePositions();
    ASSERT_EQ(wave.Positions().size(), 5u);
    // The spacing is measured along the wave and not along z, so steep parts bring the coins
    // closer in z. The first gap is 2.62 in z while the height rises by about 3.05, which together
    // make a distance of about 4.
    const float zs[] = {0, 2.62f, 6.04f, 9.6f, 12.27f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(wave.Positions()[i].z, zs[i], 0.02f) << i;
        // The height is worked out again from each coin's own z, so a coin that has left the wave
        // fails even if its z is right.
        EXPECT_NEAR(wave.Positions()[i].y, 5 * std::sin(0.25f * wave.Positions()[i].z), 1e-4f) << i;
    }

    // The same wave now swings along x, and the negative reflection flips its sign: the coin near
    // z 2.62 stands at x -3.05.
    wave.direction = SinSpawner::Direction::HorizontalSin;
    wave.reflection = SinSpawner::Reflection::Negative;
    wave.CalculatePositions();
    const float xs[] = {0, -3.05f, -4.99f, -3.38f, -0.37f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(wave.Positions()[i].x, xs[i], 0.03f) << i;

    // Without a wave the whole spacing shows in z. Each gap comes out slightly above 4, which is
    // why the bounds do not include 4 itself.
    wave.direction = SinSpawner::Direction::Straight;
    wave.CalculatePositions();
    for (std::size_t i = 1; i < 5; ++i) {
        const float gap = wave.Positions()[i].z - wave.Positions()[i - 1].z;
        EXPECT_GE(gap, 4.005f);
        EXPECT_LE(gap, 4.025f);
    }

    // A spacing of zero must still come to an end, with the positions at the origin. An amount of
    // zero then empties the list, so nothing stays from the earlier calculation.
    wave.distanceBetween = 0;
    wave.CalculatePositions();
    EXPECT_THAT(wave.Positions(), testing::Each(Vec3{}));
    wave.amount = 0;
    wave.CalculatePositions();
    EXPECT_TRUE(wave.Positions().empty());
}

TEST_F(Pieces, ACoinRowIsLaidOneAFrameAndGoesWithItsSpawner) {
    engine::SceneObject& coin = engine::SceneObject::Create("Coin");
    // The pattern is inactive, so it does not take part in the scene as a coin itself.
    coin.SetActive(false);
    engine::SceneObject& holder = engine::SceneObject::Create("Row");
    holder.transform().SetPosition({0, 0, 100});
    // The prefab has to be set in the callback: the first coin is already laid when AddComponent
    // returns.
    SinSpawner& row = holder.AddComponent<SinSpawner>([&](SinSpawner& made) { made.prefab = &coin; });
    EXPECT_EQ(row.Spawned().size(), 1u);
    Step();
    EXPECT_EQ(row.Spawned().size(), 2u);
    RunFor(0.2f);
    ASSERT_EQ(row.Spawned().size(), 5u);
    // The positions are relative to the spawner: its z of 100 plus the 12.27 of the fifth coin on
    // the default wave.
    EXPECT_NEAR(row.Spawned()[4]->transform().position().z, 112.27f, 0.02f);
    // A Ref turns false once its object is destroyed, so it can still be asked after the row has
    // gone.
    const engine::Ref<engine::SceneObject> last = row.Spawned()[4];
    engine::Destroy(holder);
    Step();
    EXPECT_FALSE(last);
}

TEST_F(Pieces, TheFinalBlowIsPerfectOnlyInTheMiddleTenth) {
    // Both ends of the range count as perfect: 0.45 and 0.55 pass, and a thousandth outside either
    // of them fails.
    const struct {
        float value;
        bool perfect;
    } cases[] = {{0.45f, true}, {0.55f, true}, {0.5f, true}, {0.449f, false}, {0.551f, false}, {0, false}};
    for (const auto& [value, perfect] : cases) EXPECT_EQ(FinalBlowMeter::IsPerfect(value), perfect) << value;

    engine::SceneObject& bar = engine::SceneObject::Create("Meter");
    engine::Slider& slider = bar.AddComponent<engine::Slider>();
    FinalBlowMeter& meter = bar.AddComponent<FinalBlowMeter>([&](FinalBlowMeter& made) { made.slider = &slider; });
    int completions = 0;
    meter.Completed.Add(meter, [&] { ++completions; });
    meter.OnPointerDown();  // Idle: nothing.
    EXPECT_FALSE(meter.Stopped());
    meter.Init();
    // Init puts the handle at three quarters, from where it moves up first: a quarter of a second
    // takes it to 1.
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    RunFor(0.25f);
    EXPECT_NEAR(slider.value(), 1, 0.02f);  // Up to the end, then back at one width a second.
    RunFor(0.5f);
    EXPECT_NEAR(slider.value(), 0.5f, 0.02f);
    // Half a second back from the end puts the handle near 0.5, inside the perfect range, so this
    // tap has to count as a success.
    meter.OnPointerDown();
    EXPECT_TRUE(meter.Stopped());
    const float stoppedAt = slider.value();
    RunFor(0.5f);
    meter.OnPointerDown();  // A second tap while the result shows.
    EXPECT_EQ(slider.value(), stoppedAt);
    // By now 1.1 seconds have passed since the first tap. The result has been shown and completion
    // raised once, and the meter is idle again while its success can still be read.
    RunFor(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(meter.Succeed());
    EXPECT_FALSE(meter.Started());
}

TEST_F(Pieces, AWebLineDrawsStraightToItsTargetAndIsLeftAloneWhenNothingMoves) {
    engine::SceneObject& web = engine::SceneObject::Create("Web");
    engine::LineRenderer& line = web.AddComponent<engine::LineRenderer>();
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& point = web.AddChild("Point" + std::to_string(i));
        point.transform().SetPosition({float(i), 3, 0});
        point.AddComponent<CurvedLinePoint>();
    }
    CurvedLineRenderer& curve = web.AddComponent<CurvedLineRenderer>();
    curve.EndPoint = {0, 0, 8};
    // Fully straight, the line ignores where the points stand, apart from the first. With four
    // points, number 1 lies a quarter of the way at (0, 2.25, 2), and number 3 at (0, 0.75, 6),
    // still short of the end point.
    curve.WebLineStraightAmount = 1;
    Step();
    ASSERT_EQ(curve.LinePositions().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // From the first point towards the target, stopping one step short of it.
        const Vec3 expected = Vec3{0, 3, 0} + (Vec3{0, 0, 8} - Vec3{0, 3, 0}) * (float(i) / 4);
        EXPECT_NEAR(engine::Distance(curve.LinePositions()[i], expected), 0, 1e-4f) << i;
    }
    EXPECT_GT(line.positions.size(), 4u);  // Smoothed between them.
    // Unmoved points must not cause a redraw; the counter shows this where equal positions would
    // not.
    const int refreshes = curve.Refreshes();
    Step(3);
    EXPECT_EQ(curve.Refreshes(), refreshes);

    line.startWidth = 0.3f;  // Widths edited on the line itself are taken over.
    Step();
    EXPECT_FLOAT_EQ(curve.lineWidth, 0.3f);
    // An end width that differs from the line width of 0.3 counts as a custom one, so the curve
    // keeps it instead of levelling it with the start.
    line.endWidth = 0.05f;
    Step();
    EXPECT_TRUE(curve.useCustomEndWidth);

    // Whether lighting data is made follows the shader of the current material, so swapping the
    // material on a running line has to be noticed by the next frame.
    line.SetSharedMaterial(engine::Material::Create(engine::Shader::kUnlit));
    Step();
    EXPECT_FALSE(curve.GeneratesLightingData());
    line.SetSharedMaterial(engine::Material::Create(engine::Shader::kLit));
    Step();
    EXPECT_TRUE(curve.GeneratesLightingData());
}

TEST_F(Pieces, AWebLineOfTinySegmentsIsDrawnInAThousandPiecesAtTheMost) {
    engine::SceneObject& web = engine::SceneObject::Create("Web");
    engine::LineRenderer& line = web.AddComponent<engine::LineRenderer>();
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& point = web.AddChild("Point" + std::to_string(i));
        point.transform().SetPosition({float(10 * i), 0, 0});
        point.AddComponent<CurvedLinePoint>();
    }
    // Ten units cut into pieces of 1e-9 would make ten thousand million of them.
    web.AddComponent<CurvedLineRenderer>().lineSegmentSize = 1e-9f;
    // The heap is measured as well because the limit has to apply before the points are made;
    // cutting down a finished list would pass the size check alone.
    EXPECT_LT(rig::HeapGrowthDuring([&] { Step(); }), 1u << 20);
    // A thousand pieces have 1001 ends.
    EXPECT_EQ(line.positions.size(), 1001u);
}

// Each control point is drawn out towards its own guide. A line whose content gives fewer guides than points is not
// drawn out, and says so once; the guides that it has are left alone.
TEST_F(Pieces, AWebLineOfFewerGuidesThanPointsIsNotDrawnOutAndSaysSo) {
    engine::SceneObject& web = engine::SceneObject::Create("Web");
    web.AddComponent<engine::LineRenderer>();
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& point = web.AddChild("Point" + std::to_string(i));
        point.transform().SetPosition({float(i), 3, 0});
        point.AddComponent<CurvedLinePoint>();
    }
    CurvedLineRenderer& curve = web.AddComponent<CurvedLineRenderer>();
    engine::SceneObject& guide = engine::SceneObject::Create("Guide");
    // Far below the line, so that even a slight pull towards the guide would break the comparison
    // with the straight positions.
    guide.transform().SetPosition({0, -50, 0});
    curve.out_interpolation_points = {&guide, &guide};
    curve.EndPoint = {0, 0, 8};
    curve.WebLineStraightAmount = 1;
    curve.WebLineOutAmount = 1;
    // Announced before the frames run, since the message is logged during them.
    log.ExpectError("Web: a web line of 4 control points has only 2 guide objects, and is not drawn out");
    Step(3);
    // Three frames have met the shortage, but the message must not repeat with each one.
    EXPECT_EQ(log.Count("guide objects"), 1);
    ASSERT_EQ(curve.LinePositions().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Vec3 straight = Vec3{0, 3, 0} + (Vec3{0, 0, 8} - Vec3{0, 3, 0}) * (float(i) / 4);
        EXPECT_NEAR(engine::Distance(curve.LinePositions()[i], straight), 0, 1e-4f) << i;
    }

    // With four guides the same curve recovers by the next frame without being set up again. At a
    // full out amount each point lies on its guide, whatever the straight amount, and here all
    // four guides are the same object.
    curve.out_interpolation_points.push_back(&guide);
    curve.out_interpolation_points.push_back(&guide);
    Step();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(engine::Distance(curve.LinePositions()[i], guide.transform().position()), 0, 1e-4f) << i;
}

TEST_F(Pieces, APickUpIsOfANamedKindAndAnyOtherNameIsAnError) {
    Collectible& pickup = engine::SceneObject::Create("Pickup").AddComponent<Collectible>();
    const struct {
        std::string_view name;
        Collectible::Type kind;
    } kinds[] = {{"Coin", Collectible::Type::Coin},
                 {"WebCanister", Collectible::Type::WebCanister},
                 {"ZaptorOrber", Collectible::Type::ZaptorOrber}};
    for (const auto& [name, kind] : kinds) {
        // The kind is read from the name at each call, so one pick-up can go through all the
        // names.
        pickup.type = name;
        EXPECT_EQ(pickup.CollectibleType(), kind) << name;
    }
    // Not a coin by default: a misspelt canister would otherwise be counted as a bolt.
    pickup.type = "Webcanister";
    // Names match by exact case: this one differs from an accepted name in a single letter.
    EXPECT_THROW(pickup.CollectibleType(), std::invalid_argument);
}

/// A win cutscene's webs: two wraps, a ball on each stream, three particle effects, and the heroes' figures.
struct WinCutscene {
    explicit WinCutscene(bool superWin) {
        engine::SceneObject& scene = engine::SceneObject::Create("Cutscene");
        // The scene stays inactive while it is built, so that the manager does not start before
        // its fields are filled. Start activates it.
        scene.SetActive(false);
        manager = &scene.AddComponent<CutsceneWebWrapMaterialManager>();
        manager->isSuperWin = superWin;
        // Index 0 is Kestro, 1 Torvel and 2 Nimbra in each array filled by this loop; the
        // assignments to the manager's fields below depend on that order.
        for (int hero = 0; hero < 3; ++hero) {
            const std::string name = std::to_string(hero);
            auto figure = [&](const std::string& side) -> engine::Ref<engine::SceneObject> {
                engine::SceneObject& made = scene.AddChild(side + name);
                // The figures start hidden. A test shows a hero by activating one, which is how
                // the manager learns whose colours to use.
                made.SetActive(false);
                return &made;
            };
            centre[hero] = figure("Centre");
            left[hero] = figure("Left");
            right[hero] = figure("Right");
            // Each slot gets a material of its own, so comparing references tells both the hero
            // and the purpose apart.
            for (auto* each : {&wrapMaterial, &shoot, &trail, &pieces}) (*each)[hero] = Material();
            // Two for each hero, one for each of the two wraps.
            superWraps[hero] = {Material(), Material()};
        }
        auto& m = *manager;
        std::tie(m.CenterCharKestro, m.CenterCharTorvel, m.CenterCharNimbra) =
            std::tuple(centre[0], centre[1], centre[2]);
        std::tie(m.LeftCharKestro, m.LeftCharTorvel, m.LeftCharNimbra) = std::tuple(left[0], left[1], left[2]);
        std::tie(m.RightCharKestro, m.RightCharTorvel, m.RightCharNimbra) = std::tuple(right[0], right[1], right[2]);
        std::tie(m.KestroWrapMaterial, m.TorvelWrapMaterial, m.NimbraWrapMaterial) =
            std::tuple(wrapMaterial[0], wrapMaterial[1], wrapMaterial[2]);
        std::tie(m.KestroShootMaterial, m.TorvelShootMaterial, m.NimbraShootMaterial) =
            std::tuple(shoot[0], shoot[1], shoot[2]);
        std::tie(m.KestroShootTrailMaterial, m.TorvelShootTrailMaterial, m.NimbraShootTrailMaterial) =
            std::tuple(trail[0], trail[1], trail[2]);
        std::tie(m.KestroWebPiecesMaterial, m.TorvelWebPiecesMaterial, m.NimbraWebPiecesMaterial) =
            std::tuple(pieces[0], pieces[1], pieces[2]);
        m.WinWrapSuperWinMaterial_Kestro = superWraps[0];
        m.WinWrapSuperWinMaterial_Torvel = superWraps[1];
        m.WinWrapSuperWinMaterial_Nimbra = superWraps[2];
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& wrap = scene.AddChild("Wrap" + std::to_string(i));
            // The renderer sits on a child while the manager is given the parent, so it has to
            // search below the objects it knows. The balls and trails are built the same way.
            wraps[i] = &wrap.AddChild("Strand").AddComponent<engine::LineRenderer>();
            m.WinWraps.emplace_back(&wrap);
        }
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& ball = scene.AddChild("Ball" + std::to_string(i));
            // Streams are numbered by place and not by hero: 0 is the centre, 1 the left and 2 the
            // right.
            streams[i] = {&ball};
            balls[i] = &ball.AddChild("Sphere").AddComponent<engine::MeshRenderer>();
            trails[i] = &ball.AddChild("Trail").AddComponent<engine::TrailRenderer>();
            effects[i] = &scene.AddChild("Pieces" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        }
        m.WebShootBallRenderers_Center = streams[0];
        m.WebShootBallRenderers_Left = streams[1];
        m.WebShootBallRenderers_Right = streams[2];
        std::tie(m.WebPiecesParticleSystem, m.WebPiecesParticleSystem2, m.WebPiecesParticleSystem3) =
            std::tuple(effects[0], effects[1], effects[2]);
    }

    static engine::Ref<engine::Material> Material() { return engine::Material::Create(engine::Shader::kUnlit); }
    void Start() { manager->object().SetActive(true); }

    engine::Ref<CutsceneWebWrapMaterialManager> manager;
    std::array<engine::Ref<engine::SceneObject>, 3> centre, left, right;
    std::array<engine::Ref<engine::Material>, 3> wrapMaterial, shoot, trail, pieces;
    std::array<std::vector<engine::Ref<engine::Material>>, 3> superWraps;
    std::array<engine::Ref<engine::LineRenderer>, 2> wraps;
    std::array<std::vector<engine::Ref<engine::SceneObject>>, 3> streams;  ///< One ball a stream.
    std::array<engine::Ref<engine::MeshRenderer>, 3> balls;
    std::array<engine::Ref<engine::TrailRenderer>, 3> trails;
    std::array<engine::Ref<engine::ParticleSystem>, 3> effects;
};

TEST_F(Pieces, AWinCutsceneGivesItsWebsTheColoursOfTheHeroesShownOnceTheBossHasShownThem) {
    constexpr int kTorvel = 1;
    WinCutscene win(false);
    win.Start();
    win.centre[kTorvel]->SetActive(true);  // The boss shows the played hero after the cutscene starts.
    RunFor(0.1f);
    // The manager waits somewhere between 0.1 and 0.25 seconds before it looks at the figures.
    // Looking at once would find no hero, since the figure is shown after the start.
    EXPECT_EQ(win.wraps[0]->sharedMaterial(), nullptr);
    RunFor(0.15f);
    for (const auto& wrap : win.wraps) EXPECT_EQ(wrap->sharedMaterial(), win.wrapMaterial[kTorvel]);
    // In a plain win all three effects take the pieces of the one hero shown.
    for (const auto& effect : win.effects) EXPECT_EQ(effect->sharedMaterial(), win.pieces[kTorvel]);
    EXPECT_EQ(win.balls[0]->sharedMaterial(), win.shoot[kTorvel]);
    EXPECT_EQ(win.trails[0]->sharedMaterial(), win.trail[kTorvel]);
    EXPECT_EQ(win.balls[1]->sharedMaterial(), nullptr);  // Only the centre stream in a plain win.

    // With no figure shown there is no hero to go by, and the renderers keep no material rather
    // than falling back to some hero's.
    WinCutscene nobody(false);
    nobody.Start();
    RunFor(0.3f);
    EXPECT_EQ(nobody.wraps[0]->sharedMaterial(), nullptr);
    EXPECT_EQ(nobody.balls[0]->sharedMaterial(), nullptr);
}

TEST_F(Pieces, ASuperWinGivesEachStreamItsShootersColoursAndEachWrapItsOwnMaterial) {
    constexpr int kKestro = 0, kTorvel = 1, kNimbra = 2;
    WinCutscene win(true);
    win.Start();
    // The three effects take the three heroes' pieces at once.
    for (int hero = 0; hero < 3; ++hero) EXPECT_EQ(win.effects[hero]->sharedMaterial(), win.pieces[hero]);
    // No hero's index equals the index of its stream: hero 2 shoots from stream 0, hero 0 from 1
    // and hero 1 from 2. Mixing up the two numberings would therefore fail.
    win.centre[kNimbra]->SetActive(true);
    win.left[kKestro]->SetActive(true);
    win.right[kTorvel]->SetActive(true);
    RunFor(0.25f);
    // Both wraps follow the hero in the centre, and wrap i takes the i-th of that hero's two
    // materials.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(win.wraps[i]->sharedMaterial(), win.superWraps[kNimbra][i]) << i;
    EXPECT_EQ(win.balls[0]->sharedMaterial(), win.shoot[kNimbra]);
    EXPECT_EQ(win.balls[1]->sharedMaterial(), win.shoot[kKestro]);
    EXPECT_EQ(win.trails[1]->sharedMaterial(), win.trail[kKestro]);
    EXPECT_EQ(win.balls[2]->sharedMaterial(), win.shoot[kTorvel]);
}

TEST_F(Pieces, AnAttachedWebStraightensOverItsTimeWhenItsClipAsks) {
    engine::SceneObject& web = engine::SceneObject::Create("Web");
    web.AddComponent<engine::LineRenderer>();
    CurvedLineRenderer& curve = web.AddComponent<CurvedLineRenderer>();
    // Starts away from zero so that the reset made by Attach can be seen.
    curve.WebLineStraightAmount = 0.7f;
    curve.Attach({5, 10, 10}, 0.6f);
    EXPECT_EQ(curve.WebLineStraightAmount, 0);
    // The event is sent by name, so the assertion also shows that some component answers to it.
    // The value is the time to become straight: 0.3 of 0.6 seconds gives about a half.
    ASSERT_TRUE(web.Send("Straighten", 0.6f));  // As the "On" clip's event does.
    RunFor(0.3f);
    EXPECT_NEAR(curve.WebLineStraightAmount, 0.5f, 0.05f);
    RunFor(0.4f);
    // The total of 0.7 seconds runs past the 0.6, and the amount must stop at 1 instead of
    // overshooting.
    EXPECT_FLOAT_EQ(curve.WebLineStraightAmount, 1);
}

TEST_F(Pieces, AnObjectiveCompletesOnceAndTheSystemMakesOneADataObject) {
    ExampleObjectiveData& data = engine::MakeAsset<ExampleObjectiveData>();
    engine::SceneObject& pattern = engine::SceneObject::Create("ExamplePattern");
    pattern.AddComponent<ExampleObjective>();
    // The pattern is there to be copied; left active, its own objective would run beside the
    // created one.
    pattern.SetActive(false);
    data.objectivePrefab = &pattern;
    ObjectiveSystem& system = engine::SceneObject::Create("Objectives").AddComponent<ObjectiveSystem>();
    int completed = 0;
    system.ObjectiveCompleted.Add(system, [&](Objective&) { ++completed; });
    system.CreateObjective(data);
    // The data object is the key: asking again with the same one adds no second objective.
    system.CreateObjective(data);
    ASSERT_EQ(system.Objectives().size(), 1u);
    // The example objective completes by itself about five seconds after it is created, between
    // the checks at 4.9 and 5.1.
    RunFor(4.9f);
    EXPECT_EQ(completed, 0);
    RunFor(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(system.GetObjective(data)->IsCompleted());
    // Checking an objective that is already complete must not raise the event again, or its
    // listeners would count it twice.
    system.Objectives().front()->CheckCompletion();
    RunFor(1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Kestro
