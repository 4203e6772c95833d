/*
 * Shows tutorial pages as stacks of cloned slides and offers the pages already seen for another
 * look. A page is found by name or handed over directly; its slides are cloned under the panel,
 * and the clones still to be read wait in a list whose front is the slide on top. Pressing a
 * slide's button runs a handler that drops the front entry, until the list is empty and the panel
 * hides. The access panel clones one button per seen page, and a press travels back through
 * callbacks to the same slide code.
 */
#include "games/dj/panels/HowToPlay.h"

#include <algorithm>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

}  // namespace

void HowToPlaySequence::Describe(engine::Type<HowToPlaySequence>& type) {
    type.Field("m_name", &HowToPlaySequence::m_name).Field("m_slides", &HowToPlaySequence::m_slides);
}

void HTPAdvanceButton::Describe(engine::Type<HTPAdvanceButton>& type) {
    type.Method("Advance", &HTPAdvanceButton::Advance);
}

void HTPAdvanceButton::Advance() {
    if (m_advanceHandler) m_advanceHandler();
}

void HTPPanel::Describe(engine::Type<HTPPanel>& type) {
    type.Field("m_htpList", &HTPPanel::m_htpList).Method("Advance", &HTPPanel::Advance);
}

// The first entry with the name wins. The pointer leads into m_htpList, so it must not be kept
// across a change to that list.
const HowToPlaySequence* HTPPanel::GetHTPSequence(const std::string& name) const {
    const auto found = std::ranges::find(m_htpList, name, &HowToPlaySequence::m_name);
    return found == m_htpList.end() ? nullptr : &*found;
}

bool HTPPanel::TriggerHTP(const std::string& pageName) {
    const HowToPlaySequence* sequence = GetHTPSequence(pageName);
    if (!sequence) return false;
    TriggerHTP(*sequence);
    return true;
}

void HTPPanel::TriggerHTP(const HowToPlaySequence& sequence) {
    object().SetActive(true);
    m_slides.clear();
    // Captured by value in each handler and tested before the call, so a press does nothing once
    // the Ref is empty.
    const engine::Ref<HTPPanel> self = *this;
    for (const engine::Ref<engine::SceneObject>& slide : sequence.m_slides) {
        if (!slide) continue;
        engine::SceneObject& made = engine::Clone(*slide, transform());
        // For slides A, B, C the sibling order ends as C, B, A while m_slides stays A, B, C, so
        // the front of the list is the slide on top.
        made.transform().SetAsFirstSibling();  // beneath the slides made before it
        made.SetActive(true);
        m_slides.push_back(made);
        const std::vector<engine::Ref<HTPAdvanceButton>> buttons = made.GetComponentsInChildren<HTPAdvanceButton>();
        // Only the first button found below a slide gets the handler; a slide without one is still
        // shown.
        if (!buttons.empty())
            buttons.front()->SetAdvanceHandler([self] {
                if (self) self.Get()->Advance();
            });
    }
}

// The front slide is hidden before its entry is erased, which leaves the next one uncovered. An
// advance with nothing left to read is ignored.
void HTPPanel::Advance() {
    if (m_slides.empty()) return;
    if (m_slides.front()) m_slides.front()->SetActive(false);
    m_slides.erase(m_slides.begin());
    if (m_slides.empty()) object().SetActive(false);
}

void HTPAccessButton::Describe(engine::Type<HTPAccessButton>& type) {
    type.Method("OnClick", &HTPAccessButton::OnClick);
}

void HTPAccessButton::Initialize(const HowToPlaySequence& sequence,
                                 std::function<void(const HowToPlaySequence&)> selected) {
    m_htp = sequence;
    m_selectHTP = std::move(selected);
    if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
        // Removing first keeps a second Initialize from binding OnClick twice, which would report
        // one press two times.
        button->onClick.Remove(this, &HTPAccessButton::OnClick);
        button->onClick.Add(this, &HTPAccessButton::OnClick);
    }
    const std::vector<engine::Ref<engine::Text>> labels = object().GetComponentsInChildren<engine::Text>();
    if (!labels.empty()) labels.front()->text = sequence.m_name;
}

void HTPAccessButton::OnClick() {
    if (m_selectHTP) m_selectHTP(m_htp);
}

void HTPAccessPanel::Describe(engine::Type<HTPAccessPanel>& type) {
    type.Field("m_buttonPrefab", &HTPAccessPanel::m_buttonPrefab)
        .Field("m_buttonParent", &HTPAccessPanel::m_buttonParent)
        .Field("m_htpPanel", &HTPAccessPanel::m_htpPanel);
}

void HTPAccessPanel::Initialize(const std::vector<HowToPlaySequence>& list) {
    if (!m_buttonPrefab || !m_buttonParent) return;
    const engine::Ref<HTPAccessPanel> self = *this;
    for (const HowToPlaySequence& sequence : list) {
        // The load test must come first, as it guards the read of the save data; with no save
        // loaded, no page is listed.
        if (!SaveGame::IsLoaded() || !SaveGame::SaveData().GetHTPSeen(sequence.m_name)) continue;
        engine::SceneObject& made = engine::Clone(*m_buttonPrefab, m_buttonParent->transform());
        made.SetName("Page " + sequence.m_name);
        made.SetActive(true);
        if (const engine::Ref<HTPAccessButton> button = made.GetComponent<HTPAccessButton>()) {
            button->Initialize(sequence, [self](const HowToPlaySequence& chosen) {
                if (self) self.Get()->OnSelectHTP(chosen);
            });
        }
    }
}

void HTPAccessPanel::OnSelectHTP(const HowToPlaySequence& sequence) {
    if (m_htpPanel) m_htpPanel->TriggerHTP(sequence);
    object().SetActive(false);
}

}  // namespace Dj
