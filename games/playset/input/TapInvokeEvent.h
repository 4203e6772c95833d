#pragma once

#include "games/playset/objects/Interfaces.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Playset {

/// A tap plays the scene's bound event.
class TapInvokeEvent final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<TapInvokeEvent>& type);
    void Tap() override;

    engine::Event<> m_tapEvent;
};

/// A tap only writes to the log, to try a prop out.
class TappableTest final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<TappableTest>& type);
    void Tap() override;
};

}  // namespace Playset
