#pragma once

#include "frameworks/stagekit/screens/SplashScreenBase.h"
#include "games/detective/mystery/MysteryScript.h"
#include "games/detective/search/SearchAids.h"
#include "games/detective/stage/Snacks.h"
#include "platform/ui/Image.h"

namespace NivraOstrell {

/// The overlay of a search: the reticle, and a notebook of silhouettes that take colour as their things are found.
class ScreenClues final : public StageKit::SplashScreenBase {
public:
    static void Describe(engine::Type<ScreenClues>& type);

    /// The notebook slot of "item3" or "special-item3" is 2. Any other name has slot 0.
    static int SlotOf(std::string_view objName);

    int itemsCollected() const { return collected; }

    engine::Ref<engine::Image> reticle;
    engine::Ref<engine::RectTransform> bookImage;
    std::vector<engine::Ref<engine::SceneObject>> objectSlots;
    std::vector<engine::Ref<engine::Image>> objectImages;  ///< The picture of each slot.

private:
    void Init() override;
    void Update(float dt) override;
    void FillNotebook();
    void StartAids();
    void SlideMagnifierIn();

    void OnSelectItem(const std::string& objName);
    void CollectRequiredItem(const ViewObject& thing);
    void CollectExtraItem(const ViewObject& thing);
    void SnackObtained();
    void ColourSlot(int slot);
    /// Pops a picture up in the middle of the screen.
    void Present(engine::Ref<engine::Sprite> picture);
    /// Then sends it up, or down, by a share of the screen's height.
    void FlyAway(float share);

    void OnAnimEnd(const std::string& message);
    void AllowPickup(bool allow);

    engine::Ref<engine::RectTransform> holder;
    engine::Ref<Tween> glow;
    engine::Ref<Tween> collectedItem;
    engine::Ref<SnacksCamera> snackCam;
    std::vector<engine::Ref<ViewObject>> viewObjects;
    std::optional<SearchAids> aids;

    int wantedCount = 0;
    int collected = 0;
    /// Counted down by hand, since the tweener's timers run on through a pause.
    float secondsToAllFound = 0;
    bool allowInput = true;
    bool snackHasPlayed = false;
};

}  // namespace NivraOstrell
