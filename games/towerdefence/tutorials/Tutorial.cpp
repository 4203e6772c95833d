#include "games/towerdefence/tutorials/Tutorial.h"

#include <algorithm>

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
    std::vector<SequenceData>& next = m_activeTutorial->NextTutorialSteps();
    m_activeTutorial.reset();
    std::erase_if(sequence, [](const SequenceData& entry) { return entry.bDone; });
    if (next.empty()) {
        OnTutorialFinished(tutorialIndex);
        return;
    }
    const int id = next.front().sequenceID;
    next.erase(next.begin());
    NextTutorial(id, next);
}

void Tutorial::setAsDone(int sequenceID) {
    const auto found =
        std::ranges::find_if(sequence, [&](const SequenceData& e) { return e.sequenceID == sequenceID; });
    if (found != sequence.end()) found->bDone = true;
    if (m_activeTutorial && m_activeTutorial->sequenceID() == sequenceID) m_activeTutorial->forceFinish();
}

void Tutorial::CompleteActiveStep() {
    if (m_activeTutorial) m_activeTutorial->forceFinish();
}

}  // namespace Kz9Tower
