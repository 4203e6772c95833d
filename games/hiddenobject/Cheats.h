#pragma once

#include "platform/scene/Component.h"

namespace TrvHidden {

/// Keys for developers: collision layers, marks on the things to find, skip the level, force the end of the game or a
/// country, open and close a mini-game, save, and a few more. It acts only where a scene carries it, and only with a
/// keyboard.
class Cheats final : public engine::Component {
public:
    static void Describe(engine::Type<Cheats>& type);

private:
    void OnUpdate() override;
};

}  // namespace TrvHidden
