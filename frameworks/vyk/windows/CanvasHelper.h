#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace VYK {

/// Fits a main canvas to the screen: a child kept over the safe area, one reference resolution and one camera for all
/// canvases, and notices of turns of the screen and changes of its size.
class CanvasHelper final : public engine::Component {
public:
    static void Describe(engine::Type<CanvasHelper>& type);

    engine::Ref<engine::RectTransform> SafeAreaTransform() const { return m_SafeAreaTransform; }

    static bool isLandscape();
    static void SetLandscape(bool landscape);
    static engine::Event<>& onOrientationChange();
    static engine::Event<>& onResolutionChange();
    static void SetAllReferenceResolutions(engine::Vec2 resolution);
    static void SetAllCanvasCamera(engine::Ref<engine::Camera> camera);
    static engine::Vec2 GetReferenceResolution();
    static engine::Vec2 CanvasSize();
    static engine::Vec2 SafeAreaSize();

    engine::Ref<engine::RectTransform> m_SafeAreaTransform;
    engine::Vec2 m_WantedResolution{1024, 768};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ApplySafeArea();
    void ApplyResolution();
    void ApplyCamera();

    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::CanvasScaler> m_Scaler;
};

}  // namespace VYK
