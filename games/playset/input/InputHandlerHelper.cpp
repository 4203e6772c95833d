/*
 * Finds the hover target under the object a finger holds, then turns the change since the previous
 * pass into enter, stay and exit calls. The choice reads only the touch record and the scene; the
 * calls compare it with the target remembered in that record and then overwrite it. The edge test
 * stands apart and looks only at the finger's screen position.
 */
#include "games/playset/input/InputHandlerHelper.h"

#include "games/playset/input/FerritTouchData.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/rules/HoverChoice.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace Playset {

void InputHandlerHelper::CheckForHoverTargets(FerritTouchData& data) {
    RunHoverMethods(GetClosestPriorityHoverTarget(data), data);
}

engine::Ref<IHoverTarget> InputHandlerHelper::GetClosestPriorityHoverTarget(const FerritTouchData& data) const {
    const engine::Ref<FerritObject> held = data.m_currentlySelectedFerritObject;
    // A null result still goes through RunHoverMethods, so a target hovered before gets its exit.
    // If the finger has let go by then, that exit carries a null object.
    if (!held || !held->MovableScript()) return nullptr;
    const std::vector<engine::Ref<IHoverTarget>> targets =
        SceneObjectQuerier::Instance()->GetHoverTargetsOverlappingPosition(held->BottomPoint());
    // One candidate goes in for each target, unsuitable ones included, because the chosen index is
    // used on `targets` as well. Leaving one out would shift the indices.
    std::vector<HoverCandidate> candidates;
    for (const engine::Ref<IHoverTarget>& target : targets) {
        engine::Transform& at = target->GetTransform();
        // Targets on the held object travel with it and can lie under its own bottom point. They
        // are marked here, and the short circuit below keeps them from being asked whether they
        // accept their own object.
        const bool ownPart = &at == &held->transform() || at.IsInside(held->transform());
        candidates.push_back({
            .partOfHeldObject = ownPart,
            .accepts = !ownPart && target->CanAcceptObject(*held),
            .priority = target->Priority(),
            .fingerDistance = engine::Distance(data.TouchPositionWorldSpace, at.position().xy()),
        });
    }
    const std::optional<std::size_t> chosen = ChooseHoverTarget(candidates);
    return chosen ? targets[*chosen] : nullptr;
}

void InputHandlerHelper::RunHoverMethods(engine::Ref<IHoverTarget> current, FerritTouchData& data) const {
    const engine::Ref<IHoverTarget> previous = data.CurrentHoverTarget;
    FerritObject* held = data.m_currentlySelectedFerritObject.Get();
    switch (NextHoverCall(static_cast<bool>(previous), static_cast<bool>(current), previous == current)) {
        case HoverCall::Enter:
            current->OnHoverEnter(held);
            engine::Log::Info("Hover Enter");
            break;
        case HoverCall::Stay:
            current->OnHoverStay(held);
            engine::Log::Info("Hover Stay");
            break;
        // The old target hears its exit before the new one hears its enter, both in the same pass.
        case HoverCall::ExitThenEnter:
            previous->OnHoverExit(held);
            engine::Log::Info("Hover Exit");
            current->OnHoverEnter(held);
            engine::Log::Info("Hover Enter 2");
            break;
        case HoverCall::Exit:
            previous->OnHoverExit(held);
            engine::Log::Info("Hover Exit");
            break;
        case HoverCall::None: break;
    }
    // Stored last because the calls above need the previous target. Storing null makes the next
    // target found count as a fresh enter.
    data.CurrentHoverTarget = current;
}

bool InputHandlerHelper::IsObjectInPanningArea(const FerritTouchData& data, float xEdgePercentage,
                                               float yEdgePercentage) const {
    return IsInPanningArea(data.m_touchData.position, engine::Screen::Size(), xEdgePercentage, yEdgePercentage);
}

}  // namespace Playset
