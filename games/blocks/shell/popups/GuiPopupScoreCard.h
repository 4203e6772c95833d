#pragma once

#include "games/blocks/shell/popups/Popup.h"

namespace BlockBoard {
class GameBase;
}

namespace Plinkett {

/// The results of a lost game, with a star for each beaten record. It leads home, or to a new game.
class GuiPopupScoreCard final : public Popup {
public:
    explicit GuiPopupScoreCard(const BlockBoard::GameBase& game);

private:
    void OnCreate() override;
    void OnClosed() override;

    engine::Ref<const BlockBoard::GameBase> m_game;
};

}  // namespace Plinkett
