/*
 * Both components log a tap, and one then raises its event; each also registers its Tap as a
 * method in the type description.
 */
#include "games/playset/input/TapInvokeEvent.h"

#include "platform/core/Log.h"

namespace Playset {

void TapInvokeEvent::Describe(engine::Type<TapInvokeEvent>& type) {
    type.Field("m_tapEvent", &TapInvokeEvent::m_tapEvent).Method("Tap", &TapInvokeEvent::Tap);
}

void TapInvokeEvent::Tap() {
    engine::Log::Info("Invoke tap event");
    m_tapEvent.Raise();
}

void TappableTest::Describe(engine::Type<TappableTest>& type) { type.Method("Tap", &TappableTest::Tap); }

void TappableTest::Tap() { engine::Log::Info("Tap"); }

}  // namespace Playset
