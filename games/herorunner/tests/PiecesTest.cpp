#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/WebLine.h"
#include "games/herorunner/gameplay/Objectives.h"
#include "games/herorunner/gameplay/SinSpawner.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/ui/HudWindow.h"
#include "games/herorunner/ui/TutorialWindow.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using engine::Vec3;
using Direction = InputUtils::Direction;

struct Pieces : testing::Test, rig::TestEngine {
    Pieces() : rig::TestEngine({Register}) {}
};

TEST(Swipes, TakeTheLongerSideAndAnExactDiagonalIsVertical) {
    const struct {
        Vec3 end;
        Direction direction;
    } cases[] = {{{60, 10, 0}, Direction::right}, {{-60, 59, 0}, Direction::left}, {{5, 90, 0}, Direction::up},
                 {{0, -1, 0}, Direction::down},   {{30, 30, 0}, Direction::up},    {{-30, -30, 0}, Direction::down}};
    for (const auto& [end, direction] : cases) {
        EXPECT_EQ(InputUtils::SwipeDirection({}, end), direction) << end.x << ", " << end.y;
    }
    EXPECT_TRUE(InputUtils::IsTap({{0, 0, 0}, 1}, {{3, 4, 0}, 1.1f}, 6, 0.2f));
    EXPECT_FALSE(InputUtils::IsTap({{0, 0, 0}, 1}, {{3, 4, 0}, 1.1f}, 5, 0.2f));
    EXPECT_FALSE(InputUtils::IsTap({{0, 0, 0}, 1}, {{0, 0, 0}, 1.3f}, 5, 0.2f));
}

TEST(Swipes, TheDragThresholdGrowsWithTheDensityButNeverShrinks) {
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 480), 30);
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 160), 10);
    EXPECT_EQ(AdjustedDragTreshold::Adjusted(10, 120), 10);
}

TEST(Hud, MetersOfNothingShowEmptyAndTheCapShrinksBelowOnePercent) {
    EXPECT_EQ(HudWindow::Fill(3, 0), 0);  // A level without canisters.
    EXPECT_EQ(HudWindow::Fill(0, 0), 0);
    EXPECT_FLOAT_EQ(HudWindow::Fill(5, 20), 0.25f);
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
    const float zs[] = {0, 2.62f, 6.04f, 9.6f, 12.27f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(wave.Positions()[i].z, zs[i], 0.02f) << i;
        EXPECT_NEAR(wave.Positions()[i].y, 5 * std::sin(0.25f * wave.Positions()[i].z), 1e-4f) << i;
    }

    wave.direction = SinSpawner::Direction::HorizontalSin;
    wave.reflection = SinSpawner::Reflection::Negative;
    wave.CalculatePositions();
    const float xs[] = {0, -3.05f, -4.99f, -3.38f, -0.37f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(wave.Positions()[i].x, xs[i], 0.03f) << i;

    wave.direction = SinSpawner::Direction::Straight;
    wave.CalculatePositions();
    for (std::size_t i = 1; i < 5; ++i) {
        const float gap = wave.Positions()[i].z - wave.Positions()[i - 1].z;
        EXPECT_GE(gap, 4.005f);
        EXPECT_LE(gap, 4.025f);
    }

    wave.distanceBetween = 0;
    wave.CalculatePositions();
    EXPECT_THAT(wave.Positions(), testing::Each(Vec3{}));
    wave.amount = 0;
    wave.CalculatePositions();
    EXPECT_TRUE(wave.Positions().empty());
}

TEST_F(Pieces, ACoinRowIsLaidOneAFrameAndGoesWithItsSpawner) {
    engine::SceneObject& coin = engine::SceneObject::Create("Coin");
    coin.SetActive(false);
    engine::SceneObject& holder = engine::SceneObject::Create("Row");
    holder.transform().SetPosition({0, 0, 100});
    SinSpawner& row = holder.AddComponent<SinSpawner>([&](SinSpawner& made) { made.prefab = &coin; });
    EXPECT_EQ(row.Spawned().size(), 1u);
    Step();
    EXPECT_EQ(row.Spawned().size(), 2u);
    RunFor(0.2f);
    ASSERT_EQ(row.Spawned().size(), 5u);
    EXPECT_NEAR(row.Spawned()[4]->transform().position().z, 112.27f, 0.02f);
    const engine::Ref<engine::SceneObject> last = row.Spawned()[4];
    engine::Destroy(holder);
    Step();
    EXPECT_FALSE(last);
}

TEST_F(Pieces, TheFinalBlowIsPerfectOnlyInTheMiddleTenth) {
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
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    RunFor(0.25f);
    EXPECT_NEAR(slider.value(), 1, 0.02f);  // Up to the end, then back at one width a second.
    RunFor(0.5f);
    EXPECT_NEAR(slider.value(), 0.5f, 0.02f);
    meter.OnPointerDown();
    EXPECT_TRUE(meter.Stopped());
    const float stoppedAt = slider.value();
    RunFor(0.5f);
    meter.OnPointerDown();  // A second tap while the result shows.
    EXPECT_EQ(slider.value(), stoppedAt);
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
    curve.WebLineStraightAmount = 1;
    Step();
    ASSERT_EQ(curve.LinePositions().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // From the first point towards the target, stopping one step short of it.
        const Vec3 expected = Vec3{0, 3, 0} + (Vec3{0, 0, 8} - Vec3{0, 3, 0}) * (float(i) / 4);
        EXPECT_NEAR(engine::Distance(curve.LinePositions()[i], expected), 0, 1e-4f) << i;
    }
    EXPECT_GT(line.positions.size(), 4u);  // Smoothed between them.
    const int refreshes = curve.Refreshes();
    Step(3);
    EXPECT_EQ(curve.Refreshes(), refreshes);

    line.startWidth = 0.3f;  // Widths edited on the line itself are taken over.
    Step();
    EXPECT_FLOAT_EQ(curve.lineWidth, 0.3f);
    line.endWidth = 0.05f;
    Step();
    EXPECT_TRUE(curve.useCustomEndWidth);

    line.SetSharedMaterial(engine::Material::Create(engine::Shader::kUnlit));
    Step();
    EXPECT_FALSE(curve.GeneratesLightingData());
    line.SetSharedMaterial(engine::Material::Create(engine::Shader::kLit));
    Step();
    EXPECT_TRUE(curve.GeneratesLightingData());
}

TEST_F(Pieces, AnAttachedWebStraightensOverItsTimeWhenItsClipAsks) {
    engine::SceneObject& web = engine::SceneObject::Create("Web");
    web.AddComponent<engine::LineRenderer>();
    CurvedLineRenderer& curve = web.AddComponent<CurvedLineRenderer>();
    curve.WebLineStraightAmount = 0.7f;
    curve.Attach({5, 10, 10}, 0.6f);
    EXPECT_EQ(curve.WebLineStraightAmount, 0);
    ASSERT_TRUE(web.Send("Straighten", 0.6f));  // As the "On" clip's event does.
    RunFor(0.3f);
    EXPECT_NEAR(curve.WebLineStraightAmount, 0.5f, 0.05f);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(curve.WebLineStraightAmount, 1);
}

TEST_F(Pieces, AnObjectiveCompletesOnceAndTheSystemMakesOneADataObject) {
    ExampleObjectiveData& data = engine::MakeAsset<ExampleObjectiveData>();
    engine::SceneObject& pattern = engine::SceneObject::Create("ExamplePattern");
    pattern.AddComponent<ExampleObjective>();
    pattern.SetActive(false);
    data.objectivePrefab = &pattern;
    ObjectiveSystem& system = engine::SceneObject::Create("Objectives").AddComponent<ObjectiveSystem>();
    int completed = 0;
    system.ObjectiveCompleted.Add(system, [&](Objective&) { ++completed; });
    system.CreateObjective(data);
    system.CreateObjective(data);
    ASSERT_EQ(system.Objectives().size(), 1u);
    RunFor(4.9f);
    EXPECT_EQ(completed, 0);
    RunFor(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(system.GetObjective(data)->IsCompleted());
    system.Objectives().front()->CheckCompletion();
    RunFor(1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Kestro
