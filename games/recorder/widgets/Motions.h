#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace SigilIDCreator {

/// Turns without end, about the object's own axes.
class Autorotate final : public engine::Component {
public:
    static void Describe(engine::Type<Autorotate>& type);

    engine::Vec3 rotationSpeed;  ///< In degrees a second.
    bool localSpace = false;

private:
    void OnUpdate() override;
};

/// Swells from a scale of 1 to `maxScale` + 2 and back, at an even pace.
class ScalePulse final : public engine::Component {
public:
    static void Describe(engine::Type<ScalePulse>& type);

    float speed = 3;
    float maxScale = 1;

private:
    void OnUpdate() override;
};

/// Drifts, turns and swells by noise, each between nothing and its offset.
class Wiggle final : public engine::Component {
public:
    static void Describe(engine::Type<Wiggle>& type);

    float xOffset = 0, yOffset = 0, positionSpeed = 0;
    float rotationOffeset = 0, rotationSpeed = 0;
    float scaleOffset = 0, scaleSpeed = 0;

private:
    void OnUpdate() override;
};

/// Glides to the lower middle of a canvas whenever it is activated, and is back in its place when deactivated.
class StayScreenCentered final : public engine::Component {
public:
    static void Describe(engine::Type<StayScreenCentered>& type);

    engine::Ref<engine::RectTransform> canvasRect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vec3 originalPos, originalScale;
    engine::Tween move, grow;
};

}  // namespace SigilIDCreator
