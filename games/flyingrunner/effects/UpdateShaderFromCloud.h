#pragma once

#include "platform/render/Renderer.h"

namespace Jetvane {

class OffsetManager;

/// Bends its object with the track: every frame it hands the `OffsetManager`'s values to the materials of all the
/// renderers at and below it that were active when it started.
class UpdateShaderFromCloud final : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<OffsetManager> manager;  ///< May be absent: nothing bends.
    std::vector<engine::Ref<engine::Renderer>> children;
};

}  // namespace Jetvane
