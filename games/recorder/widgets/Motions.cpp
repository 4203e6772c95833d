/*
 * Moves objects in four independent ways. The first three components compute their motion afresh
 * in each update, from the frame time or the clock, while the last starts two tweens when enabled
 * and undoes their work when disabled.
 */
#include "games/recorder/widgets/Motions.h"

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr Vec2 kCenteredShare{0.5f, 0.33f};
constexpr float kGlideSeconds = 0.75f;
}  // namespace

void Autorotate::Describe(Type<Autorotate>& type) {
    type.Field("rotationSpeed", &Autorotate::rotationSpeed).Field("localSpace", &Autorotate::localSpace);
}

void Autorotate::OnUpdate() {
    // Scaled by the frame time, so the speed holds at any frame rate: 90 degrees a second over
    // 0.02 s is a step of 1.8 degrees.
    const Quat step = Quat::Euler(rotationSpeed * Time::Delta());
    if (localSpace) {
        transform().SetLocalRotation(transform().localRotation() * step);
    } else {
        transform().SetRotation(transform().rotation() * step);
    }
}

void ScalePulse::Describe(Type<ScalePulse>& type) {
    type.Field("speed", &ScalePulse::speed).Field("maxScale", &ScalePulse::maxScale);
}

void ScalePulse::OnUpdate() {
    // With `speed` 3 and `maxScale` 1, the ping-pong runs from 0 to 2 and back, so the scale runs
    // from 1 to 3.
    transform().SetLocalScale(Vec3::One * (1 + Math::PingPong(Time::Now() * speed, maxScale + 1)));
}

void Wiggle::Describe(Type<Wiggle>& type) {
    type.Field("xOffset", &Wiggle::xOffset)
        .Field("yOffset", &Wiggle::yOffset)
        .Field("positionSpeed", &Wiggle::positionSpeed)
        .Field("rotationOffeset", &Wiggle::rotationOffeset)
        .Field("rotationSpeed", &Wiggle::rotationSpeed)
        .Field("scaleOffset", &Wiggle::scaleOffset)
        .Field("scaleSpeed", &Wiggle::scaleSpeed);
}

void Wiggle::OnUpdate() {
    const float now = Time::Now();
    // Samples along the first noise axis. The x offset below samples along the second, so that x
    // and y do not follow the same curve.
    const auto noise = [now](float speed) { return Math::PerlinNoise(now * speed, 0); };
    Transform& place = transform();
    place.SetLocalPosition(
        {xOffset * Math::PerlinNoise(0, now * positionSpeed), yOffset * noise(positionSpeed), place.position().z});
    place.SetLocalEulerAngles({0, 0, rotationOffeset * noise(rotationSpeed)});
    place.SetLocalScale(Vec3::One * (1 + scaleOffset * noise(scaleSpeed)));
}

void StayScreenCentered::Describe(Type<StayScreenCentered>& type) {
    type.Field("canvasRect", &StayScreenCentered::canvasRect);
}

void StayScreenCentered::OnCreate() {
    originalPos = transform().localPosition();
    originalScale = transform().localScale();
}

void StayScreenCentered::OnEnable() {
    // A canvas of 1000 by 600 gives the goal (500, 198).
    const Vec2 goal = canvasRect->size() * kCenteredShare;
    move = Tween::LocalMove(transform(), goal.WithZ(), kGlideSeconds).SetEase(Ease::InOutQuad);
    grow = Tween::Scale(transform(), 1, kGlideSeconds).SetEase(Ease::InOutQuad);
}

void StayScreenCentered::OnDisable() {
    // The tweens end before the place and scale are restored; one still running would move the
    // object away again.
    move.Kill();
    grow.Kill();
    transform().SetLocalPosition(originalPos);
    transform().SetLocalScale(originalScale);
}

}  // namespace SigilIDCreator
