/*
 * Declares the selector that ties one paged view to one kind of part, and the small router that
 * holds a wing selector and an engine selector.
 */
#pragma once

#include <vector>

#include "games/airracer/shell/Roster.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedScrollView.h"

namespace TQVarlowRacer {

class CustomizerManager;

/// Pages through the wings or the engines, and shows whether the one in view is locked.
class PartSelectorController final : public engine::Component {
public:
    static void Describe(engine::Type<PartSelectorController>& type);

    void CheckIfLocked(int index);
    void SetLock(engine::Image& partImage, bool locked);
    void ShowPart(int index) { scrollSnap->LerpToPage(index); }

    engine::Ref<CustomizerManager> customizerManager;
    // Decides which stored unlocks are consulted and is passed on to SetPart.
    UnlockType type = UnlockType::Wing;
    engine::Ref<engine::PagedScrollView> scrollSnap;
    engine::Ref<engine::Button> previousButton, nextButton;
    std::vector<engine::Ref<engine::Image>> partImages;  ///< One for each page.
    engine::Ref<engine::Image> background;               ///< With a canvas group beside it.
    engine::Ref<engine::Sprite> backgroundLockSprite, backgroundUnlockSprite;
    engine::Color unlockedColor, lockedColor;
    engine::Ref<engine::SceneObject> lockIcon, checkIcon, selectedText;
    float lockedAlpha = 0.4f;
    // Result of the latest CheckIfLocked, for the index it was given.
    bool isLocked = false;

private:
    // Draws the lock state of part 0. Since currentPartIndex also starts at 0, this reports
    // nothing to the customizer.
    void OnStart() override { CheckIfLocked(0); }
    void OnUpdate() override;

    // The page OnUpdate last handled. It is kept apart from currentPartIndex because CheckIfLocked
    // can also be called directly with an index.
    int currentPageIndex = 0;
    int currentPartIndex = 0;
};

class PartsController final : public engine::Component {
public:
    static void Describe(engine::Type<PartsController>& type);

    void ShowPart(UnlockType type, int num);

    engine::Ref<PartSelectorController> wingSelector, engineSelector;
};

}  // namespace TQVarlowRacer
