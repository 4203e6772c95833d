/*
 * Keeps a tracker for each animated target, and in it a queue of steps for each named thread.
 * `Tween` finds or creates both and appends a step; `Update` passes the time down from trackers to
 * threads to the front step, then erases what was dropped. Both `Find` methods pass over dropped
 * entries, so a step queued after a stop gets a fresh queue.
 */
#include "frameworks/qzv/tween/Tweener.h"

#include <list>

namespace QZV {

// A completion may stop anything, also the step that is calling it. So stopping only marks a thread or a tracker as
// dropped, and the lists lose their entries once the walk is over.
namespace {

struct ThreadQueue {
    // A finished step hands the same `dt` on to the next, so several steps without duration or
    // waits can end in one call. The flag is tested again each round because the completion just
    // run may have dropped this thread.
    void Update(float dt) {
        while (!isDropped && !steps.empty()) {
            steps.front().Update(dt);
            if (!steps.front().IsComplete()) return;
            steps.pop_front();
        }
        isDropped = true;
    }

    std::string id;
    std::list<TweenStep> steps;
    bool isDropped = false;
};

}  // namespace

class Tweener::ObjectTracker {
public:
    explicit ObjectTracker(engine::Ref<engine::Object> target) : target(target) {}

    TweenStep& QueueStep(TweenStep step, const std::string& id) {
        ThreadQueue* thread = Find(id);
        if (!thread) thread = &threads.emplace_back(id);
        // A list keeps its elements in place as it grows, so a completion can append here while
        // the front step is still running.
        return thread->steps.emplace_back(std::move(step));
    }

    void StopThread(std::string_view id) {
        if (ThreadQueue* thread = Find(id)) thread->isDropped = true;
    }

    void StopAllThreads() {
        for (ThreadQueue& thread : threads) thread.isDropped = true;
    }

    void Update(float dt) {
        // Threads that are added meanwhile lie behind the iterator.
        for (auto thread = threads.end(); thread != threads.begin();) (--thread)->Update(dt);
        threads.remove_if([](const ThreadQueue& thread) { return thread.isDropped; });
        if (threads.empty()) isDropped = true;
    }

    const engine::Ref<engine::Object> target;
    bool isDropped = false;

private:
    ThreadQueue* Find(std::string_view id) {
        for (ThreadQueue& thread : threads) {
            if (!thread.isDropped && thread.id == id) return &thread;
        }
        return nullptr;
    }

    std::list<ThreadQueue> threads;
};

Tweener::Tweener() = default;
Tweener::~Tweener() = default;

TweenStep& Tweener::Tween(const Info& info, const std::vector<Prop>& props) {
    // Built before the old thread is dropped: if binding a property throws, the queued steps stay
    // as they were.
    TweenStep step(info, props);
    ObjectTracker* tracker = Find(info.target);
    if (!tracker) tracker = trackers.emplace_back(std::make_unique<ObjectTracker>(info.target)).get();
    if (info.overwrite) tracker->StopThread(info.thread);
    return tracker->QueueStep(std::move(step), info.thread);
}

TweenStep& Tweener::Timer(float seconds) { return Tween({empty, seconds}); }

void Tweener::Update(float dt) {
    // Walks by index because a completion may add a tracker and make the vector reallocate. The
    // trackers themselves stay put behind their pointers, and a new one gets its first update on
    // the next call.
    for (std::size_t i = trackers.size(); i-- > 0;) trackers[i]->Update(dt);
    std::erase_if(trackers, [](const auto& tracker) { return tracker->isDropped; });
}

bool Tweener::HasTween(engine::Ref<engine::Object> target) const { return Find(target) != nullptr; }

void Tweener::StopThread(engine::Ref<engine::Object> target, std::string_view thread) {
    if (ObjectTracker* tracker = Find(target)) tracker->StopThread(thread);
}

void Tweener::Stop(engine::Ref<engine::Object> target) {
    if (ObjectTracker* tracker = Find(target)) tracker->StopAllThreads();
}

void Tweener::StopAllTweens() {
    for (const auto& tracker : trackers) {
        tracker->StopAllThreads();
        // Marking the trackers too makes `HasTween` false at once, unlike after `Stop`.
        tracker->isDropped = true;
    }
}

Tweener::ObjectTracker* Tweener::Find(const engine::RefBase& target) const {
    for (const auto& tracker : trackers) {
        if (!tracker->isDropped && tracker->target == target) return tracker.get();
    }
    return nullptr;
}

}  // namespace QZV
