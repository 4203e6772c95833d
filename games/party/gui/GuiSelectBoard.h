#pragma once

#include <memory>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/core/GameData.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/HitArea.h"
#include "games/party/utils/RingScrollUI.h"

namespace QEL::Gui {

class GuiSelectCharacter;

/// One board of the carousel, by its picture.
class ItemBoardContainter final : public Pavo::SScreen {
public:
    explicit ItemBoardContainter(int id) : SScreen("mcGuiContentBoard"), idItem(id) {}
    int idItem;

private:
    void OnCreate() override { SetControlFrame("mcGuiBoard", idItem); }
};

/// The boards on a ring, the lowest `order` in front.
class BoardsSwipeContainter final : public Pavo::SScreen {
public:
    BoardsSwipeContainter() : SScreen("mcGuiContentBase") {}

    /// The board ids in the ring's order.
    static std::vector<DataBoard> SortedBoards(std::vector<DataBoard> boards);

    void Scroll(bool left);
    /// The board in front, or 0 during a turn.
    int FrontBoard() const;
    void Update(float dt) override;
    void Free() override;

    bool displaceScroll = false;
    std::function<void(int)> onSelected;  ///< A turn has ended with this board in front.

private:
    void OnCreate() override;

    std::vector<engine::Owned<ItemBoardContainter>> listBoards;
    std::unique_ptr<Utils::RingScrollUI> m_swipe;
};

/// In a party, after the characters: the board, chosen by a tap on the one in front. Back returns to the characters.
class GuiSelectBoard final : public Pavo::MenuScreen {
public:
    explicit GuiSelectBoard(GuiSelectCharacter& owner);

    void OnSelectBoard(int id);
    int selected() const { return m_idBoardSelected; }
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    /// Presses count at rest, and not while the boards scroll.
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnCreate() override;
    /// A swipe on either hit area turns the ring; a tap on the board's chooses the board in front.
    void OnStroke(const Stroke& stroke, bool onBoard);

    engine::Ref<GuiSelectCharacter> m_screenSelectChar;
    engine::Owned<BoardsSwipeContainter> m_boardContainer;
    int m_idBoardSelected = 1;
    GrowIn m_tweenButtons;
    SwipeTest m_swipeTest;
};

}  // namespace QEL::Gui
