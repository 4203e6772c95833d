#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class CupListingController;
class RaceListingController;
class RosterData;

/// Shows the cups as pages, lists the races of the one in view, and starts the one that is picked.
class LevelSelectManager final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectManager>& type);

    void SelectCup(int cup, bool forceSelect = false);
    void SelectCupPage(int pageNum) { scrollSnap->LerpToPage(pageNum); }
    void SetLevel(int levelNum);
    void ShowLatestUnlockedCup();
    void UpDateRaceListingsUI();
    void UpdateCupButtons();
    void UpdateFooterText();
    void Animate();

    // For the debug buttons.
    void UnlockAll();
    void ResetProgress();  ///< Keeps the best times.

    engine::Ref<engine::SceneObject> debugButtons;
    engine::Ref<RosterData> roster;
    std::vector<engine::Ref<CupListingController>> cupButtons;
    std::vector<engine::Ref<RaceListingController>> raceListings;  ///< Enough for the largest cup.
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;  ///< With a canvas group beside it.
    engine::Ref<engine::Text> cupName;
    engine::Ref<engine::PagedScrollView> scrollSnap;
    engine::Ref<engine::Button> previousButton, nextButton;
    engine::Ref<engine::Image> background;
    std::vector<engine::Color> colors;  ///< One for each cup.
    engine::Ref<engine::Text> footerText;
    std::string cupLockedCopy, cupUnlockedCopy;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Routine DelayShowParts(int cup);
    void SetAllUnlocked(bool unlocked);

    int cupNum = 0;
    int currentPageIndex = 0;
};

}  // namespace TQVarlowRacer
