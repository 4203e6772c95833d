#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// A bolt of lightning to a target: a jittering line that runs through the frames of a sprite sheet.
class LighteningScript final : public engine::Component {
public:
    static void Describe(engine::Type<LighteningScript>& type);

    void OnApplicationQuit() override { mat->SetMainTextureOffset(startingMatOffset); }

    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Material> mat;
    int columns = 2, rows = 8;
    float framesPerSecond = 10;
    bool randomize = false;  ///< Any frame, rather than the next.
    int points = 5;          ///< With both ends.
    float pointsDisplacement = 0.1f, lineScale = 1;
    bool distanceBasedDisplacement = true, zDisplacement = false;
    engine::Vec2 startingMatOffset;

private:
    void OnStart() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    engine::Routine Flicker();
    void Jitter();
    engine::Vec2 OffsetOf(int frame) const;

    engine::Ref<engine::LineRenderer> rend;
    int index = 0;
    engine::RoutineHandle flicker;
};

}  // namespace TQVarlowRacer
