#pragma once

#include "platform/scene/Component.h"

namespace Pavo {

class DisplayObject;
class SAnimation;

/// Leads from a scene object back to the framework object that drives it.
class CustomProperties final : public engine::Component {
public:
    engine::Ref<DisplayObject> display;
    engine::Ref<SAnimation> kinetra;  ///< Absent unless the display object is a clip.

private:
    void OnDestroy() override {
        display = nullptr;
        kinetra = nullptr;
    }
};

}  // namespace Pavo
