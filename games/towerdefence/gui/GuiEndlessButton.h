#pragma once

#include <functional>

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// The button on the map's endless node. Locked, it shows the stars that the story has earned towards opening it,
/// and ignores taps; open, it shows the best wave reached once there is one, and a tap starts the endless level.
class GuiEndlessButton final : public Pavo::SScreen {
public:
    using ControlAction = std::function<void()>;

    GuiEndlessButton(bool locked, engine::Ref<engine::SceneObject> node, ControlAction callback);

    engine::Ref<engine::SceneObject> GetNodeContainer() const { return m_node; }
    bool Enabled() const { return enabled; }

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;

    engine::Ref<engine::SceneObject> m_node;
    ControlAction m_callback;
    bool enabled;
};

}  // namespace Kz9Tower
