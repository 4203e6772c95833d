#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "platform/core/Owned.h"

namespace Pavo {
class SScreen;
}

namespace QEL::Gui {

/// The screens' way of bringing buttons in: their scale eases from one value to another, on both axes, and then
/// `done` runs. The screen owns it and steps it in its update; `Free` stops it.
class GrowIn {
public:
    struct Shape {
        float from = 0;
        float to = 1;
        int ms = 1000;
        float delay = 0;
        Pavo::TweenEasing::FunctionTween easing = Pavo::TweenEasing::ElasticOut;
    };

    void Start(Pavo::SScreen& screen, std::vector<std::string> controls, Shape shape, std::function<void()> done = {});
    void Update(float dt);
    void Free();
    bool running() const { return static_cast<bool>(tween); }

private:
    void Apply(Pavo::Interpolate& interpolate);
    void OnCompleted(Pavo::Interpolate& interpolate);

    engine::Ref<Pavo::SScreen> owner;
    std::vector<std::string> names;
    engine::Owned<Pavo::Interpolate> tween;
    std::function<void()> onDone;
};

}  // namespace QEL::Gui
