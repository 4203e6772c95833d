/*
 * Keeps one list of references for each kind of registered object and answers point queries by
 * walking those lists. A reference can turn out empty when its object was destroyed without being
 * unregistered, so the queries test each one before using it; only the attachment point query also
 * removes the empty ones. Character queries go through the object holders, not through the list
 * that RegisterCharacter fills, so a character has to be registered as a holder to be found by
 * position.
 */
#include "games/playset/objects/SceneObjectQuerier.h"

#include <algorithm>

#include "games/playset/characters/Character.h"
#include "games/playset/dressing/DressingRoom.h"
#include "games/playset/movement/RepulsorArea.h"
#include "games/playset/movement/StandableArea.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Log.h"

namespace Playset {
namespace {

// Takes out the first entry equal to the wanted reference and closes the gap, so the others keep
// their order. An object registered twice needs two calls; false means that it was not listed.
template <class T, class U>
bool RemoveOne(std::vector<engine::Ref<T>>& list, U& entry) {
    const engine::Ref<T> wanted(entry);
    auto it = std::find(list.begin(), list.end(), wanted);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Copies the matching entries in list order. Empty references are passed over but stay in the
// list, which lets the queries built on this be const.
template <class T, class Test>
std::vector<engine::Ref<T>> Keep(const std::vector<engine::Ref<T>>& list, Test&& test) {
    std::vector<engine::Ref<T>> kept;
    for (const engine::Ref<T>& entry : list) {
        if (entry && test(*entry)) kept.push_back(entry);
    }
    return kept;
}

}  // namespace

void SceneObjectQuerier::Describe(engine::Type<SceneObjectQuerier>& /*type*/) {}

void SceneObjectQuerier::RegisterStandableArea(StandableArea& area) { m_standableAreas.emplace_back(area); }

// The place an area gets here is the index that GetRepulsorAreasOverlappingExtents pairs with a
// position.
void SceneObjectQuerier::RegisterRepulsorArea(RepulsorArea& area) { m_repulsorAreas.emplace_back(area); }

void SceneObjectQuerier::RegisterObjectHolder(FerritObject& holder) { m_objectHolders.emplace_back(holder); }

void SceneObjectQuerier::RegisterDropTarget(IDropTarget& target) { m_dropTargets.emplace_back(target); }

void SceneObjectQuerier::RegisterDisableOnDressingRoom(DisableOnDressingRoom& marked) {
    m_disableOnDressingRoom.emplace_back(marked);
}

bool SceneObjectQuerier::UnregisterDisableOnDressingRoom(DisableOnDressingRoom& marked) {
    const auto found = std::ranges::find(m_disableOnDressingRoom, &marked, &engine::Ref<DisableOnDressingRoom>::Get);
    if (found == m_disableOnDressingRoom.end()) return false;
    m_disableOnDressingRoom.erase(found);
    return true;
}

void SceneObjectQuerier::RegisterHoverTarget(IHoverTarget& target) { m_hoverTarget.emplace_back(target); }

bool SceneObjectQuerier::UnregisterObjectHolder(FerritObject& holder) { return RemoveOne(m_objectHolders, holder); }

void SceneObjectQuerier::RegisterCharacter(Character& character) { m_characters.emplace_back(character); }

bool SceneObjectQuerier::UnregisterCharacter(Character& character) { return RemoveOne(m_characters, character); }

bool SceneObjectQuerier::UnRegisterDropTarget(IDropTarget& target) { return RemoveOne(m_dropTargets, target); }

bool SceneObjectQuerier::UnRegisterHoverTarget(IHoverTarget& target) { return RemoveOne(m_hoverTarget, target); }

std::vector<engine::Ref<StandableArea>> SceneObjectQuerier::GetStandableAreas(engine::Vec2 pos) const {
    return Keep(m_standableAreas, [&](StandableArea& area) { return area.InBounds(pos); });
}

std::vector<engine::Ref<RepulsorArea>> SceneObjectQuerier::GetRepulsorAreasOverlappingPosition(engine::Vec2 pos) const {
    return Keep(m_repulsorAreas, [&](RepulsorArea& area) { return area.InBounds(pos); });
}

std::vector<engine::Ref<RepulsorArea>> SceneObjectQuerier::GetRepulsorAreasOverlappingExtents(
    const std::vector<engine::Vec2>& positions) const {
    std::vector<engine::Ref<RepulsorArea>> found;
    // A caller has to build the positions in the order of RepulsorAreas(). An area that is gone
    // still takes up its place: with three registered and one destroyed, three positions are
    // needed.
    if (positions.size() != m_repulsorAreas.size()) return found;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (m_repulsorAreas[i] && m_repulsorAreas[i]->InBounds(positions[i])) found.push_back(m_repulsorAreas[i]);
    }
    return found;
}

std::vector<engine::Ref<IDropTarget>> SceneObjectQuerier::GetObjectAttachmentPoints(engine::Vec2 pos) {
    std::vector<engine::Ref<IDropTarget>> points;
    for (std::size_t i = 0; i < m_objectHolders.size();) {
        const engine::Ref<FerritObject> holder = m_objectHolders[i];
        if (!holder) {
            engine::Log::Warning(
                "Detected null Object Holder reference, cleaning... Please make sure to clean up after destruction!");
            // The index stays put after an erase because the next entry has moved into it: in a
            // list of A, empty, B, the erase at 1 brings B to 1.
            m_objectHolders.erase(m_objectHolders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        holder->GetAttachmentPointsOverlappingPosition(pos, points);
        ++i;
    }
    return points;
}

std::vector<engine::Ref<Character>> SceneObjectQuerier::GetCharactersOverlappingPosition(engine::Vec2 pos) const {
    std::vector<engine::Ref<Character>> found;
    for (const engine::Ref<FerritObject>& holder : m_objectHolders) {
        // The cast comes out empty for a holder that is not a Character, which keeps other props
        // out of the result.
        const engine::Ref<Character> character = holder.As<Character>();
        if (character && character->IsPositionOverlappingWithCollider(pos)) found.push_back(character);
    }
    return found;
}

int SceneObjectQuerier::GetCharactersOverlappingPositionNoAlloc(engine::Vec2 pos,
                                                                std::span<engine::Ref<Character>> results) const {
    std::size_t count = 0;
    for (const engine::Ref<FerritObject>& holder : m_objectHolders) {
        // Checked before each write, so the span is not indexed past its end: with room for 2 and
        // 3 matches, the first 2 are written and 2 is returned. An empty span gives 0, and slots
        // beyond the count keep their old content.
        if (count == results.size()) break;
        const engine::Ref<Character> character = holder.As<Character>();
        if (character && character->IsPositionOverlappingWithCollider(pos)) results[count++] = character;
    }
    return static_cast<int>(count);
}

std::vector<engine::Ref<IDropTarget>> SceneObjectQuerier::GetDropTargetsOverlappingPosition(engine::Vec2 pos) const {
    return Keep(m_dropTargets, [&](IDropTarget& target) { return target.IsPointOverlappingCollider(pos); });
}

std::vector<engine::Ref<IHoverTarget>> SceneObjectQuerier::GetHoverTargetsOverlappingPosition(engine::Vec2 pos) const {
    return Keep(m_hoverTarget, [&](IHoverTarget& target) { return target.IsPointOverlappingCollider(pos); });
}

}  // namespace Playset
