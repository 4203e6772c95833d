#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Match3 {

class HotspotController;

/// The choice menu of a hotspot: up to three options, which show on the hotspot as they are picked, and a confirm
/// button that records the last one picked.
class HotspotHud final : public engine::Component {
public:
    static constexpr const char* kNoHotspot = "Need to set a selected hotspot for the hotspot HUD!";

    static void Describe(engine::Type<HotspotHud>& type);

    /// A hotspot without choices takes its first decoration at once, with no menu.
    void ShowChoicesForHotspot(HotspotController& hotspot);
    /// 1, 2 or 3.
    void OnClickSelection(int choice);
    void OnClickConfirm();
    void ToggleMenuVisible(bool visible);

    engine::Ref<engine::SceneObject> m_choiceMenu;
    std::vector<engine::Ref<engine::SceneObject>> m_menuChoices;  ///< The option buttons.
    std::vector<engine::Ref<engine::Image>> m_menuChoiceImages;   ///< On those buttons, in their order.
    engine::Ref<engine::Button> m_confirmButton;
    std::vector<engine::Ref<engine::SceneObject>> m_objectsToHide;  ///< Hidden while the menu shows.
    engine::Ref<HotspotController> m_selectedHotspot;
    int m_selection = 1;  ///< Kept between openings.

private:
    void OnCreate() override { object().SetActive(false); }
    void OnStart() override { ToggleMenuVisible(false); }
};

}  // namespace Match3
