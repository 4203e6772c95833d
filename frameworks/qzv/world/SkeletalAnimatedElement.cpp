/*
 * Forwards animation, skin and pose calls to the skeleton on the same object, and returns the
 * element so that calls can be chained. `OnStart` connects the skeleton's events to the virtual
 * handlers, and `Dispose` disconnects them. Sorting does not go through the skeleton: it is read
 * from and written to the renderers found among the object's children.
 */
#include "frameworks/qzv/world/SkeletalAnimatedElement.h"

#include "platform/render/Renderer.h"

namespace QZV {
namespace {

// Inactive objects are included, so that a slot hidden at the moment still has the right layer and
// order when it appears.
std::vector<engine::Ref<engine::Renderer>> SlotRenderers(const engine::Component& element) {
    return element.object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include);
}

}  // namespace

void SkeletalAnimatedElement::Describe(engine::Type<SkeletalAnimatedElement>& type) {
    using Self = SkeletalAnimatedElement;
    // These names let a `Tweener` drive the figure. Here "scaleX" and "scaleY" act on the
    // skeleton's root bone, not on the object's own transform, and "timeScale" can be eased to
    // slow the figure down.
    type.DerivedProperty("color", &Self::color, &Self::SetColor)
        .DerivedProperty("timeScale", &Self::timeScale, &Self::SetTimeScale)
        .DerivedProperty("scaleX", &Self::scaleX, &Self::SetScaleX)
        .DerivedProperty("scaleY", &Self::scaleY, &Self::SetScaleY);
}

// An event added here needs its counterpart in `Dispose`.
void SkeletalAnimatedElement::OnStart() {
    engine::Skeleton& skeleton = skeletonAnimation();
    skeleton.cued.Add(this, &SkeletalAnimatedElement::HandleAnimationEvent);
    skeleton.completed.Add(this, &SkeletalAnimatedElement::HandleAnimationComplete);
    skeleton.started.Add(this, &SkeletalAnimatedElement::HandleAnimationStart);
    skeleton.ended.Add(this, &SkeletalAnimatedElement::HandleAnimationEnd);
}

// Looks the skeleton up with `GetComponent`, as `skeletonAnimation()` would throw if it were
// already gone.
void SkeletalAnimatedElement::Dispose() {
    const auto skeleton = GetComponent<engine::Skeleton>();
    if (!skeleton) return;
    skeleton->cued.RemoveAll(*this);
    skeleton->completed.RemoveAll(*this);
    skeleton->started.RemoveAll(*this);
    skeleton->ended.RemoveAll(*this);
}

SkeletalAnimatedElement& SkeletalAnimatedElement::SetAnimation(int trackIndex, std::string_view animation,
                                                               float timeScale, bool loop, bool setupPose) {
    engine::Skeleton& skeleton = skeletonAnimation();
    skeleton.SetAnimation(trackIndex, animation, loop);
    skeleton.speed = timeScale;
    if (setupPose) {
        skeleton.SetToSetupPose();
        // An update of zero seconds poses the figure by the new animation without advancing it;
        // otherwise the bare setup pose would stand until the next update.
        skeleton.Update(0);
    }
    return *this;
}

SkeletalAnimatedElement& SkeletalAnimatedElement::SetAnimationPercent(int trackIndex, float percent) {
    if (const auto entry = skeletonAnimation().Current(trackIndex)) {
        // Ends the blend from the previous animation, so that the pose is wholly that of the
        // requested point.
        entry->mixTime = entry->mixDuration;
        // `percent` is a fraction and is not clamped: 0.25 of a 2 second animation sets the time
        // to 0.5.
        entry->time = entry->duration * percent;
    }
    return *this;
}

SkeletalAnimatedElement& SkeletalAnimatedElement::AddAnimation(int trackIndex, std::string_view animation, bool loop,
                                                               float delay) {
    skeletonAnimation().AddAnimation(trackIndex, animation, loop, delay);
    return *this;
}

SkeletalAnimatedElement& SkeletalAnimatedElement::ClearTrack(int trackIndex) {
    skeletonAnimation().ClearTrack(trackIndex);
    return *this;
}

// The reset comes first, so that the skin is applied on top of the setup pose.
SkeletalAnimatedElement& SkeletalAnimatedElement::SetSkin(std::string skinName, bool doSetup) {
    if (doSetup) SetToSetupPose();
    skeletonAnimation().SetSkin(std::move(skinName));
    return *this;
}

SkeletalAnimatedElement& SkeletalAnimatedElement::SetToSetupPose() {
    skeletonAnimation().SetToSetupPose();
    return *this;
}

SkeletalAnimatedElement& SkeletalAnimatedElement::SetAttachment(std::string_view slotName, std::string attachmentName) {
    skeletonAnimation().SetAttachment(slotName, std::move(attachmentName));
    return *this;
}

std::string SkeletalAnimatedElement::animationName() const {
    const auto entry = skeletonAnimation().Current(0);
    return entry ? entry->name : "";
}

// `boneName` must be a bone of this skeleton, as the result of the search is used directly.
engine::Vec3 SkeletalAnimatedElement::GetBonePosition(std::string_view boneName) const {
    return skeletonAnimation().FindBone(boneName)->position();
}

int SkeletalAnimatedElement::sortingLayer() const {
    const auto renderers = SlotRenderers(*this);
    return renderers.empty() ? 0 : renderers.front()->sortingLayer;
}

void SkeletalAnimatedElement::SetSortingLayer(int layer) {
    for (const auto& renderer : SlotRenderers(*this)) renderer->sortingLayer = layer;
}

int SkeletalAnimatedElement::sortingOrder() const {
    const auto renderers = SlotRenderers(*this);
    return renderers.empty() ? 0 : renderers.front()->sortingOrder;
}

void SkeletalAnimatedElement::SetSortingOrder(int order) {
    // Worked out once before the loop, because the loop changes the first renderer, from which
    // `sortingOrder()` reads. Setting 10 on orders 3, 4 and 6 gives a shift of 7, and so 10, 11
    // and 13.
    const int shift = order - sortingOrder();
    for (const auto& renderer : SlotRenderers(*this)) renderer->sortingOrder += shift;
}

}  // namespace QZV
