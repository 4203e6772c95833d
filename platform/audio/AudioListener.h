#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// The ears by which 3D sources are placed, usually on the main camera. The one enabled last counts; with none, every
/// source sounds as if it were 2D. Volume and pause are in `Audio`.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
