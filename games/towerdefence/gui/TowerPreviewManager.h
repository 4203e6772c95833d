#pragma once

#include <deque>

#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Kz9Tower {

class TowerPoint;

/// What a selected, unconfirmed choice of the actions menu would give: a ghost of the tower on its build point, a ring
/// on the ground as wide as its reach, and a card on the HUD with its name and ratings, or the energy that a sale
/// returns. The HUD owns one a level and steps it every frame; a card plays in, holds while the preview lasts and
/// plays out after `Hide`, and the next queued card follows.
class TowerPreviewManager {
public:
    enum class MessageType { INFO = 0, SELL = 1 };

    /// `canvas` takes the cards; it may go before the manager.
    explicit TowerPreviewManager(engine::Ref<engine::SceneObject> canvas) : m_canvas(std::move(canvas)) {}
    TowerPreviewManager(const TowerPreviewManager&) = delete;
    TowerPreviewManager& operator=(const TowerPreviewManager&) = delete;
    ~TowerPreviewManager();

    /// Building or upgrading to `towerId` on `point`; an upgrade shows no ghost.
    void Show(TowerPoint& point, int towerId, bool previewModel);
    /// The next level of add-on slot `slot` of the tower on `point`: its card, and the tower's reach as it is now.
    void ShowMod(TowerPoint& point, int slot);
    /// Selling a tower of that data id for `sellValue` energy.
    void ShowSell(int towerId, float sellValue);
    void Hide();
    /// Ends the preview at once, with its card and the cards waiting: for a level that ends, whose HUD stands still
    /// from then on, so that no card could play out.
    void Drop();
    /// `dt` in milliseconds.
    void Update(float dt);
    void OnResolutionChanged(int width, int height);

    bool IsShowing() const { return m_isShowing; }
    engine::Ref<Pavo::SScreen> CurrentMessage() const { return m_currMessage.ref(); }
    engine::Ref<engine::SceneObject> Model() const { return towerPreviewModel; }
    engine::Ref<engine::SceneObject> RangeRing() const { return towerPreviewRangeFx; }

private:
    void ClearPreviewObjects();
    void StartInfo();
    void AddRing(TowerPoint& point, float range);
    engine::Owned<Pavo::SScreen> BuildMessage(MessageType type) const;
    void FreeMessage();

    engine::Owned<Pavo::SScreen> m_currMessage;
    std::deque<MessageType> m_msgQueue;
    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::SceneObject> towerPreviewModel;
    engine::Ref<engine::SceneObject> towerPreviewRangeFx;
    bool m_isShowing = false;
    int m_towerInfoId = 0;
    float m_sellValue = 0;
};

}  // namespace Kz9Tower
