#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace Selfie {

/// Turns the screen as the reference says, once each time it is enabled; later writes are not followed.
class SetScreenOrientationFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetScreenOrientationFromVariable>& type);

    Variables::ScreenOrientationReference m_target;

private:
    void OnEnable() override;
};

}  // namespace Selfie
