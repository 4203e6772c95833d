/*
 * Checks the panel that measures what a scene costs to draw and lets a tester switch cars and
 * effects on and off. The fixture builds a small scene with known triangle and particle counts,
 * wires the manager to its widgets and runs one frame. The tests then emit particles or move a
 * widget, let measuring time pass where a label must refresh, and compare label texts and active
 * objects with sums that can be done by hand. Number grouping and folding sections are tested
 * without that scene.
 */
#include <gmock/gmock.h>

#include "games/kart/Register.h"
#include "games/kart/screens/PerformanceManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quality.h"
#include "platform/render/Register.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Register.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

using engine::SceneObject;

// Handed to the test engine by the fixture and by the folding test, so both know the same
// component types.
void RegisterAll(engine::TypeRegistry& types) {
    engine::RegisterRender(types);
    engine::RegisterUi(types);
    engine::RegisterParticles(types);
    Register(types);
}

/// A test scene: a camera that sees one of the track's two boxes, five test cars of a box each, a light effect and
/// a heavy one with a child system, and the panel's widgets.
class PerformancePanel : public ::testing::Test {
protected:
    PerformancePanel() {
        // The camera stays at the origin and looks along positive z, so the box at 5 is in view
        // and the one at -5 is behind it.
        SceneObject::Create("Camera").AddComponent<engine::Camera>();
        SceneObject& track = SceneObject::Create("Track");
        for (const float z : {5.f, -5.f}) {
            SceneObject& part = track.AddChild("Part");
            part.transform().SetPosition({0, 0, z});
            part.AddChild("Mesh").AddComponent<engine::MeshRenderer>().mesh = engine::Mesh::Of(engine::Primitive::Box);
        }
        // A part without a mesh, there to show that the manager leaves it out of its list.
        track.AddChild("Empty");
        for (int i = 0; i < 5; ++i) {
            SceneObject& car = SceneObject::Create("Car" + std::to_string(i));
            // The manager is given no list of cars in the setup below; this tag is what marks
            // them.
            car.SetTag("TestCar");
            car.transform().SetPosition({0, 0, 8});
            cars.emplace_back(car);
            // A quad is 2 triangles, so the five cars in view come to 10.
            car.AddChild("Body").AddComponent<engine::SkinnedMeshRenderer>().mesh =
                engine::Mesh::Of(engine::Primitive::Quad);
        }
        SceneObject& effects = SceneObject::Create("Vfx");
        light = effects.AddChild("SparksLight").AddComponent<engine::ParticleSystem>();
        heavy = effects.AddChild("SmokeHeavy").AddComponent<engine::ParticleSystem>();
        heavyChild = heavy->object().AddChild("Embers").AddComponent<engine::ParticleSystem>();
        // With a rate of 0 nothing appears by itself, and a lifetime of 100 seconds outlasts the
        // test, so the live count is exactly what the test emits.
        for (const auto& system : {light, heavy, heavyChild}) {
            system->loop = true;
            system->lifetime = 100;
            system->rate = 0;
            system->maxParticles = 5000;
        }
        SceneObject& panel = SceneObject::Create("Panel");
        carSlider = panel.AddChild("CarSlider").AddComponent<engine::Slider>();
        carField = panel.AddChild("CarField").AddComponent<engine::InputField>();
        trackLabel = panel.AddChild("TrackLabel").AddComponent<engine::Text>();
        carLabel = panel.AddChild("CarLabel").AddComponent<engine::Text>();
        particleLabel = panel.AddChild("ParticleLabel").AddComponent<engine::Text>();
        // The references are filled in while the component is being made, before the first frame
        // runs.
        manager = panel.AddComponent<PerformanceManager>([&](PerformanceManager& made) {
            made.track = track;
            made.vfxContainer = effects;
            made.sldCarCount = carSlider;
            made.ifCarCount = carField;
            made.lblTriDrawn = trackLabel;
            made.lblCarTriDrawn = carLabel;
            made.lblVfxParticleCount = particleLabel;
        });
        // One frame lets the manager start, as the tests read its lists and the slider's range
        // straight away.
        test.Step(1);
    }

    // Declared first, so the engine exists before the constructor's body makes objects in it, and
    // it outlives the references below, which are destroyed before it.
    rig::TestEngine test{RegisterAll};
    std::vector<engine::Ref<SceneObject>> cars;
    engine::Ref<engine::ParticleSystem> light, heavy, heavyChild;
    engine::Ref<engine::Slider> carSlider;
    engine::Ref<engine::InputField> carField;
    engine::Ref<engine::Text> trackLabel, carLabel, particleLabel;
    engine::Ref<PerformanceManager> manager;
};

TEST_F(PerformancePanel, CountsTheTrianglesThatTheCamerasSeeAndTheLiveParticles) {
    ASSERT_EQ(manager->trackParts.size(), 2u) << "a part without a mesh is not measured";
    // A box has 6 faces of 2 triangles. With false, a part out of view counts 0; with true it
    // counts in full.
    EXPECT_EQ(manager->trackParts[0].GetPolys(false), 12);
    EXPECT_EQ(manager->trackParts[1].GetPolys(false), 0) << "behind the camera";
    EXPECT_EQ(manager->trackParts[1].GetPolys(true), 12);
    EXPECT_EQ(manager->lightVfxs.size(), 1u);
    // The child system belongs to its parent's effect and is not listed as a second one.
    EXPECT_EQ(manager->heavyVfxs.size(), 1u);

    light->Emit(3);
    heavy->Emit(1000);
    heavyChild->Emit(234);
    // Labels change once per measuring interval, so three intervals leave time for a full
    // measurement after the particles appear. The sum is 3 + 1000 + 234 = 1237.
    test.RunFor(PerformanceManager::kMeasureSeconds * 3);
    EXPECT_EQ(trackLabel->text, "Tris Drawn: 12");
    EXPECT_EQ(carLabel->text, "Tris Drawn: 10");
    EXPECT_EQ(particleLabel->text, "Particle Count: 1,237");
    // An effect that is off adds nothing, its children neither.
    manager->UpdateHeavyFxCount(0);
    test.RunFor(PerformanceManager::kMeasureSeconds * 2);
    EXPECT_EQ(particleLabel->text, "Particle Count: 3");
}

TEST_F(PerformancePanel, TheCarCountKeepsTheFirstCarsOnAndShowsOnSliderAndField) {
    EXPECT_EQ(carSlider->maxValue, 5);
    EXPECT_EQ(carField->text(), "5");
    // Slider and field drive each other: a value set on one must show on the other, and the cars
    // must follow both. At 2 the cars 0 and 1 stay on.
    carSlider->SetValue(2);
    for (std::size_t i = 0; i < cars.size(); ++i) EXPECT_EQ(cars[i]->activeSelf(), i < 2) << "car " << i;
    EXPECT_EQ(carField->text(), "2");
    carField->SetText("4");
    EXPECT_EQ(carSlider->value(), 4);
    // Car 3 was switched off at 2, so this shows that a higher count brings cars back.
    EXPECT_TRUE(cars[3]->activeSelf());
    carField->SetText("");  // an empty field changes nothing
    EXPECT_EQ(carSlider->value(), 4);
}

// The cases sit on both sides of the first comma, need two commas, and carry a minus sign, which
// must not count as a digit: -12345 gives -12,345.
TEST(PerformanceNumbers, GroupTheirDigitsInThrees) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-12345, "-12,345"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PerformanceManager::Grouped(value), text) << value;
}

TEST(PerformanceSections, FoldAllButTheirHeader) {
    rig::TestEngine test{RegisterAll};
    SceneObject& section = SceneObject::Create("Section");
    std::vector<engine::Ref<SceneObject>> rows;
    // The header is the first child, the one that folding leaves on.
    for (const char* name : {"Header", "Row1", "Row2"}) rows.emplace_back(section.AddChild(name));
    AccordionElement& fold = section.AddComponent<AccordionElement>();
    // A section starts open, so the first toggle folds it and the second restores the rows. No
    // frame is run in between: the change takes effect within the call.
    fold.ToggleState();
    EXPECT_TRUE(rows[0]->activeSelf());
    EXPECT_FALSE(rows[1]->activeSelf() || rows[2]->activeSelf());
    fold.ToggleState();
    EXPECT_TRUE(rows[1]->activeSelf() && rows[2]->activeSelf());
}

}  // namespace
}  // namespace Zipwick
