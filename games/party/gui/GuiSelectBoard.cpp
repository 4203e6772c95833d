/*
 * Lets the players turn a ring of boards and choose the one in front. The container builds the
 * ring from the sorted game data and reports the front board after each turn; the screen writes
 * that id to the global state and shows its name. While a turn runs, displaceScroll holds back
 * strokes and buttons. A tap on the board or the back button closes the screen, and OnFinishScreen
 * then reads the last control to decide whether the character screen opens its next popup or takes
 * over again.
 */
#include "games/party/gui/GuiSelectBoard.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {

using namespace Pavo;

namespace {

/// What a tap on the board in front closes the screen as.
constexpr char kChosen[] = "mcGuiBtnSelectBoard";

}  // namespace

std::vector<DataBoard> BoardsSwipeContainter::SortedBoards(std::vector<DataBoard> boards) {
    // Boards of equal order keep the game data's order.
    std::ranges::stable_sort(boards, {}, &DataBoard::order);
    return boards;
}

void BoardsSwipeContainter::OnCreate() {
    SScreen::OnCreate();
    std::vector<engine::Ref<DisplayObject>> items;
    for (const DataBoard& board : SortedBoards(Settings::gameData().GetAvailableBoardsData())) {
        // Items enter listBoards and the ring in the same order, so an index from the ring is also
        // an index into listBoards. FrontBoard depends on this.
        engine::Owned<ItemBoardContainter>& item = listBoards.emplace_back(MakeScreen<ItemBoardContainter>(board.id));
        if (ExistsControl("mcGuiContent")) {
            const engine::Ref<GuiControl> holder = GetControl("mcGuiContent");
            item->SetParent(holder->clip() ? holder->clip()->gameObject() : holder->gameObject());
        }
        items.push_back(item->canvas());
    }
    // Without boards m_swipe stays null, which is why the other methods test it before use.
    if (items.empty()) return;
    m_swipe =
        std::make_unique<Utils::RingScrollUI>(items, Utils::DtParamsRing{.cX = items.front()->x(),
                                                                         .cY = items.front()->y(),
                                                                         .axisX = 860,
                                                                         .axisY = 1,
                                                                         .power = 1,
                                                                         .maxItems = static_cast<int>(items.size()),
                                                                         .centerIdx = 0,
                                                                         .scrollTime = 400,
                                                                         .maxScale = 1,
                                                                         .minScale = 0.05f,
                                                                         .hideFar = true,
                                                                         .floating = false});
    // The flag falls before the report, so presses count again by the time onSelected runs.
    m_swipe->OnCompleted = [this](Utils::RingScrollUI&) {
        displaceScroll = false;
        if (const int board = FrontBoard(); board > 0 && onSelected) onSelected(board);
    };
    m_swipe->OnInit();
}

// Turns the ring's index into a board id. A missing ring or a negative index gives 0, which
// callers take as no board.
int BoardsSwipeContainter::FrontBoard() const {
    const int front = m_swipe ? m_swipe->OnSelectedItem() : -1;
    return front >= 0 ? listBoards.at(static_cast<std::size_t>(front))->idItem : 0;
}

void BoardsSwipeContainter::Scroll(bool left) {
    if (!m_swipe) return;
    // Set before the turn starts and cleared in OnCompleted, so it covers the whole turn.
    displaceScroll = true;
    left ? m_swipe->OnStartScrollLeft() : m_swipe->OnStartScrollRight();
}

void BoardsSwipeContainter::Update(float dt) {
    SScreen::Update(dt);
    if (m_swipe) m_swipe->Update(dt);
}

// The ring goes before the items, because it was built over their canvases.
void BoardsSwipeContainter::Free() {
    if (m_swipe) m_swipe->Free();
    m_swipe = nullptr;
    onSelected = {};
    for (engine::Owned<ItemBoardContainter>& item : listBoards) item->Free();
    listBoards.clear();
    SScreen::Free();
}

GuiSelectBoard::GuiSelectBoard(GuiSelectCharacter& owner)
    : MenuScreen("mcGuiScreenSelectBoard"), m_screenSelectChar(owner) {}

void GuiSelectBoard::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui", AssetType::INIT);
    m_boardContainer = MakeScreen<BoardsSwipeContainter>();
    if (ExistsControl("mcGuiContentSetup")) m_boardContainer->SetParent(GetControl("mcGuiContentSetup")->gameObject());
    m_boardContainer->onSelected = [this](int board) { OnSelectBoard(board); };
    // The ring reports a board when a turn completes, so the one in front at the start is selected
    // by hand. Without this the global state would keep the board of an earlier visit until the
    // first turn.
    if (const int front = m_boardContainer->FrontBoard(); front > 0) OnSelectBoard(front);
    // A press counts only while the ring stands still.
    const auto stands = [this] { return !m_boardContainer->displaceScroll; };
    m_swipeTest.Listen(
        *this, "mcGuiCollisionScroll", [this](const Stroke& stroke) { OnStroke(stroke, false); }, stands);
    m_swipeTest.Listen(*this, "mcGuiCollisionBoard", [this](const Stroke& stroke) { OnStroke(stroke, true); }, stands);
    m_tweenButtons.Start(*this, {"mcGuiBtnBack"}, {.delay = 300});
}

void GuiSelectBoard::OnSelectBoard(int id) {
    // The id is kept twice: for selected() and in the global state, which OnFinishScreen reads.
    m_idBoardSelected = Global::Shared().boardSelected = id;
    for (const char* text : {"mcGuiTextSubTitle1", "mcGuiTextSubTitle_s"})
        SetControlText(text, "STR_REP_BOARD_NAME_" + std::to_string(id));
}

void GuiSelectBoard::OnStroke(const Stroke& stroke, bool onBoard) {
    if (stroke.IsSwipe()) {
        SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_MODE);
        // A swipe to the right passes true, the same direction as the left arrow button.
        m_boardContainer->Scroll(stroke.kind == Stroke::SwipeRight);
        return;
    }
    // The board in front, tapped, is chosen as a button would choose it.
    if (onBoard && CloseByTap(kChosen)) m_tweenButtons.Free();
}

bool GuiSelectBoard::TakesPress(const std::string&) const { return IsAtRest() && !m_boardContainer->displaceScroll; }

void GuiSelectBoard::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack") {
        m_tweenButtons.Free();
        OnResumeScreen();
    } else if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") {
        m_boardContainer->Scroll(name == "mcGuiBtnScrollLeft");
    }
}

void GuiSelectBoard::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // The owner is held in a local, so the calls after DropPopup do not go through a member of the
    // popup being dropped.
    const engine::Ref<GuiSelectCharacter> characters = m_screenSelectChar;
    if (!characters) return;
    if (m_lastControlClicked == "mcGuiBtnBack") {
        characters->OnReturnSelectPlayer();
    } else if (m_lastControlClicked == kChosen) {
        const std::vector<DataBoard>& boards = Settings::gameData().boards();
        // Board ids start at 1: board 3 reads boards[2]. An id of 0 becomes -1, wraps to a huge
        // index and fails the range check, so no event is sent.
        const auto index = static_cast<std::size_t>(Global::Shared().boardSelected - 1);
        if (index < boards.size()) Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_LEVEL, boards[index].analyticsId);
        // The board popup is dropped first, then the character screen opens the next one in its
        // place.
        characters->DropPopup();
        characters->OnCallNextPopup(GuiSelectCharacter::POPUP_PLAYER_VIEW);
    }
}

void GuiSelectBoard::Update(float dt) {
    SScreen::Update(dt);
    if (m_boardContainer) m_boardContainer->Update(dt);
    m_tweenButtons.Update(dt);
}

void GuiSelectBoard::Free() {
    m_tweenButtons.Free();
    if (m_boardContainer) m_boardContainer->Free();
    m_boardContainer = nullptr;
    SScreen::Free();
}

}  // namespace QEL::Gui
