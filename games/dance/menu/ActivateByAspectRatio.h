#pragma once

#include "platform/scene/Component.h"

namespace Tressol::Nivra::UI {

enum class AspectRatios { _4_3, _16_10, _16_9, _19_9, _21_9 };

/// As it is created, deactivates its object on screens that it is not meant for.
class ActivateByAspectRatio final : public engine::Component {
public:
    static void Describe(engine::Type<ActivateByAspectRatio>& type);

    AspectRatios ratio = AspectRatios::_4_3;
    bool smallerThan = true;  ///< The screens in question are narrower than `ratio`; otherwise wider.
    bool activate = true;     ///< The object is for those screens; otherwise for all the others.

private:
    void OnCreate() override;
};

}  // namespace Tressol::Nivra::UI
