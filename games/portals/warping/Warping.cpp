/*
 * Feeds the ripple shaders their ring shape, colour, blending, origin and scrolling normal map,
 * for a full-screen camera pass or for a single object's renderer. The two base classes write the
 * values their ripples share and leave the ring's shape to SetRing in the derived class. TimeBurst
 * and PulseRing animate the public fields of a ScreenRipple, DistortionHit those of an
 * ObjectRipple, and the ripple passes them on when it next renders or updates. The property names
 * written here must match those in the shaders.
 */
#include "games/portals/warping/Warping.h"

#include <cmath>

#include "container/Debug.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"

namespace Portals {

using namespace engine;

namespace {
// Used for the inward pull only; the sweep that follows takes the component's own ringThickness.
constexpr float kPullThickness = 0.337f;

// Creates the texture on first use and keeps it in the caller's reference, so later calls reuse
// it.
Ref<Texture>& Black(Ref<Texture>& black) {
    if (!black) black = Texture::Create(1, 1, Color::Black);
    return black;
}

// Logs a missing camera but still returns the empty reference, so callers have to test it before
// use.
Ref<Camera> MainCameraOrError() {
    const Ref<Camera> main = Camera::Main();
    if (!main) Debug::LogError("There is no main camera!");
    return main;
}

/// Turns `self` so that it looks along `direction` of the camera's turn, the camera's up as its own.
void Face(Transform& self, const Camera& camera, Vec3 direction) {
    const Quat turn = camera.transform().rotation();
    // The point looked at lies beside the object, not at the camera, so only the camera's rotation
    // counts. Objects in different places therefore all get the same turn.
    self.LookAt(self.position() + turn * direction, turn * Vec3::Up);
}

Vec3 ViewportOrigin(const Camera& camera, bool worldSpace, int useTransform, const Ref<Transform>& originObject,
                    Vec3 originPosition) {
    if (!worldSpace) return originPosition;
    // With useTransform at 0 the object's position is taken if there is an object; any other value
    // takes originPosition.
    const Vec3 world = useTransform != 0 || !originObject ? originPosition : originObject->position();
    return camera.WorldToViewportPoint(world);
}

void SetBumpTiling(ShaderValues& values, Vec2 scale, Vec2 offset) {
    // Tiling goes into x and y, offset into z and w.
    values.SetVector("_BumpTex_ST", {scale.x, scale.y, offset.x, offset.y});
}
}  // namespace

void ScrollNormals(Vec2& offset, Vec2 scroll, float seconds) {
    offset += scroll * seconds;
    // Dropping the whole part keeps the sign and the fraction: 1.25 becomes 0.25 and -1.25 becomes
    // -0.25. The offset stays small however long it scrolls, so float precision isn't lost.
    offset = {offset.x - std::trunc(offset.x), offset.y - std::trunc(offset.y)};
}

void ApplyBumps(ShaderValues& values, const Ref<Texture>& normalMap, float bumpStrength, Ref<Texture>& black) {
    // Texture and strength are both written on each call, so a map removed while running also
    // loses its effect.
    values.SetTexture("_BumpTex", normalMap ? normalMap : Black(black));
    values.SetFloat("_BumpStrength", normalMap ? bumpStrength : 0);
}

void RippleBumps::ApplyTo(ShaderValues& values, bool scrollWithoutAMap) {
    ApplyBumps(values, normalMap, bumpStrength, black);
    // The offset stands still meanwhile and goes on from there once a map is set.
    if (!normalMap && !scrollWithoutAMap) return;
    // Advances by a whole frame's time per call, so a second call in the same frame would double
    // the scroll speed.
    ScrollNormals(normalOffset, normalOffsetScroll, Time::Delta());
    SetBumpTiling(values, normalScale, normalOffset);
}

// Fields shared by the two screen passes, in their order.
template <class Pass>
void DescribeScreenPass(Type<Pass>& type) {
    // fadeAmount, worldSpace, color and blendType are shared too, but each pass adds them after
    // this call, among its own fields.
    type.Field("shader", &Pass::shader)
        .Field("normalMap", &Pass::normalMap)
        .Field("normalScale", &Pass::normalScale)
        .Field("normalOffsetScroll", &Pass::normalOffsetScroll)
        .Field("bumpStrength", &Pass::bumpStrength)
        .Field("useTransform", &Pass::useTransform)
        .Field("originObject", &Pass::originObject)
        .Field("originPosition", &Pass::originPosition);
}

void ScreenRippleBase::OnCreate() {
    if (shader) material = Material::Create(*shader);
    cam = GetComponent<Camera>();
}

Vec3 ScreenRippleBase::Origin() const {
    return ViewportOrigin(*cam, worldSpace, useTransform, originObject, originPosition);
}

// The values set here are those of the next frame's pass.
void ScreenRippleBase::OnRenderImage(Texture& source, RenderTarget& destination) {
    if (!material || !cam) {
        // The destination has to be written even without the effect, or the picture would be lost
        // at this pass.
        Graphics::Blit(source, destination);
        return;
    }
    // Drawn before the values are set, so the first picture uses those the new material starts
    // with.
    Graphics::Blit(source, destination, *material);
    position = Origin();
    material->SetVector("_Position", {position.x, position.y, position.z, 0});
    SetRing(*material);
    material->SetFloat("_FadeAmount", fadeAmount);
    material->SetFloat("_WorldSpace", worldSpace ? 1.f : 0.f);
    material->SetColor("_Color", color);
    material->SetInt("_BlendType", blendType);
    ApplyTo(*material, false);
}

void ScreenRipple::Describe(Type<ScreenRipple>& type) {
    DescribeScreenPass(type);
    type.Field("distortion", &ScreenRipple::distortion)
        .Field("ringSize", &ScreenRipple::ringSize)
        .Field("ringThickness", &ScreenRipple::ringThickness)
        .Field("fadeAmount", &ScreenRipple::fadeAmount)
        .Field("falloffDistance", &ScreenRipple::falloffDistance)
        .Field("worldSpace", &ScreenRipple::worldSpace)
        .Field("color", &ScreenRipple::color)
        .Field("blendType", &ScreenRipple::blendType);
}

void ScreenRipple::SetRing(Material& ring) const {
    ring.SetFloat("_Distortion", distortion);
    ring.SetFloat("_RingSize", ringSize);
    ring.SetFloat("_OuterThick", ringThickness);
    ring.SetFloat("_FalloffDistance", falloffDistance);
}

void ScreenRippleContinuous::Describe(Type<ScreenRippleContinuous>& type) {
    DescribeScreenPass(type);
    type.Field("distortion", &ScreenRippleContinuous::distortion)
        .Field("ringThinness", &ScreenRippleContinuous::ringThinness)
        .Field("fadeAmount", &ScreenRippleContinuous::fadeAmount)
        .Field("effectRadius", &ScreenRippleContinuous::effectRadius)
        .Field("speed", &ScreenRippleContinuous::speed)
        .Field("frequency", &ScreenRippleContinuous::frequency)
        .Field("worldSpace", &ScreenRippleContinuous::worldSpace)
        .Field("color", &ScreenRippleContinuous::color)
        .Field("blendType", &ScreenRippleContinuous::blendType);
}

Vec3 ScreenRippleContinuous::Origin() const {
    Vec3 at = ScreenRippleBase::Origin();
    // Without worldSpace the base returns originPosition with its z, which is dropped here; a
    // projected point keeps its z.
    if (!worldSpace) at.z = 0;
    return at;
}

// ringThinness and effectRadius go into the same two shader properties that ScreenRipple fills
// from ringThickness and falloffDistance.
void ScreenRippleContinuous::SetRing(Material& ring) const {
    ring.SetFloat("_Distortion", distortion);
    ring.SetFloat("_OuterThick", ringThinness);
    ring.SetFloat("_FalloffDistance", effectRadius);
    ring.SetFloat("_Speed", speed);
    ring.SetFloat("_Frequency", frequency);
}

void ObjectRipple::Describe(Type<ObjectRipple>& type) {
    type.Field("billboard", &ObjectRipple::billboard)
        .Field("cam", &ObjectRipple::cam)
        .Field("originOffset", &ObjectRipple::originOffset)
        .Field("falloffDistance", &ObjectRipple::falloffDistance)
        .Field("distortion", &ObjectRipple::distortion)
        .Field("ringSize", &ObjectRipple::ringSize)
        .Field("ringThickness", &ObjectRipple::ringThickness)
        .Field("fadeAmount", &ObjectRipple::fadeAmount)
        .Field("blendType", &ObjectRipple::blendType)
        .Field("color", &ObjectRipple::color)
        .Field("normalMap", &ObjectRipple::normalMap)
        .Field("normalScale", &ObjectRipple::normalScale)
        .Field("normalOffsetScroll", &ObjectRipple::normalOffsetScroll)
        .Field("bumpStrength", &ObjectRipple::bumpStrength);
}

void ObjectRippleBase::OnEnable() {
    matRenderer = GetComponent<Renderer>();
    // A camera assigned beforehand is kept. While there is none, the search is repeated at each
    // enable.
    if (!cam) cam = MainCameraOrError();
}

// The values go on this object alone, over its material.
void ObjectRippleBase::OnUpdate() {
    if (!matRenderer) return;
    ShaderValues& values = matRenderer->overrides;
    // All values are rewritten at each update, so a field changed by a driver such as
    // DistortionHit needs no further call to show.
    values.SetVector("_Position", {originOffset.x, originOffset.y, 0, 0});
    values.SetFloat("_Distortion", distortion);
    SetRing(values);
    values.SetFloat("_FadeAmount", fadeAmount);
    values.SetInt("_BlendType", static_cast<int>(blendType));
    values.SetColor("_Color", color);
    ApplyTo(values, true);
}

void ObjectRippleBase::OnLateUpdate() {
    // Turned after the updates, so that a camera moved in them is already in place. The minus
    // makes the object look back against the camera's view.
    if (billboard && cam) Face(transform(), *cam, -Vec3::Forward);
}

void ObjectRipple::SetRing(ShaderValues& values) const {
    values.SetFloat("_FalloffDistance", falloffDistance);
    values.SetFloat("_RingSize", ringSize);
    values.SetFloat("_OuterThick", ringThickness);
}

void ObjectRippleContinuous::Describe(Type<ObjectRippleContinuous>& type) {
    type.Field("billboard", &ObjectRippleContinuous::billboard)
        .Field("cam", &ObjectRippleContinuous::cam)
        .Field("originOffset", &ObjectRippleContinuous::originOffset)
        .Field("effectRadius", &ObjectRippleContinuous::effectRadius)
        .Field("distortion", &ObjectRippleContinuous::distortion)
        .Field("speed", &ObjectRippleContinuous::speed)
        .Field("frequency", &ObjectRippleContinuous::frequency)
        .Field("ringThinness", &ObjectRippleContinuous::ringThinness)
        .Field("fadeAmount", &ObjectRippleContinuous::fadeAmount)
        .Field("blendType", &ObjectRippleContinuous::blendType)
        .Field("color", &ObjectRippleContinuous::color)
        .Field("normalMap", &ObjectRippleContinuous::normalMap)
        .Field("normalScale", &ObjectRippleContinuous::normalScale)
        .Field("normalOffsetScroll", &ObjectRippleContinuous::normalOffsetScroll)
        .Field("bumpStrength", &ObjectRippleContinuous::bumpStrength);
}

void ObjectRippleContinuous::SetRing(ShaderValues& values) const {
    values.SetFloat("_FalloffDistance", effectRadius);
    values.SetFloat("_Frequency", frequency);
    values.SetFloat("_Speed", speed);
    values.SetFloat("_OuterThick", ringThinness);
}

// The look's fields, in their order on the three components that drive a ripple.
template <class Driver>
Type<Driver>& DescribeLook(Type<Driver>& type) {
    // Returns the type so that a caller can chain its own entries after the look's, as TimeBurst
    // does with Burst.
    return type.Field("blendType", &Driver::blendType)
        .Field("color", &Driver::color)
        .Field("fadeAmount", &Driver::fadeAmount)
        .Field("ringThickness", &Driver::ringThickness)
        .Field("distortion", &Driver::distortion)
        .Field("falloffDistance", &Driver::falloffDistance);
}

void TimeBurst::Describe(Type<TimeBurst>& type) {
    type.Field("screenRipple", &TimeBurst::screenRipple);
    DescribeLook(type).Method("Burst", &TimeBurst::Burst);
}

void TimeBurst::OnCreate() {
    if (screenRipple) return;
    const Ref<Camera> main = Camera::Main();
    if (main) screenRipple = main->GetComponent<ScreenRipple>();
    // Only reported: Burst can still be called, and its sequence then ends at once.
    if (!screenRipple) Debug::LogError("A camera with a Screen Ripple component must be assigned!");
}

void TimeBurst::Burst() {
    // Stops a burst still running, or two sequences would write ringSize in turn. The name must
    // match the one given to StartRoutine.
    StopRoutines("TimeBurstSequence");
    StartRoutine(TimeBurstSequence(), "TimeBurstSequence");
}

// Each step of a phase shows the share of time as it stood before that frame's step.
Routine TimeBurst::Phase(float seconds, float from, float to) {
    // The share stays below 1, so the end value isn't quite reached. One second from 0.05 to 0.2
    // in frames of 0.25 seconds shows 0.05, 0.0875, 0.125 and 0.1625.
    for (float timer = 0; timer < seconds; timer += Time::Delta()) {
        co_await NextFrame();
        // The ripple may have gone during the wait. This ends the phase alone, so the sequence
        // makes its own check afterwards.
        if (!screenRipple) co_return;
        screenRipple->ringSize = Math::Lerp(from, to, timer / seconds);
    }
}

Routine TimeBurst::TimeBurstSequence() {
    if (!screenRipple) co_return;
    // Used only up to the first wait; after that the ripple is reached through screenRipple again,
    // since it may be gone.
    ScreenRipple& ripple = *screenRipple;
    ripple.ringSize = 0;
    ripple.falloffDistance = falloffDistance;
    ripple.distortion = -1;
    ripple.ringThickness = kPullThickness;
    ripple.fadeAmount = 0;
    ripple.color = color;
    ripple.blendType = static_cast<int>(blendType);
    // The pull: the ring widens for a second, rests briefly and shrinks to about 0.1. With the
    // sweep and the last pause the burst takes 1 + 0.05 + 0.15 + 3 + 0.2 = 4.4 seconds, plus the
    // rounding to whole frames.
    co_await Phase(1, 0.05f, 0.2f);
    co_await Seconds(0.05f);
    co_await Phase(0.15f, 0.2f, 0.1f);
    if (!screenRipple) co_return;
    screenRipple->distortion = distortion;
    screenRipple->fadeAmount = fadeAmount;
    screenRipple->ringThickness = ringThickness;
    // The component's blendType holds for the pull only; the sweep goes without blending.
    screenRipple->blendType = static_cast<int>(BlendType::None);
    // The end value is read once, as the sweep starts. With the default falloffDistance the ring
    // grows from 0.2 towards 1.5.
    co_await Phase(3, 0.2f, screenRipple->falloffDistance);
    co_await Seconds(0.2f);
    if (screenRipple) screenRipple->ringSize = 0;
}

void PulseRing::Describe(Type<PulseRing>& type) {
    type.Field("screenRipple", &PulseRing::screenRipple).Field("pulseSpeed", &PulseRing::pulseSpeed);
    DescribeLook(type);
}

void PulseRing::OnUpdate() {
    if (!screenRipple) return;
    ScreenRipple& ripple = *screenRipple;
    // Scaled by falloffDistance, so a pulse lasts 1 / pulseSpeed seconds whatever the distance: at
    // 1.5 and speed 2 the ring grows 3 units a second and is through in half a second.
    ripple.ringSize += Time::Delta() * falloffDistance * pulseSpeed;
    // Subtracting keeps the overshoot and with it the rhythm: 1.52 goes on at 0.02, not at 0.
    if (ripple.ringSize >= falloffDistance) ripple.ringSize -= falloffDistance;
    // Applied each frame, so this component's look overrides values set on the ripple itself.
    ApplyTo(ripple);
}

void DistortionHit::Describe(Type<DistortionHit>& type) {
    type.Field("timeInSeconds", &DistortionHit::timeInSeconds);
    DescribeLook(type).Field("destroyAfterBurst", &DistortionHit::destroyAfterBurst);
}

void DistortionHit::OnEnable() {
    StopRoutines("ExpandSequence");
    StartRoutine(ExpandSequence(), "ExpandSequence");
}

Routine DistortionHit::ExpandSequence() {
    // Without an ObjectRipple the routine ends here, and the object isn't destroyed either.
    if (!rip) co_return;
    // Shown only until the next frame, when the loop starts the ring at 0.2.
    rip->ringSize = falloffDistance;
    ApplyTo(*rip);
    for (float timer = 0; timer <= timeInSeconds; timer += Time::Delta()) {
        co_await NextFrame();
        if (!rip) co_return;
        // Runs past the falloff distance by the ring's thickness, with the defaults to 1.5 + 0.337
        // = 1.837.
        rip->ringSize = Math::Lerp(0.2f, falloffDistance + ringThickness, timer / timeInSeconds);
    }
    co_await Seconds(1);
    // When the object is kept, enabling it again plays the spread again.
    if (destroyAfterBurst) Destroy(object());
}

void BillboardObject::Describe(Type<BillboardObject>& type) { type.Field("mainCam", &BillboardObject::mainCam); }

void BillboardObject::OnEnable() {
    if (!mainCam) mainCam = MainCameraOrError();
}

void BillboardObject::OnUpdate() {
    // Looks the same way as the camera, where a billboarded ObjectRipple looks back against it. A
    // camera turned later in the frame is matched one frame late.
    if (mainCam) Face(transform(), *mainCam, Vec3::Forward);
}

}  // namespace Portals
