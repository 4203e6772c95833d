#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

/// The race's clock, in game time and whole milliseconds.
class RaceTimer final : public engine::Component {
public:
    static void Describe(engine::Type<RaceTimer>& type);

    void StartTimer();
    void StopTimer() { allowStart = false; }
    void RestTimer();
    float GetTime() const { return currentTime; }

    engine::Ref<engine::Text> timerText;

private:
    void OnUpdate() override;

    bool allowStart = false;
    double startTime = 0;
    float currentTime = 0;
};

/// How far each ship has come from the start to the object named "FinishLine".
class CourseMeter final : public engine::Component {
public:
    static void Describe(engine::Type<CourseMeter>& type);

    engine::Ref<engine::Image> playerThumb, opponentThumb;
    float leftUIPosition = 0, rightUIPosition = 0, startWorldPosition = 0;
    engine::Ref<engine::Transform> playerPosition, opponentPosition;

private:
    void OnUpdate() override;

    void Place(engine::Image& thumb, const engine::Transform& ship) const;

    engine::Ref<engine::SceneObject> finishMarker;
};

class AltitudeMeter final : public engine::Component {
public:
    static void Describe(engine::Type<AltitudeMeter>& type);

    engine::Ref<engine::Image> thumb;
    float bottomUIPosition = 0, topUIPosition = 0, bottomWorldPosition = 0;
    engine::Ref<engine::Transform> topWorldPosition, playerPosition;

private:
    void OnUpdate() override;
};

/// A marker over the first ring that has not been missed. It shows only while it blinks.
class PlayerIncomingRingController final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerIncomingRingController>& type);

    void Blink() { StartRoutine(Flash()); }

    engine::Ref<engine::Image> uiImage;

private:
    void OnStart() override { uiImage->SetEnabled(false); }
    void OnUpdate() override;

    engine::Routine Flash();
};

}  // namespace TQVarlowRacer
