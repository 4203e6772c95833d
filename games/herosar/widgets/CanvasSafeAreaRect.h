#pragma once

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// Keeps a rectangle that is stretched over the screen clear of notches and rounded corners.
class CanvasSafeAreaRect final : public engine::Component {
private:
    void OnUpdate() override;

    engine::Vec2 lastScreenSize;
};

}  // namespace com::lantermoss::kestroar
