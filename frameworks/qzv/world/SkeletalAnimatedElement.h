#pragma once

#include "platform/animation/Skeleton.h"

namespace QZV {

/// A chainable face for the `Skeleton` on the same object. Using it without one throws `AbsentObject`.
///
///     meter->SetAnimation(0, "fill", 0, false, true).SetAnimationPercent(0, energy);
class SkeletalAnimatedElement : public engine::Component {
public:
    using TrackEntry = engine::Skeleton::Entry;

    static void Describe(engine::Type<SkeletalAnimatedElement>& type);

    /// `timeScale` is that of all tracks; 0 freezes the figure. With `setupPose`, the first pose shows at once.
    SkeletalAnimatedElement& SetAnimation(int trackIndex, std::string_view animation, float timeScale = 1,
                                          bool loop = false, bool setupPose = false);
    /// Moves the track's animation to a fraction of its length, from the next update. An empty track is left alone.
    SkeletalAnimatedElement& SetAnimationPercent(int trackIndex, float percent);
    SkeletalAnimatedElement& AddAnimation(int trackIndex, std::string_view animation, bool loop = false,
                                          float delay = 0);
    SkeletalAnimatedElement& ClearTrack(int trackIndex);
    SkeletalAnimatedElement& SetSkin(std::string skinName, bool doSetup = false);
    SkeletalAnimatedElement& SetToSetupPose();
    SkeletalAnimatedElement& SetAttachment(std::string_view slotName, std::string attachmentName);

    /// Stops listening to the skeleton.
    void Dispose();

    /// Its `enabled`, `skin` and `startingLoop` are the element's too.
    engine::Skeleton& skeletonAnimation() const { return RequireComponent<engine::Skeleton>(); }
    std::string animationName() const;                              ///< Of track 0; empty while that is idle.
    engine::Vec3 GetBonePosition(std::string_view boneName) const;  ///< In the world.

    engine::Color color() const { return skeletonAnimation().color(); }
    void SetColor(engine::Color value) { skeletonAnimation().SetColor(value); }
    float timeScale() const { return skeletonAnimation().speed; }
    void SetTimeScale(float value) { skeletonAnimation().speed = value; }
    float scaleX() const { return bones().localScale().x; }
    float scaleY() const { return bones().localScale().y; }
    void SetScaleX(float value) { bones().SetLocalScale(bones().localScale().WithX(value)); }
    void SetScaleY(float value) { bones().SetLocalScale(bones().localScale().WithY(value)); }

    // Of a figure in the world. The order is that of its first slot; the others keep their distance from it.
    int sortingLayer() const;
    void SetSortingLayer(int layer);
    int sortingOrder() const;
    void SetSortingOrder(int order);

    /// Raised for each completed pass on any track, once the element has started.
    engine::Event<const TrackEntry&> animationCompleteDelegate;

protected:
    void OnStart() override;

    virtual void HandleAnimationEvent(const TrackEntry&, const engine::AnimationClip::Cue&) {}
    virtual void HandleAnimationComplete(const TrackEntry& entry) { animationCompleteDelegate.Raise(entry); }
    virtual void HandleAnimationStart(const TrackEntry&) {}
    virtual void HandleAnimationEnd(const TrackEntry&) {}

private:
    engine::Transform& bones() const { return *skeletonAnimation().root; }
};

}  // namespace QZV
