#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/tween/Tweener.h"

/// Ready-made animations. Each replaces what the target has on its default thread, and returns its last step. With
/// `doInit` the object is shown in its starting pose at once, even if the animation has a delay.
namespace QZV::TweenUtils {

TweenStep& EaseBounceIn(GameObjectTween& target, Tweener& tweener, bool doInit = true, float delay = 0);
TweenStep& EaseBounceOut(GameObjectTween& target, Tweener& tweener, bool doInit = false, float delay = 0);
TweenStep& EaseElasticBounceIn(GameObjectTween& target, Tweener& tweener, bool doInit = true, float delay = 0);
TweenStep& EaseRockBounceIn(GameObjectTween& target, Tweener& tweener, float rockAngle, bool doInit = true,
                            float delay = 0);
TweenStep& EaseRockBounceOut(GameObjectTween& target, Tweener& tweener, float rockAngle, float delay = 0);

// These read world positions and animate local ones: they suit objects whose parent is at the origin.
TweenStep& EaseSlideIn(GameObjectTween& target, Tweener& tweener, float startX, float startY, float delay = 0);
TweenStep& EaseSlideOut(GameObjectTween& target, Tweener& tweener, float destX, float destY, float delay = 0);
TweenStep& EaseSlamIn(GameObjectTween& target, Tweener& tweener, float destX, float destY, float delay = 0);

/// Runs on the thread "jiggle", beside any of the others.
TweenStep& JiggleRotation(GameObjectTween& target, Tweener& tweener, float magnitude, float delay = 0);

}  // namespace QZV::TweenUtils
