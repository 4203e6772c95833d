/*
 * Drives a level's lesson as a queue of step ids with at most one live step. Update runs that
 * step; once it has finished, the step is destroyed, ids marked done are dropped, and the next id
 * goes to NextTutorial, the hook in which a level's tutorial builds its step. An empty queue ends
 * in OnTutorialFinished instead. setAsDone and ReplaceSequence change the queue between updates.
 */
#include "games/towerdefence/tutorials/Tutorial.h"

#include <algorithm>

#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

Tutorial::Tutorial(bool showTutorials, engine::Ref<Pavo::DisplayObject> canvas)
    : tutorialIndex(showTutorials ? TUT_STARTING : TUT_FINISHED), m_canvas(std::move(canvas)) {}

Tutorial::~Tutorial() = default;

void Tutorial::Free() {
    m_activeTutorial.reset();
    m_canvas = nullptr;
}

bool Tutorial::DialogActive() const {
    const engine::Ref<GuiMessage> message = m_activeTutorial ? m_activeTutorial->getTooltip() : nullptr;
    return message && message->InputEnabled();
}

void Tutorial::Update(float dt) {
    if (!m_activeTutorial) return;
    if (!m_activeTutorial->IsFinished()) {
        m_activeTutorial->Update(dt);
        return;
    }
    // The reference is fetched first because it comes from the step, which the next line destroys;
    // the step only refers to the vector, so the vector lives on.
    std::vector<SequenceData>& next = m_activeTutorial->NextTutorialSteps();
    m_activeTutorial.reset();
    std::erase_if(sequence, [](const SequenceData& entry) { return entry.bDone; });
    if (next.empty()) {
        OnTutorialFinished(tutorialIndex);
        return;
    }
    const int id = next.front().sequenceID;
    // The id leaves the queue before its step starts: with 5 marked done and 6 and 7 waiting, 5 is
    // dropped above, 6 starts, and its step is handed a queue of just 7.
    next.erase(next.begin());
    NextTutorial(id, next);
}

void Tutorial::setAsDone(int sequenceID) {
    const auto found =
        std::ranges::find_if(sequence, [&](const SequenceData& e) { return e.sequenceID == sequenceID; });
    if (found != sequence.end()) found->bDone = true;
    // Update took the running step's id off the queue, so the search above does not cover it.
    if (m_activeTutorial && m_activeTutorial->sequenceID() == sequenceID) m_activeTutorial->forceFinish();
}

void Tutorial::CompleteActiveStep() {
    if (m_activeTutorial) m_activeTutorial->forceFinish();
}

void Tutorial::MarkDone(std::initializer_list<int> ids) {
    for (const int id : ids) setAsDone(id);
}

bool Tutorial::IsQueued(int id) const {
    return std::ranges::any_of(sequence, [&](const SequenceData& entry) { return entry.sequenceID == id; });
}

void Tutorial::ReplaceSequence(int first, std::initializer_list<int> ids) {
    // The running step's queue is `sequence` itself, so it sees the new ids.
    sequence.clear();
    for (const int id : ids) sequence.emplace_back(id);
    // With no step Update returns at once and would never read the queue, so the first id has to
    // start here.
    if (!m_activeTutorial) return NextTutorial(first, sequence);
    sequence.insert(sequence.begin(), SequenceData(first));
    m_activeTutorial->forceFinish();
}

engine::Ref<TowerPoint> Tutorial::TowerPointNamed(std::string_view name) {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    if (!world) return nullptr;
    for (const engine::Ref<TowerPoint>& point : world->towerPoints())
        if (point && point->object().name() == name) return point;
    return nullptr;
}

engine::Ref<Hotspot> Tutorial::HotspotNamed(std::string_view name) {
    if (!GameKZ9::instance()) return nullptr;
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(std::string(name));
    return object ? object->GetComponent<Hotspot>() : nullptr;
}

WaveManager* Tutorial::LevelWaves() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    return world ? world->waveManager() : nullptr;
}

}  // namespace Kz9Tower
