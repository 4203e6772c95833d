#pragma once

#include <vector>

#include "frameworks/pavo/gui/GuiControl.h"

namespace Pavo {

/// Holds one screen inside a layer of another.
class GuiContainer : public GuiControl {
public:
    GuiContainer(DisplayObject& container, std::string nameControl, std::string linkGui);

    engine::Ref<SScreen> content() const { return m_guiContent.ref(); }
    const std::string& GetIdLink() const { return m_idGuiContent; }

    // Both free the screen that was held.
    void SetGuiContent(engine::Owned<SScreen> gui);
    void CreateDefaultContent();  ///< A plain screen of the linked clip.
    /// Hands the screen over to the caller, alive and where it is.
    [[nodiscard]] engine::Owned<SScreen> ClearContent() { return std::move(m_guiContent); }
    void CenterContentOnOrigin();

    void Update(float dt) override;
    void Free() override;

private:
    engine::Owned<SScreen> m_guiContent;
    std::string m_idGuiContent;
};

/// Holds several screens, and shows one at a time.
class GuiTabContainer : public GuiControl {
public:
    GuiTabContainer(DisplayObject& container, std::string nameControl);

    void AddTab(engine::Owned<SScreen> screenContent);
    /// An index without a tab is ignored.
    void SwitchTab(int index);
    int GetTabIndex() const { return m_currTab; }
    /// Detaches the screens and hands them over to the caller. The index stays.
    [[nodiscard]] std::vector<engine::Owned<SScreen>> ClearContent();

    void Update(float dt) override;
    void Free() override;

private:
    std::vector<engine::Owned<SScreen>> m_tabContents;
    int m_currTab = 0;
};

}  // namespace Pavo
