#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class BezierSpline;
}

namespace Wobbletons {

/// What shows the saga's progress along the map's path.
class IMarkerDesign {
public:
    virtual ~IMarkerDesign() = default;
    virtual int CurrentProgress() const = 0;
    virtual void SetCurrentProgress(int progress) = 0;
};

/// Lays `frequency` markers evenly along the map's path, as its children: complete ones up to the progress, where
/// every three control points past the first make one level's stretch, and incomplete ones beyond. Laid again when
/// enabled and at every change of the progress.
class SplineDecorator final : public engine::Component, public IMarkerDesign {
public:
    static void Describe(engine::Type<SplineDecorator>& type);

    int CurrentProgress() const override { return _currentProgress; }
    void SetCurrentProgress(int progress) override;
    void UpdateLineMarkers();

    bool isDirty = false;  ///< Carried: set at every change of the progress, and read by nothing.
    engine::Ref<engine::BezierSpline> spline;
    int frequency = 0;
    bool lookForward = false;  ///< Turns each marker to face along the path.
    engine::Ref<engine::SceneObject> _completeMarker;
    engine::Ref<engine::SceneObject> _incompleteMarker;

private:
    static constexpr int kPointsPerStretch = 3;

    void OnEnable() override { UpdateLineMarkers(); }

    int _currentProgress = 0;
};

}  // namespace Wobbletons
