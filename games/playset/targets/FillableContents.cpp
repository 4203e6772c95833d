/*
 * Fills and empties containers by matching the name of a hovering object against lists of levels.
 * FillableContents is the centre: it keeps separate lists for enter, stay and exit, tells the
 * other object's hover callbacks, and plays the events of the level that changes. FillOnHover and
 * FillOnHeldEvents feed it from other directions, the first when the container itself is carried
 * over something, the second while it is held. Both pass their counterpart to the same hover
 * methods, and an exit has to follow each stay before the stay list can fill again.
 */
#include "games/playset/targets/FillableContents.h"

#include <algorithm>

#include "games/playset/movement/GenericHoverCallbacks.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace Playset {
namespace {

// Walks a copy of the list, so a callback that adds or removes entries during its call cannot
// upset the loop.
template <class Call>
void TellCallbacks(const FerritObject& carried, Call call) {
    for (const engine::Ref<IHoverCallBacks>& callback : std::vector(carried.HoverCallbacks)) {
        if (callback) call(*callback);
    }
}

}  // namespace

void FillRequirements::Describe(engine::Type<FillRequirements>& type) {
    // The casts give the member pointers the type of FillRequirements itself; a pointer to an
    // inherited member would otherwise carry the base's type.
    type.Field("Filled", static_cast<bool FillRequirements::*>(&FillRequirements::filled))
        .Field("Requirements",
               static_cast<std::vector<std::string> FillRequirements::*>(&FillRequirements::requirements))
        .Field("FillActions", &FillRequirements::FillActions)
        .Field("UnFillActions", &FillRequirements::UnFillActions);
}

// The flag changes before the wait, so IsFull and further calls see the new state while the
// actions still play. Filling a filled level does nothing and plays nothing.
engine::Routine FillRequirements::PerformFill() {
    if (filled) co_return;
    filled = true;
    co_await FillActions.Invoke();
}

engine::Routine FillRequirements::PerformUnFill() {
    if (!filled) co_return;
    filled = false;
    co_await UnFillActions.Invoke();
}

// Plays the events that fit the current state without changing it. PerformFill could not serve
// here, since it returns at once for a level that starts out filled.
engine::Routine FillRequirements::Initialize() const {
    const FerritEvent& shown = filled ? FillActions : UnFillActions;
    if (shown.m_events.IsEmpty()) co_return;
    co_await shown.Invoke();
}

// The prop name wins; the scene object's own name is used only when there is no prop data.
std::string NameForMatching(const FerritObject& object) {
    const engine::Ref<SimplePropData> data = object.PropData();
    return data ? data->m_propName : object.object().name();
}

void FillableContents::Describe(engine::Type<FillableContents>& type) {
    type.Field("m_canHaveMultipleFilledAtOnce", &FillableContents::m_canHaveMultipleFilledAtOnce)
        .Field("m_hoverPriority", &FillableContents::m_hoverPriority)
        .Field("m_enterActionRequirements", &FillableContents::m_enterActionRequirements)
        .Field("m_stayActionRequirements", &FillableContents::m_stayActionRequirements)
        .Field("m_exitActionRequirements", &FillableContents::m_exitActionRequirements)
        .Field("m_thisCollider", &FillableContents::m_thisCollider)
        .Field("m_owner", &FillableContents::m_owner)
        .Method("ForceEmptyAll", &FillableContents::ForceEmptyAll);
}

// Without a collider or an owner the component takes no part in hovering, but its levels are still
// collected, so IsFull and ForceEmptyAll keep working.
void FillableContents::OnCreate() {
    if (!m_thisCollider) m_thisCollider = GetComponent<engine::Collider2D>();
    if (!m_thisCollider) {
        engine::Log::Error("No Collider to use on {}", engine::Strings::Excerpt(object().name()));
        m_canFunctionInternal = false;
    }
    if (!m_owner) m_owner = GetComponent<FerritObject>();
    if (!m_owner) {
        engine::Log::Error("No FerritObject to use on {}", engine::Strings::Excerpt(object().name()));
        m_canFunctionInternal = false;
    }
    // The lists are fixed from here on, so pointers into them stay valid.
    for (auto* list : {&m_enterActionRequirements, &m_stayActionRequirements, &m_exitActionRequirements}) {
        for (FillRequirements& level : *list) m_masterFillRequirementList.push_back(&level);
    }
}

void FillableContents::OnStart() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (m_canFunctionInternal && querier) querier->RegisterHoverTarget(*this);
}

void FillableContents::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance())
        querier->UnRegisterHoverTarget(*this);
}

bool FillableContents::IsPointOverlappingCollider(engine::Vec2 pos) {
    return m_canFunctionInternal && ObjectHelper::IsInBounds(m_thisCollider.Get(), pos);
}

// One filled level in any of the three lists is enough; with no levels at all the answer is false.
bool FillableContents::IsFull() const {
    return std::ranges::any_of(m_masterFillRequirementList,
                               [](const FillRequirements* level) { return level->filled; });
}

// Can be called at any time: PerformUnFill returns at once for empty levels, so only filled ones
// play their actions.
void FillableContents::ForceEmptyAll() {
    for (FillRequirements* level : m_masterFillRequirementList) StartRoutine(level->PerformUnFill());
}

// A match and a level are separate results: callers tell the callbacks on a match, but fill only
// when a level comes with it. The pointer leads into the list itself, so Fill changes the real
// level and can tell it from its neighbours.
FillableContents::Match FillableContents::MatchIn(std::vector<FillRequirements>& list, const FerritObject& object) {
    const FillMatch match = MatchFillLevel(
        list.size(), [&](std::size_t i) -> const FillLevel& { return list[i]; }, NameForMatching(object));
    return {match.matched, match.level ? &list[*match.level] : nullptr};
}

// Unless several may be filled at once, the rest of this list is emptied. With A filled and B
// chosen, B fills and A empties, while levels in the other two lists stay as they are. Levels are
// compared by address, so two with equal contents still count as different.
void FillableContents::Fill(std::vector<FillRequirements>& list, FillRequirements& chosen) {
    StartRoutine(chosen.PerformFill());
    if (m_canHaveMultipleFilledAtOnce) return;
    for (FillRequirements& other : list) {
        if (&other != &chosen) StartRoutine(other.PerformUnFill());
    }
}

void FillableContents::OnHoverEnter(FerritObject* object) {
    if (!HoverCallBackUtility::HasHoverCallBack(object)) return;
    const Match match = MatchIn(m_enterActionRequirements, *object);
    if (!match.matched) return;
    TellCallbacks(*object, [&](IHoverCallBacks& callback) {
        if (m_owner) callback.OnHoverEnter(*m_owner);
    });
    if (match.level) Fill(m_enterActionRequirements, *match.level);
}

// Comes again while the object stays, so m_playedStayEvent limits the fill to one per hover. Until
// then the callbacks are told on each call, which lets a drink move its tilt on.
void FillableContents::OnHoverStay(FerritObject* object) {
    if (m_playedStayEvent || !HoverCallBackUtility::HasHoverCallBack(object)) return;
    const Match match = MatchIn(m_stayActionRequirements, *object);
    if (!match.matched) return;
    TellCallbacks(*object, [&](IHoverCallBacks& callback) {
        if (m_owner) callback.OnHoverStay(*m_owner);
    });
    if (!match.level) return;
    // A callback with a hover time (a drink's tilt) holds the fill back until its own stay event has played.
    bool anyTimed = false;
    for (const engine::Ref<IHoverCallBacks>& callback : std::vector(object->HoverCallbacks)) {
        if (float time = 0; !callback || !callback->HasHoverTime(time)) continue;
        anyTimed = true;
        // The second test keeps two timed callbacks that have both played from filling twice.
        if (callback->HasPlayedStayEvent() && !m_playedStayEvent) {
            Fill(m_stayActionRequirements, *match.level);
            m_playedStayEvent = true;
        }
    }
    // A timed callback that has not played yet leaves the flag unset, so the next call tries
    // again. A drink with a hover time of 0 does not count as timed, and the fill happens on the
    // first call.
    if (anyTimed) return;
    Fill(m_stayActionRequirements, *match.level);
    m_playedStayEvent = true;
}

void FillableContents::OnHoverExit(FerritObject* object) {
    if (!m_canFunctionInternal) return;
    // Reset before the null test, so the stay list is ready again even when the object has gone.
    // Unlike enter and stay, the callbacks below are told without a name match.
    m_playedStayEvent = false;
    if (!object) return;
    TellCallbacks(*object, [&](IHoverCallBacks& callback) {
        if (m_owner) callback.OnHoverExit(*m_owner);
    });
    if (const Match match = MatchIn(m_exitActionRequirements, *object); match.level)
        Fill(m_exitActionRequirements, *match.level);
}

void FillOnHover::Describe(engine::Type<FillOnHover>& type) {
    type.Field("m_priority", &FillOnHover::m_priority).Field("m_owner", &FillOnHover::m_owner);
}

void FillOnHover::OnCreate() {
    m_canFunction = true;
    m_collider = GetComponent<engine::Collider2D>();
    if (!m_collider) {
        engine::Log::Error("No Collider2D on {} in Component FillOnHover!", engine::Strings::Excerpt(object().name()));
        m_canFunction = false;
    }
    if (!m_owner) m_owner = GetComponent<FerritObject>();
    if (!m_owner) {
        engine::Log::Error("No FerritObject on {} in Component FillOnHover!",
                           engine::Strings::Excerpt(object().name()));
        m_canFunction = false;
    }
}

void FillOnHover::OnStart() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (m_canFunction && querier) querier->RegisterHoverTarget(*this);
}

void FillOnHover::OnDestroy() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (m_canFunction && querier) querier->UnRegisterHoverTarget(*this);
}

bool FillOnHover::IsPointOverlappingCollider(engine::Vec2 pos) {
    return m_canFunction && ObjectHelper::IsInBounds(m_collider.Get(), pos);
}

// Turns the roles round: the hovering object brings the FillableContents, and this component's
// owner is passed to it as the object to match. While one container is cached, others are ignored
// until it leaves.
void FillOnHover::OnHoverEnter(FerritObject* object) {
    if (!m_canFunction || !object || m_cachedFillable) return;
    m_cachedFillable = object->GetComponent<FillableContents>();
    if (m_cachedFillable) m_cachedFillable->OnHoverEnter(m_owner.Get());
}

void FillOnHover::OnHoverStay(FerritObject* object) {
    // The contents must name the hovering object as their owner; otherwise neither stay nor exit
    // is passed on.
    if (!m_canFunction || !object || !m_cachedFillable || m_cachedFillable->Owner().Get() != object) return;
    m_cachedFillable->OnHoverStay(m_owner.Get());
}

void FillOnHover::OnHoverExit(FerritObject* object) {
    if (!m_canFunction || !object || !m_cachedFillable || m_cachedFillable->Owner().Get() != object) return;
    // The cache is cleared before the call, so anything that call sets off already finds this
    // component free for the next container.
    const engine::Ref<FillableContents> fillable = std::exchange(m_cachedFillable, nullptr);
    fillable->OnHoverExit(m_owner.Get());
}

void FillOnHeldEvents::Describe(engine::Type<FillOnHeldEvents>& type) { type.Base<HeldEvents>(); }

// The contents are required: without them hold and detach return early, and the base's held events
// do not run either.
void FillOnHeldEvents::OnCreate() {
    HeldEvents::OnCreate();
    m_fillableContents = GetComponent<FillableContents>();
    m_canFunction = static_cast<bool>(m_fillableContents);
    if (!m_canFunction)
        engine::Log::Error("Nothing To Fill on {}! Add FillableContents component to fill on hold",
                           engine::Strings::Excerpt(object().name()));
}

void FillOnHeldEvents::OnHold(const HoldingInfo& info) {
    if (!m_canFunction) return;
    HeldEvents::OnHold(info);
    m_cachedInfo = info;
}

// Being held counts as a hover that lasts, with the holder as the object to match. No enter is
// sent, so only the stay and exit lists come into play.
void FillOnHeldEvents::OnUpdate() {
    if (!m_canFunction || !m_cachedInfo || !m_fillableContents) return;
    m_fillableContents->OnHoverStay(m_cachedInfo->m_owner.Get());
}

void FillOnHeldEvents::OnDetach(const HoldingInfo& info) {
    if (!m_canFunction) return;
    HeldEvents::OnDetach(info);
    // Uses the holder remembered from OnHold and forgets it in the same step, so a second detach
    // sends no further exit and OnUpdate stops feeding the contents.
    if (const std::optional<HoldingInfo> held = std::exchange(m_cachedInfo, std::nullopt); held && m_fillableContents)
        m_fillableContents->OnHoverExit(held->m_owner.Get());
}

}  // namespace Playset
