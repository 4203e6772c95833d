#pragma once

#include "platform/ui/Slider.h"

namespace Tressol::Nivra::Loading {

/// Shows how far the bundle that is being fetched has come.
class LoadingView final : public engine::Component {
public:
    static void Describe(engine::Type<LoadingView>& type);

    engine::Ref<engine::Slider> slider;  ///< From 0 to 1.

private:
    void OnUpdate() override;
};

}  // namespace Tressol::Nivra::Loading
