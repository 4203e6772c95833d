/*
 * Turns the authored squares of a board scene into plans for the layout, and turns or exchanges
 * whole sections of squares during play. Components name their neighbours by scene object, while
 * the game walks the layout's records, so a section finds each record through the square's id. A
 * turn runs in a fixed order: `PrepareRotation` cuts the section's outer links and works out the
 * end poses, `Rotate` moves it frame by frame, and `EndRotation` joins it to its new neighbours
 * and saves the state. On a reload the first and last steps run with `skip`, which sets the pose
 * and leaves the links alone.
 */
#include "games/party/board/BoardSquareParams.h"

#include <algorithm>

#include "games/party/board/BoardBezierPath.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Global.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

constexpr float kQuarterTurn = 90;
constexpr std::string_view kModelName = "boxModel";

// A square without the model gives default angles, and `SetModelAngles` then does nothing for it.
engine::Vec3 ModelAngles(const BoardSquareParams& square) {
    const engine::Ref<engine::SceneObject> model = square.object().FindChild(kModelName);
    return model ? model->transform().localEulerAngles() : engine::Vec3();
}

void SetModelAngles(const BoardSquareParams& square, engine::Vec3 angles) {
    if (const engine::Ref<engine::SceneObject> model = square.object().FindChild(kModelName)) {
        model->transform().SetLocalEulerAngles(angles);
    }
}

}  // namespace

void BoardSquareParams::Describe(engine::Type<BoardSquareParams>& type) {
    type.Field("m_squareId", &BoardSquareParams::m_squareId)
        .Field("m_lastSquare", &BoardSquareParams::m_lastSquare)
        .Field("m_skipBigGem", &BoardSquareParams::m_skipBigGem)
        .Field("m_squareType", &BoardSquareParams::m_squareType)
        .Field("m_nextSquares", &BoardSquareParams::m_nextSquares)
        .Field("m_surpriseParams", &BoardSquareParams::m_surpriseParams)
        .Field("m_gemValue", &BoardSquareParams::m_gemValue)
        .Field("curve", &BoardSquareParams::curve)
        .Field("roots", &BoardSquareParams::roots)
        .Field("m_waypointNames", &BoardSquareParams::m_waypointNames)
        .Method("CreateWaypoints", &BoardSquareParams::CreateWaypoints)
        .Method("DestroyWaypoint", &BoardSquareParams::DestroyWaypoint);
}

// Roots are found by name from the present length of `m_nextSquares`: two entries look up "Root0"
// and "Root1". Call it before shortening that list, or the later roots are not found.
void BoardSquareParams::DestroyWaypoint() {
    for (std::size_t i = 0; i < m_nextSquares.size(); ++i) {
        if (const engine::Ref<engine::SceneObject> root = object().FindChild("Root" + std::to_string(i))) {
            engine::DestroyNow(*root);
        }
    }
    roots.clear();
}

void BoardSquareParams::CreateWaypoints() {
    constexpr float kRouteHeight = 0.3f;
    // Old roots go first, so that a repeated call does not leave two children with the same name.
    DestroyWaypoint();
    const engine::Vec3 from = transform().position();
    for (std::size_t i = 0; i < m_nextSquares.size(); ++i) {
        // An absent square gets no route, and `Plan` leaves it out of the next squares too, which
        // keeps the two lists in step. The number in the root's name still follows the full list.
        if (!m_nextSquares[i]) continue;
        engine::SceneObject& root = engine::SceneObject::Create("Root" + std::to_string(i));
        root.transform().SetParent(transform());
        root.transform().SetPosition(from);
        root.transform().SetRotation(engine::Quat::Identity);
        BoardBezierRoute& route = root.AddComponent<BoardBezierRoute>();
        const engine::Vec3 d = m_nextSquares[i]->transform().position() - from;
        // Four evenly spaced points make a straight path to begin with: from x 0 to x 6 they lie
        // at 0, 2, 4 and 6. Their height is replaced by `kRouteHeight` below.
        const std::array<engine::Vec3, 4> points{from, from + d / 3, from + d * (2.f / 3), from + d};
        for (std::size_t w = 0; w < points.size(); ++w) {
            engine::SceneObject& waypoint = engine::SceneObject::Create(m_waypointNames[w]);
            waypoint.transform().SetParent(root.transform());
            waypoint.transform().SetPosition({points[w].x, kRouteHeight, points[w].z});
            waypoint.transform().SetRotation(engine::Quat::Identity);
            route.waypoints[w] = waypoint.transform();
        }
        roots.push_back(route);
    }
}

// Copies world positions as they are at the time of the call; the plan's points do not follow
// later movement. Links become ids here, and a next object without square parameters is dropped.
SquarePlan BoardSquareParams::Plan() const {
    SquarePlan plan{.type = m_squareType,
                    .gemValue = m_gemValue,
                    .lastSquare = m_lastSquare,
                    .skipBigGem = m_skipBigGem,
                    .surpriseId = m_surpriseParams ? m_surpriseParams->m_squareId : -1,
                    .position = transform().position(),
                    .transform = transform()};
    for (const engine::Ref<engine::SceneObject>& next : m_nextSquares) {
        const engine::Ref<BoardSquareParams> params = next ? next->GetComponent<BoardSquareParams>() : nullptr;
        if (params) plan.nextSquares.push_back(params->m_squareId);
    }
    // With `curve` off the routes stay empty, and that is how `IsCurve` tells a straight link.
    if (!curve) return plan;
    for (const engine::Ref<BoardBezierRoute>& route : roots) {
        std::array<engine::Vec3, 4> points{};
        for (std::size_t w = 0; route && w < points.size(); ++w) {
            if (route->waypoints[w]) points[w] = route->waypoints[w]->position();
        }
        // Added even when the route or a waypoint is absent, with default points in its place, so
        // that later routes keep their index.
        plan.routes.push_back(points);
    }
    return plan;
}

void BoardSquareLineRendererController::Describe(engine::Type<BoardSquareLineRendererController>& type) {
    type.Field("m_square", &BoardSquareLineRendererController::m_square);
}

void SurpriseSquareParams::Describe(engine::Type<SurpriseSquareParams>& type) {
    type.Field("m_squareId", &SurpriseSquareParams::m_squareId)
        .Field("surpriseCamera", &SurpriseSquareParams::surpriseCamera)
        .Field("teleportSquare", &SurpriseSquareParams::teleportSquare)
        .Field("signTeleportSpecialTile", &SurpriseSquareParams::signTeleportSpecialTile)
        .Field("changeDirSquares", &SurpriseSquareParams::changeDirSquares)
        .Field("changeDirGates", &SurpriseSquareParams::changeDirGates)
        .Field("exchangeSectionsA", &SurpriseSquareParams::exchangeSectionsA)
        .Field("exchangeSectionsB", &SurpriseSquareParams::exchangeSectionsB)
        .Field("rotatingSections", &SurpriseSquareParams::rotatingSections)
        .Field("rotatingArrows", &SurpriseSquareParams::rotatingArrows)
        .Field("changingSections", &SurpriseSquareParams::changingSections);
}

void PartyBoardSection::Describe(engine::Type<PartyBoardSection>& type) {
    type.Base<BoardProp>()
        .Field("connections", &PartyBoardSection::connections)
        .Field("squares", &PartyBoardSection::squares)
        .Field("rotateLeft", &PartyBoardSection::rotateLeft)
        .Field("index", &PartyBoardSection::index)
        .Field("reverse", &PartyBoardSection::reverse);
}

// Works on whoever stands on the squares at the time of the call. A turn calls it with true before
// moving and with false after relinking, so that pieces ride along in between.
void PartyBoardSection::MakePlayersFollow(bool follow) {
    for (const engine::Ref<BoardSquareParams>& square : squares) {
        BoardSquareInfo* record = Record(square);
        for (int i = 0; record && i < record->PlayersInsideCount(); ++i) {
            if (const engine::Ref<PlayerAvatar> avatar = PlayerAvatar::Of(record->GetPlayerInside(i)))
                avatar->MoveWithSquare(follow);
        }
    }
}

BoardSquareInfo* PartyBoardSection::Record(const engine::Ref<BoardSquareParams>& square) const {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    return layout && square ? layout->GetSquare(square->m_squareId) : nullptr;
}

// Steps around a ring of connections. Adding `count` before the last modulo is needed because C++
// gives a negative remainder: from 0 of 4 to the right, -1 becomes 3. From 3 to the left it wraps
// to 0.
int PartyBoardSection::NextIndex(int current, int count, bool rotateLeft) {
    if (count < 1) return current;
    return ((current + (rotateLeft ? 1 : -1)) % count + count) % count;
}

void PartyBoardSection::Init() {
    // The turned pose of this board's sections is restored after a reload; their links live on in the layout.
    if (Global::Shared().boardSelected == Global::BOARD_VALORIAN && m_active) {
        PrepareRotation(true);
        EndRotation(true);
    }
}

// Returns with nothing changed when the section is empty or either end has no record; `m_inAction`
// then stays false and `Rotate` does nothing.
void PartyBoardSection::PrepareRotation(bool skip) {
    if (squares.empty()) return;
    BoardSquareInfo* first = Record(squares.front());
    BoardSquareInfo* last = Record(squares.back());
    if (!first || !last) return;
    const int count = static_cast<int>(connections.size());
    // Finds the connection that the first square is linked to now, in either direction, and takes
    // its neighbour in the ring as the new one. Without a match, `index` keeps its value.
    for (int c = 0; c < count; ++c) {
        const BoardSquareInfo* connection = Record(connections[static_cast<std::size_t>(c)]);
        const BoardSquareInfo* previous = first->PreviousSquare(0);
        const BoardSquareInfo* next = first->NextSquare(0);
        if (connection &&
            ((previous && previous->Id() == connection->Id()) || (next && next->Id() == connection->Id()))) {
            index = NextIndex(c, count, rotateLeft);
            break;
        }
    }
    startRot = transform().eulerAngles();
    squareStartRot = ModelAngles(*squares.front());
    const float delta = rotateLeft ? kQuarterTurn : -kQuarterTurn;
    targetRot = startRot + engine::Vec3(0, delta, 0);
    // The models take the opposite turn on their own z angle: a left turn adds 90 to the section's
    // y and takes 90 from the model's z. The first square's angles stand for the whole section.
    squareTargetRot = squareStartRot - engine::Vec3(0, 0, delta);
    if (skip) {
        transform().SetEulerAngles(targetRot);
        for (const engine::Ref<BoardSquareParams>& square : squares) {
            if (square) SetModelAngles(*square, squareTargetRot);
        }
        return;
    }
    MakePlayersFollow(true);
    // Squares run from last to first in the normal direction and from first to last in reverse, so
    // the entry changes ends with `reverse`.
    BoardSquareInfo* entry = reverse ? first : last;
    BoardSquareInfo* exit = reverse ? last : first;
    // Each outer neighbour is looked up before the section's own list is cleared, since the lookup
    // reads that list. Links inside the section stay; outside ones are cut on both sides until
    // `EndRotation` joins them again.
    if (BoardSquareInfo* before = entry->PreviousSquare(0)) before->ClearNextSquares();
    entry->ClearPreviousSquares();
    if (BoardSquareInfo* after = exit->NextSquare(0)) after->ClearPreviousSquares();
    exit->ClearNextSquares();
    m_inAction = true;
    lerpT = 0;
}

void PartyBoardSection::Rotate(float dt) {
    if (!m_inAction) return;
    lerpT += dt / 1000;
    // Clamped so that a long frame does not turn the section past its target. After 250 ms, `t` is
    // 0.25 and a left turn has reached 22.5 degrees.
    const float t = std::clamp(lerpT, 0.f, 1.f);
    transform().SetEulerAngles(startRot + (targetRot - startRot) * t);
    for (const engine::Ref<BoardSquareParams>& square : squares) {
        if (square) SetModelAngles(*square, squareStartRot + (squareTargetRot - squareStartRot) * t);
    }
    if (lerpT >= 1) {
        // Runs once per turn, as clearing `m_inAction` stops further calls from getting here.
        EndRotation(false);
        m_inAction = false;
    }
}

void PartyBoardSection::EndRotation(bool skip) {
    BoardSquareInfo* attached = connections.empty() ? nullptr : Record(connections.at(static_cast<std::size_t>(index)));
    const bool wasReverse = reverse;
    // A connection that still has a way in is where the walk arrives, so it must lead into the
    // section; one without is where the section must lead out. This has to be read before the new
    // links are added below.
    reverse = attached && attached->PreviousSquaresCount() > 0;
    if (!skip && attached && !squares.empty()) {
        // Turns the links inside the section while its outer ones are still cut, so that no old
        // neighbour is carried along. False is passed because `reverse` already has its new value.
        if (reverse != wasReverse) Reorder(false);
        const int count = static_cast<int>(connections.size());
        // The last square meets the connection before `index` in the ring; for index 0 of 4 that
        // is 3.
        BoardSquareInfo* before = Record(connections.at(static_cast<std::size_t>((index + count - 1) % count)));
        BoardSquareInfo* first = Record(squares.front());
        BoardSquareInfo* last = Record(squares.back());
        if (before && first && last) {
            // Forward, the walk goes from `before` to last, through the section to first, then to
            // `attached`. In reverse it goes from `attached` to first and from last to `before`.
            // Each link is written on both squares, because walks go both ways.
            if (!reverse) {
                last->AddPreviousSquare(before->Id());
                before->AddNextSquare(last->Id());
                first->AddNextSquare(attached->Id());
                attached->AddPreviousSquare(first->Id());
            } else {
                first->AddPreviousSquare(attached->Id());
                attached->AddNextSquare(first->Id());
                last->AddNextSquare(before->Id());
                before->AddPreviousSquare(last->Id());
            }
        }
        MakePlayersFollow(false);
        ChangeStatus();
    }
    // Flipped in both modes, so the next turn undoes this one and the section swings between two
    // poses.
    rotateLeft = !rotateLeft;
}

void PartyBoardSection::Exchange(PartyBoardSection& other, bool skip) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    if (!layout) return;
    // Squares pair up by their place in the lists, and the longer section's extra squares stay as
    // they are: with 5 and 3, three pairs change.
    const std::size_t count = std::min(squares.size(), other.squares.size());
    for (std::size_t j = 0; j < count; ++j) {
        BoardSquareInfo* a = Record(squares[j]);
        BoardSquareInfo* b = other.Record(other.squares[j]);
        if (!a || !b) continue;
        if (!skip) {
            // Both squares flash as their contents change places.
            a->PlayVfx("FxWholeSection");
            b->PlayVfx("FxWholeSection");
        }
        layout->ExchangeSquares(*a, *b);
    }
}

// Turns the squares of this section alone; links held by squares outside it are left to the
// caller. `changeReverse` is for callers that have not updated `reverse` themselves.
void PartyBoardSection::Reorder(bool changeReverse) {
    for (const engine::Ref<BoardSquareParams>& square : squares) {
        if (BoardSquareInfo* record = Record(square)) record->ChangeOrientation();
    }
    if (changeReverse) reverse = !reverse;
}

}  // namespace QEL::PartyBoard
