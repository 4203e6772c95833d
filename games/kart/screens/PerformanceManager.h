#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Dropdown;
class InputField;
class Mesh;
class ParticleSystem;
class Renderer;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Zipwick {

/// A developer's panel on a test scene that measures what the kart racer draws: the triangles of the track, its
/// props and the test cars (the objects tagged "TestCar"), and the live particles of the test effects. Its widgets
/// choose how many cars, props and light or heavy effects are on, hide the track, give the cars another model, set
/// the level-of-detail bias and stop the race's first kart. H shows or hides its side part. The scene sets every
/// widget and container; any may be absent.
class PerformanceManager final : public engine::Component {
public:
    static void Describe(engine::Type<PerformanceManager>& type);

    static constexpr float kMeasureSeconds = 0.2f;  ///< Counting walks every triangle list, so not every frame.

    /// Something whose triangles are counted: its meshes, each drawn by the renderer beside it.
    struct PerformanceObject {
        engine::Ref<engine::SceneObject> go;
        std::vector<engine::Ref<engine::Mesh>> meshes;
        std::vector<engine::Ref<engine::Renderer>> renderers;

        /// The triangles of the meshes whose renderers a camera sees, or of all with `ignoreVisible`.
        int GetPolys(bool ignoreVisible) const;
    };

    void ToggleSidePanel();
    /// Stops the race's first kart, or lets it go again at its top speed.
    void StopCar();
    void ShowTrack(bool show);
    void UpdatePropStats(int n);
    void UpdateCarCount(int n);
    void UpdateLightFxCount(int n);
    void UpdateHeavyFxCount(int n);
    void UpdateLODBias(float v);
    /// Every test car drives `assetName` of the race's common assets instead.
    void UpdateCarModel(const std::string& assetName);

    /// With digit grouping and no decimals: 12345 gives "12,345".
    static std::string Grouped(int value);
    /// The live particles of the effects that are on, each system counted once.
    int ParticleCount() const;

    engine::Ref<engine::Slider> sldPropCount;
    engine::Ref<engine::InputField> ifPropCount;
    engine::Ref<engine::Toggle> toggleTrack;
    engine::Ref<engine::Text> lblTriDrawn;
    engine::Ref<engine::Slider> sldCarCount;
    engine::Ref<engine::InputField> ifCarCount;
    engine::Ref<engine::Slider> sldLodBias;
    engine::Ref<engine::Dropdown> cboxCarModel;  ///< Its options are asset names.
    engine::Ref<engine::InputField> ifLodBias;
    engine::Ref<engine::Text> lblCarTriDrawn;
    engine::Ref<engine::Slider> sldLightVfx, sldHeavyVfx;
    engine::Ref<engine::InputField> ifLightVfx, ifHeavyVfx;
    engine::Ref<engine::Text> lblVfxParticleCount;
    engine::Ref<engine::SceneObject> propContainer;  ///< Kept for the scenes; the panel does not read it.
    engine::Ref<engine::SceneObject> vfxContainer;   ///< Its children are the test effects.
    engine::Ref<engine::SceneObject> track;          ///< Its children are the track's parts.
    engine::Ref<engine::SceneObject> sidePanel;

    std::vector<PerformanceObject> trackParts, props, cars;
    std::vector<engine::Ref<engine::ParticleSystem>> lightVfxs, heavyVfxs;

private:
    void OnStart() override;
    void OnUpdate() override;
    void MeasureTrack();
    void MeasureCars();
    void SortEffects();
    void Wire();
    void RefreshLabels();
    static PerformanceObject Measure(engine::SceneObject& car);

    float timerPropUpdate = 0.5f;  ///< Seconds to the next measurement.
    float maxSpeed = 0;            ///< The first kart's top speed while it is stopped.
};

/// Folds a section of a panel: every child but the first, its header, shows only while it is expanded.
class AccordionElement final : public engine::Component {
public:
    static void Describe(engine::Type<AccordionElement>& type);

    void ToggleState();

    bool isExpanded = true;
};

}  // namespace Zipwick
