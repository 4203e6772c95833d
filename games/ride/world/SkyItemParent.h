#pragma once

#include "platform/scene/Component.h"

namespace QBTrundleLine {

enum class CameraMode;

/// The world's sky decorations: hidden in AR god view, where the real room is seen instead.
class SkyItemParent final : public engine::Component {
public:
    static void Describe(engine::Type<SkyItemParent>& type);

    void Show(bool visible);
    void OnCameraModeChanged(CameraMode mode);

private:
    void OnEnable() override;
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
