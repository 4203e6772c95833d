#pragma once

#include "platform/scene/Component.h"

namespace Variables {

/// Raises its event once in a frame in which a touch began, or else the left mouse button went down.
class ClickHandler final : public engine::Component {
public:
    static void Describe(engine::Type<ClickHandler>& type);

    engine::Event<> m_clickAction;

private:
    void OnUpdate() override;
};

}  // namespace Variables
