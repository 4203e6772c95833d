#pragma once

#include "frameworks/stagekit/screens/SplashScreenBase.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/app/ScreenTools.h"
#include "games/detective/mystery/MysteryScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// A carousel of mysteries. Page 0 is the random one; the authored ones follow.
class ScreenHome final : public StageKit::SplashScreenBase {
public:
    static void Describe(engine::Type<ScreenHome>& type);

    /// Moves the selection, round the ends.
    void OnClickChangeMystery(int step);
    void OnClickStartMystery();

    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Text> mysteryText;
    Sprites mysteryIcons;  ///< One for each page.

private:
    struct HomeIcon {
        engine::Ref<Tween> gameObjectTween;
        engine::Ref<Tween> glow;
        engine::Ref<engine::Image> image;
        int side = 0;  ///< -1 on the left, 0 in the middle, 1 on the right.
    };

    void Init() override;
    void Update(float dt) override;
    void LaunchIntro();
    void OnIntroFinished();
    void GoLive();
    void OnVOEnd();

    void OnDrag(float dx, float dy);
    void OnDragEnd();
    void OnSwipe(SWIPE direction);
    /// Slides the pages one place to the right (1) or the left (-1), or back to rest (0).
    void DoSwipe(int direction);
    void UpdateIconPositions();
    void AnimateGlows(float dt);

    bool IsPlayable(int page) const;
    bool IsBusy() const { return swiping || missionSelected; }
    float PagePitch() const;
    float DragLimit() const;

    engine::Ref<engine::RectTransform> holder;
    std::vector<HomeIcon> icons;
    engine::Ref<Tween> glow1;
    engine::Ref<Tween> glow2;
    std::array<float, 3> phases{};
    float baseScale = 0.001f;

    int selectedMystery = 0;
    bool canPlay = false;
    bool swiping = false;
    bool missionSelected = false;
    bool dragging = false;
    float dragOffset = 0;
    float dragTravel = 0;  ///< Of the present touch.
};

}  // namespace NivraOstrell
