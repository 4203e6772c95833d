/*
 * Measures what a test scene draws and switches parts of it on and off from widgets. OnStart lists
 * the track's parts, the cars and the effects, fills the widgets from those lists and attaches the
 * listeners last. After that, a slider or field change goes through the lambdas of Wire into an
 * Update method, while OnUpdate counts down to RefreshLabels, which walks the same lists for its
 * totals. The lists are the shared state, and their order decides which objects a count of n
 * leaves on. The accordion at the end works on its own children and shares nothing with the panel.
 */
#include "games/kart/screens/PerformanceManager.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "frameworks/common/TextLabels.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Zipwick {
namespace {

constexpr int kIndicesPerTriangle = 3;

/// The objects of a list with an index below `n` are on, the others off; the slider and its field show `n`.
template <class List, class Object>
void ShowFirst(List& list, int n, Object objectOf, engine::Slider* slider, engine::InputField* field) {
    // The number is not clamped here. With 5 entries, 3 turns on indexes 0 to 2, 0 or less turns
    // all off, and 9 turns all on while the widgets are still handed the 9. A null entry is
    // stepped over but keeps its index.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const engine::Ref<engine::SceneObject> object = objectOf(list[i]))
            object->SetActive(static_cast<int>(i) < n);
    }
    // A moved slider is one way into this function, so a set that notified would start the same
    // update again.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(n));
    ::Common::SetText(field, std::to_string(n));
}

engine::Ref<engine::SceneObject> ObjectOf(const PerformanceManager::PerformanceObject& measured) { return measured.go; }

// A null effect gives a null object, which ShowFirst steps over.
engine::Ref<engine::SceneObject> ObjectOf(const engine::Ref<engine::ParticleSystem>& effect) {
    return effect ? engine::Ref<engine::SceneObject>(effect->object()) : nullptr;
}

/// A slider's range from 0 to `count`, at `count`, and its field.
void ShowCount(engine::Slider* slider, engine::InputField* field, int count) {
    if (slider) {
        // The maximum goes first, so that the value is never above the range the slider has at
        // that moment.
        slider->maxValue = static_cast<float>(count);
        slider->SetValueWithoutNotify(static_cast<float>(count));
    }
    ::Common::SetText(field, std::to_string(count));
}

// Passes false to GetPolys, so parts whose renderers are not visible at this moment add nothing.
int TrianglesOf(const std::vector<PerformanceManager::PerformanceObject>& list) {
    int triangles = 0;
    for (const PerformanceManager::PerformanceObject& measured : list) triangles += measured.GetPolys(false);
    return triangles;
}

}  // namespace

void PerformanceManager::Describe(engine::Type<PerformanceManager>& type) {
    type.Field("sldPropCount", &PerformanceManager::sldPropCount)
        .Field("ifPropCount", &PerformanceManager::ifPropCount)
        .Field("toggleTrack", &PerformanceManager::toggleTrack)
        .Field("lblTriDrawn", &PerformanceManager::lblTriDrawn)
        .Field("sldCarCount", &PerformanceManager::sldCarCount)
        .Field("ifCarCount", &PerformanceManager::ifCarCount)
        .Field("sldLodBias", &PerformanceManager::sldLodBias)
        .Field("cboxCarModel", &PerformanceManager::cboxCarModel)
        .Field("ifLodBias", &PerformanceManager::ifLodBias)
        .Field("lblCarTriDrawn", &PerformanceManager::lblCarTriDrawn)
        .Field("sldLightVfx", &PerformanceManager::sldLightVfx)
        .Field("sldHeavyVfx", &PerformanceManager::sldHeavyVfx)
        .Field("ifLightVfx", &PerformanceManager::ifLightVfx)
        .Field("ifHeavyVfx", &PerformanceManager::ifHeavyVfx)
        .Field("lblVfxParticleCount", &PerformanceManager::lblVfxParticleCount)
        .Field("propContainer", &PerformanceManager::propContainer)
        .Field("vfxContainer", &PerformanceManager::vfxContainer)
        .Field("track", &PerformanceManager::track)
        .Method("ToggleSidePanel", &PerformanceManager::ToggleSidePanel)
        .Method("StopCar", &PerformanceManager::StopCar)
        .Method("ShowTrack", &PerformanceManager::ShowTrack)
        .Method("UpdatePropStats", &PerformanceManager::UpdatePropStats)
        .Method("UpdateCarCount", &PerformanceManager::UpdateCarCount)
        .Method("UpdateLightFxCount", &PerformanceManager::UpdateLightFxCount)
        .Method("UpdateHeavyFxCount", &PerformanceManager::UpdateHeavyFxCount)
        .Method("UpdateLODBias", &PerformanceManager::UpdateLODBias)
        .Method("UpdateCarModel", &PerformanceManager::UpdateCarModel);
}

// Adds up the index counts first and divides once at the end: two visible meshes of 36 and 12
// indices give 48 / 3 = 16 triangles.
int PerformanceManager::PerformanceObject::GetPolys(bool ignoreVisible) const {
    std::size_t indices = 0;
    // Mesh i belongs to renderer i, so the walk ends with the shorter list, and a pair with either
    // half missing is skipped.
    for (std::size_t i = 0; i < meshes.size() && i < renderers.size(); ++i) {
        if (!meshes[i] || !renderers[i]) continue;
        if (ignoreVisible || renderers[i]->IsVisible()) indices += meshes[i]->data().IndexCount();
    }
    return static_cast<int>(indices / kIndicesPerTriangle);
}

std::string PerformanceManager::Grouped(int value) {
    // Widened before the sign is dropped, since the lowest int has no positive counterpart in an
    // int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes "1234,567" at 4 and then "1,234,567" at 1. Stopping above 0 keeps "123" from gaining
    // a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

void PerformanceManager::OnStart() {
    MeasureTrack();
    ShowCount(sldPropCount.Get(), ifPropCount.Get(), 0);
    MeasureCars();
    ShowCount(sldCarCount.Get(), ifCarCount.Get(), static_cast<int>(cars.size()));
    // Read rather than set, so that opening the panel leaves the bias in force as it was.
    const float bias = engine::Quality::Current().lodBias;
    if (sldLodBias) sldLodBias->SetValueWithoutNotify(bias);
    Common::SetText(ifLodBias, fmt::format("{:.2f}", bias));
    SortEffects();
    ShowCount(sldLightVfx.Get(), ifLightVfx.Get(), static_cast<int>(lightVfxs.size()));
    ShowCount(sldHeavyVfx.Get(), ifHeavyVfx.Get(), static_cast<int>(heavyVfxs.size()));
    // The side panel is looked up by name because it is not among the fields that Describe
    // registers.
    sidePanel = engine::SceneObject::Find("pnlSide");
    // Comes last, so that filling the widgets above cannot reach a listener and switch objects.
    Wire();
}

// Each part of the track with a mesh, measured with the first mesh that it shows.
void PerformanceManager::MeasureTrack() {
    trackParts.clear();
    if (!track) return;
    for (const engine::Ref<engine::Transform>& child : track->transform().Children()) {
        // Inactive renderers are included, so a part that is switched off at the start still gets
        // its entry; whether it is visible is asked anew at each count.
        const auto shown = child->object().GetComponentInChildren<engine::MeshRenderer>(engine::Inactive::Include);
        if (!shown || !shown->mesh) continue;
        trackParts.push_back({child->object(), {shown->mesh}, {shown}});
    }
}

// Makes one mesh and renderer pair for each skinned renderer under the car, switched off or not. A
// null mesh is pushed too, because leaving it out would shift the later meshes away from their
// renderers; GetPolys skips such a pair.
PerformanceManager::PerformanceObject PerformanceManager::Measure(engine::SceneObject& car) {
    PerformanceObject measured{car, {}, {}};
    for (const auto& skinned : car.GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include)) {
        measured.meshes.push_back(skinned->mesh);
        measured.renderers.emplace_back(*skinned);
    }
    return measured;
}

void PerformanceManager::MeasureCars() {
    cars.clear();
    for (const engine::Ref<engine::SceneObject>& car : engine::SceneObject::FindAllWithTag("TestCar")) {
        cars.push_back(Measure(*car));
    }
}

// The effects whose names say "Heavy" are the heavy ones.
void PerformanceManager::SortEffects() {
    lightVfxs.clear();
    heavyVfxs.clear();
    if (!vfxContainer) return;
    for (const engine::Ref<engine::Transform>& child : vfxContainer->transform().Children()) {
        // The result is stored even when it is null. Such an entry takes a place in the slider's
        // count, and ShowFirst and ParticleCount step over it.
        const auto effect = child->object().GetComponent<engine::ParticleSystem>();
        (engine::Strings::Contains(child->object().name(), "Heavy") ? heavyVfxs : lightVfxs).push_back(effect);
    }
}

void PerformanceManager::Wire() {
    // Ties a slider and its field to one update method, which then sets both widgets, so whichever
    // was changed the other follows. Either may be null. The inner lambdas copy the method pointer
    // because they outlive this call.
    const auto count = [this](const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::InputField>& field,
                              void (PerformanceManager::*update)(int)) {
        // The cast drops the fraction, so a slider at 2.9 asks for 2.
        if (slider) slider->onValueChanged.Add(this, [this, update](float v) { (this->*update)(static_cast<int>(v)); });
        if (field) {
            field->onValueChanged.Add(this, [this, update](const std::string& text) {
                // Text that is no whole number, such as a field just cleared for typing, leaves
                // the count as it is.
                if (const auto n = engine::Strings::ToInt(text)) (this->*update)(*n);
            });
        }
    };
    count(sldPropCount, ifPropCount, &PerformanceManager::UpdatePropStats);
    count(sldCarCount, ifCarCount, &PerformanceManager::UpdateCarCount);
    count(sldLightVfx, ifLightVfx, &PerformanceManager::UpdateLightFxCount);
    count(sldHeavyVfx, ifHeavyVfx, &PerformanceManager::UpdateHeavyFxCount);
    if (sldLodBias) sldLodBias->onValueChanged.Add(this, &PerformanceManager::UpdateLODBias);
    if (ifLodBias) {
        ifLodBias->onValueChanged.Add(this, [this](const std::string& text) {
            // An emptied field is passed over, so clearing it to type a new number does not itself
            // change the bias.
            if (!text.empty()) UpdateLODBias(Pavo::Common::ParseFloat(text, 0));
        });
    }
    if (toggleTrack) toggleTrack->onValueChanged.Add(this, &PerformanceManager::ShowTrack);
    if (cboxCarModel) {
        cboxCarModel->onValueChanged.Add(this, [this](int choice) {
            // The options are read when a choice is made, not when the listener is attached, so a
            // list filled later works too. The check below turns away an index outside it, such as
            // -1.
            const auto& options = cboxCarModel->options;
            if (choice >= 0 && choice < static_cast<int>(options.size()))
                UpdateCarModel(options[static_cast<std::size_t>(choice)]);
        });
    }
}

void PerformanceManager::OnUpdate() {
    timerPropUpdate -= engine::Time::Delta();
    if (timerPropUpdate < 0) {
        // Starts again from the full interval instead of adding to the remainder, so one long
        // frame causes one refresh and no run of them to catch up. With frames of 0.03 s, the
        // seventh takes 0.2 to -0.01 and refreshes.
        timerPropUpdate = kMeasureSeconds;
        RefreshLabels();
    }
    // Asked every frame, outside the timer, so that a key press between two measurements is not
    // missed.
    if (engine::Input::KeyDown(engine::Key::H)) ToggleSidePanel();
}

void PerformanceManager::RefreshLabels() {
    Common::SetText(lblTriDrawn, "Tris Drawn: " + Grouped(TrianglesOf(trackParts) + TrianglesOf(props)));
    Common::SetText(lblCarTriDrawn, "Tris Drawn: " + Grouped(TrianglesOf(cars)));
    Common::SetText(lblVfxParticleCount, "Particle Count: " + Grouped(ParticleCount()));
}

int PerformanceManager::ParticleCount() const {
    // Each effect is searched together with the systems below it, so one system could be met from
    // two entries; the set lets it add its particles at the first meeting alone.
    std::set<const engine::ParticleSystem*> counted;
    int particles = 0;
    for (const auto* list : {&lightVfxs, &heavyVfxs}) {
        for (const engine::Ref<engine::ParticleSystem>& effect : *list) {
            if (!effect || !effect->object().IsActive()) continue;
            for (const auto& system : effect->object().GetComponentsInChildren<engine::ParticleSystem>()) {
                if (counted.insert(system.Get()).second) particles += system->particleCount();
            }
        }
    }
    return particles;
}

void PerformanceManager::ToggleSidePanel() {
    // Flips the panel's own switch, whatever the state of its parents.
    if (sidePanel) sidePanel->SetActive(!sidePanel->activeSelf());
}

void PerformanceManager::StopCar() {
    const auto race = RailsGame::instance();
    if (!race || race->Vehicles().empty()) return;
    Vehicle& first = *race->Vehicles().front();
    // The kart's own top speed tells which half of the toggle is due. At 40 the call saves 40 and
    // sets 0; the next call finds 0 and puts the 40 back.
    if (first.maxSpeed > 0) {
        maxSpeed = first.maxSpeed;
        first.maxSpeed = 0;
    } else {
        first.maxSpeed = maxSpeed;
    }
}

void PerformanceManager::ShowTrack(bool show) {
    if (track) track->SetActive(show);
}

void PerformanceManager::UpdatePropStats(int n) {
    // ObjectOf is overloaded, so its bare name cannot be passed to a template that deduces the
    // type; the lambda picks the overload. The same holds for the three methods below.
    ShowFirst(props, n, [](const PerformanceObject& p) { return ObjectOf(p); }, sldPropCount.Get(), ifPropCount.Get());
}

void PerformanceManager::UpdateCarCount(int n) {
    ShowFirst(cars, n, [](const PerformanceObject& p) { return ObjectOf(p); }, sldCarCount.Get(), ifCarCount.Get());
}

void PerformanceManager::UpdateLightFxCount(int n) {
    ShowFirst(lightVfxs, n, [](const auto& e) { return ObjectOf(e); }, sldLightVfx.Get(), ifLightVfx.Get());
}

void PerformanceManager::UpdateHeavyFxCount(int n) {
    ShowFirst(heavyVfxs, n, [](const auto& e) { return ObjectOf(e); }, sldHeavyVfx.Get(), ifHeavyVfx.Get());
}

void PerformanceManager::UpdateLODBias(float v) {
    // Changes the current quality settings, which reach beyond this panel. The value is stored as
    // given, and the field text is rounded to two decimals, 1.256 to "1.26".
    engine::Quality::Current().lodBias = v;
    if (sldLodBias) sldLodBias->SetValueWithoutNotify(v);
    Common::SetText(ifLodBias, fmt::format("{:.2f}", v));
}

// The old model goes at once, so that the new one alone is measured.
void PerformanceManager::UpdateCarModel(const std::string& assetName) {
    const auto model = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, assetName);
    // Filled beside the old list, which the loop is still reading. Cars whose object is gone are
    // not carried over.
    std::vector<PerformanceObject> remeasured;
    for (const PerformanceObject& car : cars) {
        if (!car.go) continue;
        const std::vector<engine::Ref<engine::Transform>> children = car.go->transform().Children();
        if (!children.empty()) engine::DestroyNow(children.front()->object());
        if (model) {
            engine::SceneObject& copy = engine::Clone(*model, car.go->transform());
            // The model is taken to be the car's first child, so the copy must move to the front
            // for the next change to find and remove it.
            copy.transform().SetAsFirstSibling();
            copy.transform().SetLocalPosition({});
        }
        remeasured.push_back(Measure(*car.go));
    }
    // The car objects stay the same and in the same order, but the old entries point at meshes and
    // renderers of the removed models, so the whole list is replaced.
    cars = std::move(remeasured);
}

void AccordionElement::Describe(engine::Type<AccordionElement>& type) {
    type.Field("isExpanded", &AccordionElement::isExpanded).Method("ToggleState", &AccordionElement::ToggleState);
}

// The header stays; the rest of the section folds away.
void AccordionElement::ToggleState() {
    // Setting the flag elsewhere folds nothing by itself; the children follow it here.
    isExpanded = !isExpanded;
    const std::vector<engine::Ref<engine::Transform>> children = transform().Children();
    // Starts past the header at index 0, so a section with one child or none changes nothing. Each
    // child is set to the flag, not flipped, which brings one that was out of step back in line.
    for (std::size_t i = 1; i < children.size(); ++i) children[i]->object().SetActive(isExpanded);
}

}  // namespace Zipwick
