#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

/// Makes its object outlast scene loads.
class DoNotDistroyOnLoad final : public engine::Component {
private:
    void OnStart() override { engine::Scenes::KeepAcrossLoads(object()); }
};

}  // namespace SigilIDCreator
