/*
 * Numbers the squares and props of the loaded scene, then hands the squares' plans to a new or
 * kept layout. The ids link scene and layout, so they are given before anything is passed on.
 * Afterwards each prop takes its stored status back from the layout.
 */
#include "games/party/board/BoardLoader.h"

#include <algorithm>

#include "games/party/board/BoardSquareParams.h"
#include "games/party/board/PartyBoardLayout.h"
#include "platform/scene/Scenes.h"

namespace QEL::PartyBoard {

int InitBoardLayout(bool resetBoard) {
    const std::vector<engine::Ref<BoardSquareParams>> squares = engine::FindComponents<BoardSquareParams>();
    const std::vector<engine::Ref<BoardProp>> props = engine::FindComponents<BoardProp>();
    int startId = -1;
    int lastId = -1;
    for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
        BoardSquareParams& square = *squares[static_cast<std::size_t>(i)];
        square.m_squareId = i;
        // Both ids stay -1 if no square is marked; if several are, the last in the list counts.
        if (square.m_squareType == SquareType::START) {
            startId = i;
        } else if (square.m_surpriseParams) {
            square.m_surpriseParams->m_squareId = i;
        }
        if (square.m_lastSquare) lastId = i;
    }

    PartyBoardLayout* layout = PartyBoardLayout::instance();
    // Remembered now, because the layout is filled below and could no longer tell a first load
    // from a later one.
    const bool firstLoad = resetBoard || !layout || layout->Count() == 0;
    if (firstLoad) layout = &PartyBoardLayout::Create();

    std::vector<SquarePlan> plans;
    // A loop of its own, so that all squares have their ids before the first plan is made.
    for (const engine::Ref<BoardSquareParams>& square : squares) plans.push_back(square->Plan());
    layout->LoadLayout(plans, static_cast<int>(props.size()));
    for (int id = 0; id < static_cast<int>(props.size()); ++id) {
        BoardProp& prop = *props[static_cast<std::size_t>(id)];
        // SetInfo has to come first: the Init of gates and arrows reads the status to choose its
        // pose.
        prop.SetInfo(id, layout->PropStatus(id));
        prop.Init();
    }

    // The way on from the last square leads back to its start; once is enough.
    if (firstLoad) {
        BoardSquareInfo* last = layout->GetSquare(lastId);
        BoardSquareInfo* after = last ? last->NextSquare(0) : nullptr;
        if (after && std::ranges::find(after->previousIds(), lastId) == after->previousIds().end()) {
            after->AddPreviousSquare(lastId);
        }
    }
    return startId;
}

}  // namespace QEL::PartyBoard
