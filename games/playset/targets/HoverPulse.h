#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace Playset {

class FerritObject;

/// The pulse of a prop carried over a place that would take it: its scale swings to 1.2 and back until it leaves,
/// and then returns exactly to what it was.
class HoverPulse {
public:
    void Start(FerritObject& object);
    /// Keeps another hover tween of `object` in place of the pulse; `Stop` ends it the same way.
    void Add(FerritObject& object, engine::Tween tween);
    /// Ends the first pulse of `object`; nothing when it has none.
    void Stop(FerritObject& object);

private:
    struct ObjectsTween {
        engine::Tween tween;
        engine::Ref<FerritObject> object;
    };
    std::vector<ObjectsTween> m_activeTweens;
};

}  // namespace Playset
