/*
 * Turns each tracked face into expressions and props: eyelid and mask blend shapes, an emoji
 * texture offset, bubble gum, and a rose or pacifier that drops into the mouth. Where `Scaled` is
 * used, distances are divided by the face's scale, so the thresholds hold at different distances
 * from the camera. The eyes, emoji, gum and props keep state between updates, so their result
 * depends on earlier faces as well as the current one. Their logic sits in step methods that take
 * plain values, apart from reading the landmarks. `FallingProp` runs the drop, and the rose and
 * pacifier supply what happens in the mouth through `Held`.
 */
#include "games/selfie/face/FeatureControllers.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
using Point = FaceData::FaceTrackingPoint;
constexpr float kFullWeight = 100;
constexpr float kEmojiStep = 0.33f;  ///< The emoji texture's faces lie this far apart.

// A gap of 12 at scale 2 and one of 24 at scale 4 both give 6. The scale must not be zero.
float Scaled(const FaceData& face, Point a, Point b) { return face.getDistance(a, b) / face.scale; }

/// A blend shape driven by the distance between two landmarks, from `min` (weight 0) to `max` (100).
struct MaskShape {
    Point from, to;
    // `min` may be the larger number: the eyes run from 2 down to 0.5, so their weight rises as
    // the lids come together.
    float min, max;
};
constexpr MaskShape kMouth{FaceData::UPPER_MOUTH, FaceData::CENTER_MOUTH, 0, 10};
// The shape numbers are fixed, so a mesh used with this table must keep these shapes at indices 3,
// 4 and 5.
constexpr struct {
    int shape;
    MaskShape by;
} kFixedMask[] = {{5, kMouth},
                  {4, {FaceData::LEFT_EYE_UPPER, FaceData::LEFT_EYE_LOWER, 2, 0.5f}},
                  {3, {FaceData::RIGHT_EYE_UPPER, FaceData::RIGHT_EYE_LOWER, 2, 0.5f}}};
// Each row points to a member, since the shape index is set per component. A new shape needs a
// field, a line in `Describe` and a row here.
constexpr struct {
    int FaceMaskController2::* shape;
    MaskShape by;
} kNamedMask[] = {
    {&FaceMaskController2::Jaw_Drop, kMouth},
    {&FaceMaskController2::Jaw_Squish, {FaceData::LEFT_MOUTH, FaceData::RIGHT_MOUTH, 15, 10}},
    {&FaceMaskController2::Brow_L_Center, {FaceData::LEFT_BROW_RIGHT, FaceData::NOSE_BRIDGE, 9.5f, 5.1f}},
    {&FaceMaskController2::Brow_R_Center, {FaceData::RIGHT_BROW_LEFT, FaceData::NOSE_BRIDGE, 9.5f, 5.1f}},
    {&FaceMaskController2::Brow_L_Outer, {FaceData::LEFT_BROW_LEFT, FaceData::LEFT_EYE_UPPER, 10, 7.45f}},
    {&FaceMaskController2::Brow_R_Outer, {FaceData::RIGHT_BROW_RIGHT, FaceData::RIGHT_EYE_UPPER, 10, 7.45f}},
};

/// Down below `down` - h until it reaches `down` + h; up above `up` + h until it falls to `up` - h.
bool Below(bool was, float value, float threshold, float h) {
    // With a threshold of 5 and h of 0.5, a brow goes down below 4.5 and comes back only at 5.5,
    // so jitter around 5 does not make it flicker.
    return was ? value < threshold + h : value < threshold - h;
}
bool Above(bool was, float value, float threshold, float h) {
    return was ? value > threshold - h : value > threshold + h;
}
}  // namespace

// The range only widens, so a single extreme sample keeps influencing what counts as closed.
void FaceEyesController::EyeTracking::updateMinMax(float dist) {
    min = std::min(min, dist);
    max = std::max(max, dist);
}

void FaceEyesController::Describe(engine::Type<FaceEyesController>& type) {
    type.Base<FaceController>()
        .Field("Eyelid_L", &FaceEyesController::Eyelid_L)
        .Field("Eyelid_R", &FaceEyesController::Eyelid_R)
        .Field("eyeOpenTime", &FaceEyesController::eyeOpenTime)
        .Field("MinSamplesStartup", &FaceEyesController::MinSamplesStartup)
        .Field("MinSamplesPerState", &FaceEyesController::MinSamplesPerState)
        .Field("closeThresholdEasy", &FaceEyesController::closeThresholdEasy)
        .Field("closeThresholdHard", &FaceEyesController::closeThresholdHard);
}

void FaceEyesController::OnEnable() { skinnedMeshRenderer = object().GetComponent<engine::SkinnedMeshRenderer>(); }

void FaceEyesController::updateFromFaceData(const FaceData& face) {
    if (!skinnedMeshRenderer) return;
    Sample(Scaled(face, FaceData::LEFT_EYE_UPPER, FaceData::LEFT_EYE_LOWER),
           Scaled(face, FaceData::RIGHT_EYE_UPPER, FaceData::RIGHT_EYE_LOWER), engine::Time::Delta());
    // Crossed: the mirrored picture's left eyelid is the child's right.
    if (Eyelid_L >= 0) skinnedMeshRenderer->SetBlendShapeWeight(Eyelid_L, eyeWeightRight);
    // A negative index leaves that eyelid alone.
    if (Eyelid_R >= 0) skinnedMeshRenderer->SetBlendShapeWeight(Eyelid_R, eyeWeightLeft);
}

// The order matters: the range takes in the new sample before the state is judged against it, the
// counters include it before `setNewEyeState` checks them, and the weights follow the state that
// results.
void FaceEyesController::Sample(float left, float right, float deltaSeconds) {
    // The first sample sets both ends of each range, so the range comes from this face alone and
    // not from the starting values.
    if (trackingSampleCountTotal == 0) {
        eyeStateLeft.min = eyeStateLeft.max = left;
        eyeStateRight.min = eyeStateRight.max = right;
    }
    eyeStateLeft.updateMinMax(left);
    eyeStateRight.updateMinMax(right);
    ++trackingSampleCountTotal;
    ++trackingSampleCountState;
    setNewEyeState(Proposed(left, right));

    // An eye shuts at once but opens over `eyeOpenTime` seconds. With 0.5 seconds and an update of
    // 0.125, the weight falls by 25 each time and reaches 0 after four updates.
    const float opening = kFullWeight / eyeOpenTime * deltaSeconds;
    const bool leftShut = eyeState == EyeState::CLOSED_BOTH || eyeState == EyeState::CLOSED_LEFT;
    const bool rightShut = eyeState == EyeState::CLOSED_BOTH || eyeState == EyeState::CLOSED_RIGHT;
    eyeWeightLeft = std::clamp(leftShut ? kFullWeight : eyeWeightLeft - opening, 0.f, kFullWeight);
    eyeWeightRight = std::clamp(rightShut ? kFullWeight : eyeWeightRight - opening, 0.f, kFullWeight);
}

// Only proposes a state; `setNewEyeState` decides whether it is taken. The easy threshold is
// enough to shut one eye or keep it shut, while shutting both takes a hard one as well. This keeps
// a wink, in which the other eye narrows too, from being read as a blink.
FaceEyesController::EyeState FaceEyesController::Proposed(float left, float right) const {
    const bool leftEasy = eyeStateLeft.isClosed(left, closeThresholdEasy);
    const bool rightEasy = eyeStateRight.isClosed(right, closeThresholdEasy);
    const bool leftHard = eyeStateLeft.isClosed(left, closeThresholdHard);
    const bool rightHard = eyeStateRight.isClosed(right, closeThresholdHard);
    switch (eyeState) {
        case EyeState::OPEN:
            if (leftEasy && rightEasy) {
                if (leftHard || rightHard) return EyeState::CLOSED_BOTH;
                // The eye nearer its own narrowest wins.
                const float leftShare = (eyeStateLeft.max - eyeStateLeft.min) / (left - eyeStateLeft.min);
                // Each share is the eye's whole range divided by its height above the narrowest.
                // With both ranges 2 to 6, a left eye at 2.5 gives 8 and a right eye at 3 gives 4,
                // so the left shuts. A tie goes to the right.
                const float rightShare = (eyeStateRight.max - eyeStateRight.min) / (right - eyeStateRight.min);
                return leftShare > rightShare ? EyeState::CLOSED_LEFT : EyeState::CLOSED_RIGHT;
            }
            if (rightEasy) return EyeState::CLOSED_RIGHT;
            if (leftEasy) return EyeState::CLOSED_LEFT;
            return EyeState::OPEN;
        // Both eyes stay shut while either is still narrow, and then open together; there is no
        // step from here to a single shut eye.
        case EyeState::CLOSED_BOTH: return leftEasy || rightEasy ? EyeState::CLOSED_BOTH : EyeState::OPEN;
        case EyeState::CLOSED_LEFT:
            if (!leftEasy) return EyeState::OPEN;
            // Going from one shut eye to both needs both past the hard threshold, stricter than
            // from open, where one is enough.
            return leftHard && rightHard ? EyeState::CLOSED_BOTH : EyeState::CLOSED_LEFT;
        case EyeState::CLOSED_RIGHT:
            if (!rightEasy) return EyeState::OPEN;
            return leftHard && rightHard ? EyeState::CLOSED_BOTH : EyeState::CLOSED_RIGHT;
    }
    return eyeState;
}

void FaceEyesController::setNewEyeState(EyeState state) {
    if (state == eyeState) return;
    // Both counts must be exceeded, not just reached: with `MinSamplesPerState` at 3, the fourth
    // sample after a change is the first that can change the state again. The startup count gives
    // the ranges time to widen before they are relied on.
    if (trackingSampleCountTotal <= MinSamplesStartup || trackingSampleCountState <= MinSamplesPerState) return;
    eyeState = state;
    trackingSampleCountState = 0;
}

void FaceEmojiController::Describe(engine::Type<FaceEmojiController>& type) {
    type.Base<FaceController>()
        .Field("browDistUp", &FaceEmojiController::browDistUp)
        .Field("browDistDown", &FaceEmojiController::browDistDown)
        .Field("mouthOpen", &FaceEmojiController::mouthOpen)
        .Field("browHysteresis", &FaceEmojiController::browHysteresis);
}

void FaceEmojiController::OnEnable() {
    if (const engine::Ref<engine::Renderer> shown = object().GetComponent<engine::Renderer>())
        meshMaterial = shown->material();
}

void FaceEmojiController::updateFromFaceData(const FaceData& face) {
    if (!meshMaterial) return;
    meshMaterial->SetMainTextureOffset(Offset(Scaled(face, FaceData::RIGHT_EYE_LOWER, FaceData::RIGHT_BROW_LEFT),
                                              Scaled(face, FaceData::LEFT_EYE_LOWER, FaceData::LEFT_BROW_RIGHT),
                                              Scaled(face, FaceData::UPPER_MOUTH, FaceData::CENTER_MOUTH)));
}

// Brows choose the horizontal step and the mouth the vertical one. All four brow flags are updated
// before the choice, so each keeps its own history even while another decides the picture.
engine::Vec2 FaceEmojiController::Offset(float rightBrow, float leftBrow, float mouth) {
    const float h = browHysteresis;
    browRightDown = Below(browRightDown, rightBrow, browDistDown, h);
    browLeftDown = Below(browLeftDown, leftBrow, browDistDown, h);
    browLeftUp = Above(browLeftUp, leftBrow, browDistUp, h);
    browRightUp = Above(browRightUp, rightBrow, browDistUp, h);
    // A lowered brow on either side wins over a raised one: left down with right up gives 0.33,
    // not -0.33.
    const float x = browLeftDown || browRightDown ? kEmojiStep : browLeftUp || browRightUp ? -kEmojiStep : 0;
    // The mouth has no margin like the brows, so its picture changes as soon as the distance
    // crosses `mouthOpen`.
    return {x, mouth > mouthOpen ? -kEmojiStep : 0};
}

void FaceMaskController::OnEnable() { skinnedMeshRenderer = object().GetComponent<engine::SkinnedMeshRenderer>(); }

void FaceMaskController::updateFromFaceData(const FaceData& face) {
    if (!skinnedMeshRenderer) return;
    for (const auto& [shape, by] : kFixedMask)
        SetBlendShapeFromPointIndices(by.from, by.to, face, by.min, by.max, shape, skinnedMeshRenderer);
}

void FaceMaskController2::Describe(engine::Type<FaceMaskController2>& type) {
    type.Base<FaceController>()
        .Field("Jaw_Drop", &FaceMaskController2::Jaw_Drop)
        .Field("Jaw_Squish", &FaceMaskController2::Jaw_Squish)
        .Field("Brow_L_Center", &FaceMaskController2::Brow_L_Center)
        .Field("Brow_R_Center", &FaceMaskController2::Brow_R_Center)
        .Field("Brow_L_Outer", &FaceMaskController2::Brow_L_Outer)
        .Field("Brow_R_Outer", &FaceMaskController2::Brow_R_Outer);
}

void FaceMaskController2::OnEnable() { skinnedMeshRenderer = object().GetComponent<engine::SkinnedMeshRenderer>(); }

void FaceMaskController2::updateFromFaceData(const FaceData& face) {
    if (!skinnedMeshRenderer) return;
    // A negative index switches its row off, so a mesh that lacks some of these shapes can still
    // be used.
    for (const auto& [shape, by] : kNamedMask)
        if (this->*shape >= 0)
            SetBlendShapeFromPointIndices(by.from, by.to, face, by.min, by.max, this->*shape, skinnedMeshRenderer);
}

void FaceGumController::Describe(engine::Type<FaceGumController>& type) {
    type.Base<FaceController>()
        .Field("inflationSpeed", &FaceGumController::inflationSpeed)
        .Field("poppingSpeed", &FaceGumController::poppingSpeed);
}

void FaceGumController::OnEnable() { skinnedMeshRenderer = object().GetComponent<engine::SkinnedMeshRenderer>(); }

void FaceGumController::updateFromFaceData(const FaceData& face) {
    if (!skinnedMeshRenderer) return;
    Step(face.isMouthOpen(), engine::Time::Delta());
    Show();
}

// With a speed of 50 and updates of 0.5 seconds, the level goes 25, 50, 75, 100. It must pass 100,
// so the fifth update ends the phase, and the next phase starts from 0 without the excess.
void FaceGumController::Step(bool mouthOpen, float deltaSeconds) {
    // A shut mouth stops the gum where it is; the next opening goes on from there.
    if (!mouthOpen) return void(gum = GumState::DEFAULT);
    const auto grow = [&](float speed, GumState next) {
        popLevel += deltaSeconds * speed;
        if (popLevel <= kFullWeight) return;
        popLevel = 0;
        gum = next;
    };
    switch (gum) {
        // Falls through so that the gum already grows in the update in which the mouth opens.
        case GumState::DEFAULT: gum = GumState::INFLATING; [[fallthrough]];
        case GumState::INFLATING: return grow(inflationSpeed, GumState::POPPING);
        case GumState::POPPING: return grow(poppingSpeed, GumState::POPPED);
        // Popped gum stays gone while the mouth remains open; it must shut first, which returns
        // the state to `DEFAULT`, before new gum can start.
        case GumState::POPPED: return;
    }
}

// Expects a renderer, which the caller has checked. Blend shape 0 inflates the gum and shape 1
// pops it.
void FaceGumController::Show() {
    const bool shown = gum == GumState::INFLATING || gum == GumState::POPPING;
    skinnedMeshRenderer->SetEnabled(shown);
    if (gum == GumState::INFLATING) {
        skinnedMeshRenderer->SetBlendShapeWeight(0, popLevel);
        // Clears what an earlier pop may have left in this shape.
        skinnedMeshRenderer->SetBlendShapeWeight(1, 0);
    } else if (gum == GumState::POPPING) {
        skinnedMeshRenderer->SetBlendShapeWeight(1, popLevel);
        // Inflation is held at full while popping, so the gum does not collapse as `popLevel`
        // starts again from 0.
        skinnedMeshRenderer->SetBlendShapeWeight(0, kFullWeight);
    }
}

void FallingProp::Describe(engine::Type<FallingProp>& type) {
    type.Base<FaceController>()
        .Field("posY", &FallingProp::posY)
        .Field("speed", &FallingProp::speed)
        .Field("roseYPos", &FallingProp::roseYPos)
        .Field("startPos", &FallingProp::startPos)
        .Field("catchPos", &FallingProp::catchPos)
        .Field("holdPos", &FallingProp::holdPos)
        .Field("endPos", &FallingProp::endPos)
        .Field("caught", &FallingProp::caught);
}

void FallingProp::updateFromFaceData(const FaceData& face) { Step(face.isMouthOpen()); }

// Makes one move per face update, so `speed` is a distance per update, not per second. With
// `startPos` 10, `speed` 2 and `catchPos` 4, the prop is placed at 10, 8, 6 and 4, and the
// following update decides whether it is caught.
void FallingProp::Step(bool mouthOpen) {
    // Read before the move, so the limits below are compared with where the previous update left
    // the prop.
    roseYPos = transform().localPosition().y;
    switch (rose) {
        case RoseState::DEFAULT:
            posY = startPos;
            // A mouth still open after the last drop starts the next one straight away.
            if (mouthOpen) rose = RoseState::FALLINGIN;
            break;
        case RoseState::FALLINGIN:
            posY = roseYPos - speed;
            if (roseYPos > catchPos) break;
            // The mouth counts only in this one update: opening it earlier or later does not catch
            // the prop.
            rose = mouthOpen ? RoseState::INMOUTH : RoseState::FALLINGOUT;
            if (rose == RoseState::INMOUTH) Caught();
            break;
        case RoseState::INMOUTH:
            posY = holdPos;
            // `Held` runs on each update in the mouth, so it can also do side effects there;
            // returning true lets the prop go.
            if (Held(mouthOpen)) rose = RoseState::FALLINGOUT;
            break;
        case RoseState::FALLINGOUT:
            posY = roseYPos - speed;
            if (roseYPos > endPos) break;
            // Reset so that the next prop needs a fresh bite before it can be released.
            caught = 0;
            rose = RoseState::DEFAULT;
            break;
        case RoseState::FELL: break;
    }
    const engine::Vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x, posY, at.z});
}

void FaceRoseController::Describe(engine::Type<FaceRoseController>& type) {
    type.Base<FallingProp>()
        .Field("MouthBit", &FaceRoseController::MouthBit)
        .Field("textures", &FaceRoseController::textures);
}

void FaceRoseController::OnEnable() { rend = MouthBit ? MouthBit->GetComponent<engine::Renderer>() : nullptr; }

// The prop is released by a shut mouth followed by an open one. It is caught with the mouth open,
// so without waiting for `caught` it would drop out at once.
bool FaceRoseController::Held(bool mouthOpen) {
    const std::size_t shown = mouthOpen ? 0 : 1;
    // Texture 0 is for the open mouth and 1 for the shut one; if the list is too short, the
    // picture stays as it is.
    if (rend && shown < textures.size()) rend->material().SetMainTexture(textures[shown]);
    if (!mouthOpen) caught = 1;
    return mouthOpen && caught == 1;
}

void FacePacifierController::Describe(engine::Type<FacePacifierController>& type) {
    type.Base<FallingProp>()
        .Field("EmitterL", &FacePacifierController::EmitterL)
        .Field("EmitterR", &FacePacifierController::EmitterR);
}

// Silences the emitters at the catch, since they may still be playing from the previous release.
void FacePacifierController::Caught() {
    for (const engine::Ref<engine::ParticleSystem>& emitter : {EmitterL, EmitterR})
        if (emitter) emitter->Stop();
}

// Uses the same bite and release as the rose, but starts the emitters at the moment of release.
// That happens once per drop, because returning true ends the state that calls this.
bool FacePacifierController::Held(bool mouthOpen) {
    if (!mouthOpen) {
        caught = 1;
        return false;
    }
    if (caught != 1) return false;
    for (const engine::Ref<engine::ParticleSystem>& emitter : {EmitterL, EmitterR})
        if (emitter) emitter->Play();
    return true;
}

}  // namespace Selfie
