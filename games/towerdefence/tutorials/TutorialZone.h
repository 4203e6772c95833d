#pragma once

#include "platform/scene/Component.h"

namespace Kz9Tower {

/// Marks a trigger area of a level scene: while the level's tutorial runs, a land enemy that walks into it is taken
/// away.
class TutorialZone final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialZone>&) {}
};

}  // namespace Kz9Tower
