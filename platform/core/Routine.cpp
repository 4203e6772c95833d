/*
 * Drives coroutines from three points in the frame. Starting one lists it with the scheduler and
 * advances it at once; later passes ask each listed run whether its wait is over and, if so,
 * resume its innermost coroutine until it must wait again. An exception, a stop or a lost owner
 * makes a run count as ended, and ended runs leave the list when the frame ends or at clean-up.
 */
#include "platform/core/Routine.h"

#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

namespace engine {

/// One started routine, with the routines that it is awaiting stacked on top of it.
class RoutineRun {
public:
    enum class Moment { AfterFixedStep, AfterUpdate, EndOfFrame };

    RoutineRun(Handle owner, Routine routine, std::string_view name) : owner(owner), name(name) {
        Push(std::move(routine));
    }

    bool IsAlive() const { return !isStopped && !stack.empty() && owner.Get(); }
    bool IsOwnedBy(const Object& object) const { return owner == object.handle(); }
    bool IsNamed(std::string_view wanted) const { return name == wanted; }
    // Only sets a flag, because the caller may be the very coroutine whose frame the stack owns.
    void Stop() { isStopped = true; }

    /// Runs until the routine has to wait, or ends.
    void Advance() {
        Attempt([this] {
            while (IsAlive() && Step()) {
            }
        });
    }

    void ResumeIfDue(Moment moment) {
        bool isDue = false;
        // The condition of a wait is the caller's code and may throw, so the question is guarded
        // like the work itself.
        Attempt([&] { isDue = IsAlive() && IsDue(moment); });
        if (isDue) Advance();
    }

private:
    Routine::Promise& Top() const { return stack.back().frame.promise(); }
    // A routine that is no object's method has no subject set, and so can never lose one.
    bool HasLostSubject() const { return Top().subject.IsSet() && !Top().subject.Get(); }

    void Push(Routine routine) {
        if (routine.frame) stack.push_back(std::move(routine));
    }

    template <class Work>
    void Attempt(Work work) {
        if (!Guard(owner.Get(), work)) Stop();
    }

    /// Resumes the innermost routine once. Returns whether there is more to do right now.
    bool Step() {
        const auto frame = stack.back().frame;
        // With its object gone, the coroutine would resume with a dangling `this`, so it is
        // dropped below without running.
        if (!HasLostSubject()) frame.resume();
        // Rethrowing here leaves the loop in `Advance` and stops the whole run; routines further
        // down the stack cannot catch it at their `co_await`.
        if (Top().failure) std::rethrow_exception(Top().failure);
        if (frame.done() || HasLostSubject()) {
            // Destroys the finished coroutine and its locals. The one that awaited it is now on
            // top and goes on in the same pass.
            stack.pop_back();
            return true;
        }
        if (Top().step.frame) {
            Push(std::exchange(Top().step, {}));
            return true;
        }
        // A routine that stopped itself or lost its owner begins no wait, so its condition is not
        // called.
        return IsAlive() && !BeginWait();
    }

    /// False if there is nothing to wait for.
    bool BeginWait() {
        const Wait& wait = Top().wait;
        waitFrame = Time::Frame();
        // A wait of zero seconds has a deadline of now, yet `IsDue` also demands a later frame:
        // begun in frame 10, it ends in frame 11 at the earliest.
        deadline = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::PreciseNow());
        return wait.kind != Wait::Kind::Condition || !wait.condition();
    }

    bool IsDue(Moment moment) const {
        // Whatever the wait was, even a long one, the next update pass lets `Step` drop this
        // routine and return to the one awaiting it.
        if (HasLostSubject()) return moment == Moment::AfterUpdate;
        const Wait& wait = Top().wait;
        const bool isLaterFrame = moment == Moment::AfterUpdate && Time::Frame() > waitFrame;
        switch (wait.kind) {
            case Wait::Kind::Frame: return isLaterFrame;
            case Wait::Kind::Seconds: return isLaterFrame && Time::HasReached(Time::PreciseNow(), deadline);
            case Wait::Kind::RealSeconds: return isLaterFrame && Time::HasReached(Time::RealNow(), deadline);
            case Wait::Kind::FixedStep: return moment == Moment::AfterFixedStep;
            case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
            case Wait::Kind::Condition: break;
        }
        // The frame number is not compared, so a condition wait begun before the update pass can
        // end in that same frame.
        return moment == Moment::AfterUpdate && wait.condition();
    }

    Handle owner;
    std::string name;
    std::vector<Routine> stack;
    int waitFrame = 0;
    double deadline = 0;
    bool isStopped = false;
};

namespace {

class RoutineScheduler final : public Service {
public:
    /// Routines that start during the pass have already run to a wait, and are left for the next one.
    void Resume(RoutineRun::Moment moment) {
        // Walks by index because a resumed routine may start another, which can reallocate `runs`.
        for (std::size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->ResumeIfDue(moment);
    }

    void OnPhase(Phase phase) override {
        if (phase == Phase::FrameEnds) DropEnded();
    }

    void CleanUp() override { DropEnded(); }

    void Count(Census& census) const override {
        census["routines"] += std::ranges::count_if(runs, &RoutineRun::IsAlive);
    }

    std::vector<std::shared_ptr<RoutineRun>> runs;

private:
    void DropEnded() {
        // The locals of ended routines are destroyed only once the list is whole again, as they may start others.
        std::vector<std::shared_ptr<RoutineRun>> ended;
        for (std::shared_ptr<RoutineRun>& run : runs) {
            if (!run->IsAlive()) ended.push_back(std::move(run));
        }
        // The moved-out pointers are null; removing them keeps the rest in the order they were
        // started.
        std::erase(runs, nullptr);
    }
};

}  // namespace

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> held = run.lock();
    return held && held->IsAlive();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> held = run.lock()) held->Stop();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine, std::string_view name) {
    const auto run = std::make_shared<RoutineRun>(owner.handle(), std::move(routine), name);
    // Listed before it first runs, so that `StopRoutines` called from its own body finds it.
    Use<RoutineScheduler>().runs.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void StopRoutines(const Object& owner, std::string_view name) {
    for (const std::shared_ptr<RoutineRun>& run : Use<RoutineScheduler>().runs) {
        if (run->IsOwnedBy(owner) && run->IsNamed(name)) run->Stop();
    }
}

void StopAllRoutines(const Object& owner) {
    for (const std::shared_ptr<RoutineRun>& run : Use<RoutineScheduler>().runs) {
        if (run->IsOwnedBy(owner)) run->Stop();
    }
}

void Routines::AfterFixedStep() { Use<RoutineScheduler>().Resume(RoutineRun::Moment::AfterFixedStep); }
void Routines::AfterUpdate() { Use<RoutineScheduler>().Resume(RoutineRun::Moment::AfterUpdate); }
void Routines::AtEndOfFrame() { Use<RoutineScheduler>().Resume(RoutineRun::Moment::EndOfFrame); }

}  // namespace engine
