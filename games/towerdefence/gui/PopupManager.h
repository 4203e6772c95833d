#pragma once

#include <deque>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/Value.h"

namespace Kz9Tower {

/// One popup waiting in the queue.
struct PopupInfo {
    enum class PopupType { TROPHY = 0 };

    PopupType type;
    std::string title;
    std::string desc;
    std::vector<engine::Value> args;  ///< For a trophy: its id.
};

/// The popups that show one at a time over a level, oldest first: today the trophies' banners. The game screen owns
/// one and steps it every frame, whether or not the level runs.
class PopupManager {
public:
    using PopupType = PopupInfo::PopupType;

    explicit PopupManager(Pavo::SScreen& parentScreen) : m_parentScreen(parentScreen) {}
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;
    ~PopupManager() { Free(); }

    void ShowPopup(PopupType type, std::vector<engine::Value> args);
    void ShowTrophyPopup(int trophyId) { ShowPopup(PopupType::TROPHY, {engine::Value(trophyId)}); }
    /// `dt` in milliseconds. A popup made in one step is first stepped in the next.
    void Update(float dt);
    bool PopupsDone() const { return m_popupQueue.empty() && !m_popup; }
    engine::Ref<Pavo::SScreen> Popup() const { return m_popup.ref(); }
    void Free();

private:
    engine::Owned<Pavo::SScreen> Create(const PopupInfo& info) const;

    engine::Ref<Pavo::SScreen> m_parentScreen;
    engine::Owned<Pavo::SScreen> m_popup;
    std::deque<PopupInfo> m_popupQueue;
};

}  // namespace Kz9Tower
