/*
 * Runs a first-in, first-out queue with at most one live popup. Update steps that popup, frees it
 * once finished and, in the same step, makes the next.
 */
#include "games/towerdefence/gui/PopupManager.h"

#include "games/towerdefence/gui/GuiPopupTrophy.h"

namespace Kz9Tower {

void PopupManager::ShowPopup(PopupType type, std::vector<engine::Value> args) {
    m_popupQueue.push_back({.type = type, .title = {}, .desc = {}, .args = std::move(args)});
}

void PopupManager::Update(float dt) {
    if (m_popup) {
        m_popup->Update(dt);
        if (m_popup && m_popup->IsFinished()) {
            m_popup->Free();
            m_popup = nullptr;
        }
    }
    if (m_popup || m_popupQueue.empty()) return;
    const PopupInfo next = std::move(m_popupQueue.front());
    m_popupQueue.pop_front();
    // The entry has already left the queue, so one that yields no popup is skipped and the next
    // step tries the one behind it.
    m_popup = Create(next);
    if (!m_popup || !m_parentScreen) return;
    m_popup->parentScreen = m_parentScreen;
    m_popup->SetParent(m_parentScreen->gameObject());
}

engine::Owned<Pavo::SScreen> PopupManager::Create(const PopupInfo& info) const {
    switch (info.type) {
        case PopupType::TROPHY:
            if (info.args.empty()) return nullptr;
            return Pavo::MakeScreen<GuiPopupTrophy>(info.args.front().To<int>().value_or(0));
    }
    return nullptr;
}

// Frees the live popup only; waiting entries stay queued for a later Update.
void PopupManager::Free() {
    if (m_popup) m_popup->Free();
    m_popup = nullptr;
}

}  // namespace Kz9Tower
