#pragma once

#include "games/detective/stage/ViewObject.h"

namespace NivraOstrell {

/// What keeps a child going: things light up when nothing has been picked for long, one of those in view wiggles now
/// and then, and a hand points the way when none has been in view. It also uncovers a trail, mark by mark.
class SearchAids {
public:
    /// `trail` is empty on any other kind of stage.
    SearchAids(engine::Transform& camera, Tween& hand, std::vector<engine::Ref<Tween>> wanted,
               std::vector<engine::Ref<Tween>> trail);

    void Update(QZV::Tweener& tweener, float dt);
    /// Something was picked, right or wrong.
    void OnPick(QZV::Tweener& tweener);

private:
    static constexpr float kSecondsToHighlight = 15;
    static constexpr float kSecondsToWiggle = 4;
    static constexpr float kSecondsToHand = 10;
    static constexpr float kSecondsToPointerLine = 15;

    void UpdateHand(float dt);
    void PointAtClosest();
    void UpdateWiggle(QZV::Tweener& tweener, float dt);
    engine::Ref<Tween> ChooseWiggler();
    engine::Ref<Tween> NextTrailMark() const { return trailIndex < trail.size() ? trail[trailIndex] : nullptr; }

    engine::Ref<engine::Transform> camera;
    engine::Ref<Tween> hand;
    std::vector<engine::Ref<Tween>> wanted;
    std::vector<engine::Ref<Tween>> visible;  ///< Those of `wanted` that are in view.
    std::vector<engine::Ref<Tween>> trail;
    std::size_t trailIndex = 0;
    int lastWiggled = -1;
    float phase = 0;

    float highlightTimer = kSecondsToHighlight;
    float wiggleTimer = kSecondsToWiggle;
    float handTimer = kSecondsToHand;
    float pointerLineTimer = kSecondsToPointerLine;
};

}  // namespace NivraOstrell
