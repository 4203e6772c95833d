/*
 * Places whole screens inside a control's layer, either a single one or a set of tabs, and passes
 * `Update` on to the one that is showing. The containers own their screens: they free them with
 * themselves, unless `ClearContent` has handed them to the caller first. A screen built from a
 * link is guarded by a list of the links now under construction, which stops a description that
 * leads back to itself.
 */
#include "frameworks/pavo/gui/GuiContainer.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

using namespace engine;

PerLaunch<std::vector<std::string>> contentsBeingBuilt;

/// Marks a content as being built. Descriptions that hold one another would otherwise be built without end.
class UnderConstruction {
public:
    explicit UnderConstruction(const std::string& link) {
        // If A holds B and B holds A, the list is A, B when A comes up again, and this throws. The
        // throw comes before the push, so the failed guard removes nothing, while the outer ones
        // take their own links off as the stack unwinds.
        if (std::ranges::count(*contentsBeingBuilt, link) > 0)
            throw FormatError(engine::Strings::Excerpt(link) + " contains itself");
        contentsBeingBuilt->push_back(link);
    }
    UnderConstruction(const UnderConstruction&) = delete;
    ~UnderConstruction() { contentsBeingBuilt->pop_back(); }
};

}  // namespace

GuiContainer::GuiContainer(DisplayObject& container, std::string nameControl, std::string linkGui)
    : GuiControl(container, std::move(nameControl)), m_idGuiContent(std::move(linkGui)) {
    type = TYPE_CONTAINER;
}

void GuiContainer::SetGuiContent(Owned<SScreen> gui) {
    // `ClearContent` empties the member first, so the container no longer holds the old screen
    // while that is being freed. A null `gui` just leaves the container empty.
    if (const Owned<SScreen> old = ClearContent()) old->Free();
    m_guiContent = std::move(gui);
    if (m_guiContent) m_guiContent->SetParent(gameObject());
}

void GuiContainer::CreateDefaultContent() {
    const UnderConstruction content(m_idGuiContent);
    // Frees the old screen before the new one is built, so the two never exist together. If
    // building throws, the container stays empty.
    SetGuiContent(nullptr);
    SetGuiContent(MakeScreen(m_idGuiContent));
}

void GuiContainer::CenterContentOnOrigin() {
    if (m_guiContent) m_guiContent->SetPosition(SApplication::halftWidth(), -SApplication::halfHeight());
}

void GuiContainer::Update(float dt) {
    const Ref<SceneObject> object = gameObject();
    if (m_guiContent && object && object->IsActive()) m_guiContent->Update(dt);
}

void GuiContainer::Free() {
    SetGuiContent(nullptr);
    GuiControl::Free();
}

GuiTabContainer::GuiTabContainer(DisplayObject& container, std::string nameControl)
    : GuiControl(container, std::move(nameControl)) {
    type = TYPE_CONTAINER;
}

void GuiTabContainer::AddTab(Owned<SScreen> screenContent) {
    screenContent->SetParent(gameObject());
    // The size before the push is the new tab's index. At first only tab 0 shows; if the index
    // stayed at 2 after `ClearContent`, the first two new tabs are hidden and the third shows.
    screenContent->SetVisible(std::ssize(m_tabContents) == m_currTab);
    m_tabContents.push_back(std::move(screenContent));
}

void GuiTabContainer::SwitchTab(int index) {
    if (index < 0 || index >= std::ssize(m_tabContents)) return;
    m_currTab = index;
    for (int i = 0; i < std::ssize(m_tabContents); ++i) m_tabContents[i]->SetVisible(i == index);
}

std::vector<Owned<SScreen>> GuiTabContainer::ClearContent() {
    for (const Owned<SScreen>& tab : m_tabContents) tab->SetParent(nullptr, true);
    return std::exchange(m_tabContents, {});
}

void GuiTabContainer::Update(float dt) {
    // `SwitchTab` refuses negative indices, so only the upper bound needs a test: the index may
    // point past the end while tabs are still being added.
    if (m_currTab < std::ssize(m_tabContents)) m_tabContents[m_currTab]->Update(dt);
}

void GuiTabContainer::Free() {
    GuiControl::Free();
    for (const Owned<SScreen>& tab : std::exchange(m_tabContents, {})) tab->Free();
}

}  // namespace Pavo
