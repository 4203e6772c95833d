#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Keeps two layers of 3D colliders from ever meeting, triggers included, from the moment its object first becomes
/// active until the game's physics is cleaned up: the way content says that two kinds of thing pass through each other
/// unnoticed. A layer may be ignored against itself.
///
///     {"type": "IgnoredLayers", "first": 13, "second": 14}
class IgnoredLayers final : public Component {
public:
    static void Describe(Type<IgnoredLayers>& type);

    int first = 0;
    int second = 0;

protected:
    void OnCreate() override;
};

}  // namespace engine
