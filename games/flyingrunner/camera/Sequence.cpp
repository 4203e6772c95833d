/*
 * Runs timed scripts. A sequence adds up the time it is given, fires its actions as they fall due
 * and, on reaching its duration, marks itself complete and calls its completion callback. The
 * manager advances what it holds, then drops whatever has finished in that same update.
 */
#include "games/flyingrunner/camera/Sequence.h"

#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace Jetvane {

using namespace engine;

Sequence::Sequence(float duration, std::vector<SequenceAction> actions, std::function<void()> onComplete,
                   std::string id)
    : duration(duration), actions(std::move(actions)), onComplete(std::move(onComplete)), name(std::move(id)) {
    Debug::Log("new sequence: " + Strings::Of(duration));
}

void Sequence::Update(float dt) {
    if (timer >= duration) return;
    timer += dt;
    for (SequenceAction& step : actions) {
        // The flag is set before the call, so a step can't fire twice. Steps due in one update run
        // in list order, whatever their times.
        if (timer >= step.executeTime && !std::exchange(step.complete, true)) step.action();
    }
    complete = timer >= duration;
    if (!complete || !onComplete) return;
    Debug::Log("sequence >> " + engine::Strings::Excerpt(name) + " complete ");
    onComplete();
}

void SequenceManager::Add(Sequence sequence, bool overwrite) {
    // Erasing comes before the push, or the newcomer would match its own id and be dropped too.
    if (overwrite) std::erase_if(active, [&](const Sequence& running) { return running.id() == sequence.id(); });
    active.push_back(std::move(sequence));
}

void SequenceManager::Update(float dt) {
    for (Sequence& sequence : active) sequence.Update(dt);
    std::erase_if(active, [](const Sequence& sequence) { return sequence.IsComplete(); });
}

}  // namespace Jetvane
