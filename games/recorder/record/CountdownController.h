#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SigilIDCreator {

/// Counts whole seconds down, with a ring that empties once for each and a tick. At the end it destroys its object.
class CountdownController final : public engine::Component {
public:
    static void Describe(engine::Type<CountdownController>& type);

    void Pause() { isPaused = true; }
    void Play() { isPaused = false; }
    /// Sets the ring, from 0 to 1.
    void ValueChange(float value);

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Image> topLine;
    engine::Ref<engine::RectTransform> spot;  ///< Turns with the ring.
    int timerAmount = 10;                     ///< In seconds.
    float ringValue = 1;
    engine::Event<> halfWayCallback, completeCallback;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowTimeLeft();
    void Complete();
    void SetMarksShown(bool shown);

    float timeLeft = 0;
    bool complete = false;
    bool didHalfWay = false;
    bool isPaused = false;
    std::string textValue;  ///< The label that last ticked.
};

}  // namespace SigilIDCreator
