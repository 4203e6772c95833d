/*
 * Plays a clip in one of two ways: capped, with at most one frame per update, or catching up, with
 * as many frames as the elapsed time covers. Either way the layers advance first, then the shown
 * frame changes, the layers are posed and the frame's actions run. Those actions can stop or free
 * the clip, which is why data and isStopped are tested again after a frame change. Explicit jumps
 * reset the frame clock and pose the layers with Jump instead of Enter.
 */
#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/kinetra/LayerPoser.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/kinetra/SAnimationAction.h"
#include "platform/core/Guard.h"
#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

// Bounds that only a faulty clip file meets: an absurd frame rate, or actions that jump in a circle.
constexpr int kMaxFramesPerUpdate = 1000;
constexpr int kMaxChainedJumps = 64;

}  // namespace

void SAnimation::Update(float dt) {
    if (!data || !gameObject() || !gameObject()->activeSelf() || isStopped || frameCount < 2 || frameMs <= 0) return;
    if (CatchesUp()) {
        StepCatchingUp(dt);
    } else {
        StepCapped(dt);
    }
}

void SAnimation::StepCapped(float dt) {
    if (delayMs > 0) {
        delayMs -= dt;
        if (delayMs >= 0) return;
        // Time beyond the delay goes into the frame: with 30 ms left and a dt of 50, delayMs falls
        // to -20 and dt becomes 20.
        dt = -std::exchange(delayMs, -1.f);
    }
    // A long update is cut to the whole milliseconds of one frame, such as 41 for a frame of
    // 41.67. That way subtracting a single frame below is enough.
    PassTime(std::min(dt, std::floor(frameMs)));
    if (elapsedMs < frameMs) return;

    elapsedMs -= frameMs;
    GotoFrame(IsOnLastFrame() ? 0 : frameShown + 1);
    // The end is reported on arrival at the last frame, not after that frame has had its time.
    if (!data || !IsOnLastFrame()) return;
    if (!isLooping) isStopped = true;
    onAnimationEnd(*this);
}

void SAnimation::StepCatchingUp(float dt) {
    PassTime(dt);
    if (elapsedMs <= frameMs) return;

    // The number of frames is fixed before the loop: 130 ms at 40 ms a frame gives 3 steps and
    // leaves 10 ms. An action that stops or frees the clip ends the loop early.
    for (int due = std::min(Math::FloorToInt(elapsedMs / frameMs), kMaxFramesPerUpdate); due > 0 && data && !isStopped;
         --due) {
        elapsedMs -= frameMs;
        if (IsOnLastFrame()) {
            PassEnd();
        } else {
            GotoFrame(frameShown + 1);
            // A stop on the last frame ends the loop before PassEnd can be reached, so the end is
            // reported here.
            if (IsOnLastFrame() && isStopped) onAnimationEnd(*this);
        }
    }
}

void SAnimation::PassTime(float dt) {
    // Taken before elapsedMs grows, so the layers get the playhead as it was before this step,
    // with dt apart.
    const Playhead now = PlayheadAt(frameShown);
    for (DrawLayerInfo& layer : layers) poser->Advance(layer, now, dt);
    elapsedMs += dt;
}

void SAnimation::PassEnd() {
    if (!isLooping) {
        SetStop(true);
        GotoFrame(frameCount - 1);
    } else {
        // A loop returns to the frame of the last GotoAndPlay while repeat is set, otherwise to
        // the first. A repeat marked once serves a single pass, after which the whole clip loops.
        GotoFrame(repeat ? repeat->frame : 0);
        if (repeat && repeat->once) repeat.reset();
    }
    onAnimationEnd(*this);
}

void SAnimation::GotoAndStop(int frame) {
    JumpTo(IndexOfFrame(frame));
    SetStop(true);
}

void SAnimation::GotoAndPlay(int frame, bool willLoop, bool isSingle) {
    const int index = IndexOfFrame(frame);
    // The jump runs the target frame's actions before the play state is set, so a stop among them
    // is overridden by the lines below.
    JumpTo(index);
    isLooping = willLoop;
    isStopped = false;
    repeat = Repeat{index, isSingle};
}

void SAnimation::GotoAndStop(float ratio) { GotoAndStop(Math::RoundToInt(float(frameCount) * ratio)); }

void SAnimation::GotoAndPlay(float ratio, bool willLoop) {
    GotoAndPlay(Math::RoundToInt(float(frameCount) * ratio), willLoop);
}

void SAnimation::StartDelay(float delay) {
    // A delay of zero or less leaves one that is already running as it is.
    if (delay > 0) delayMs = delay;
}

void SAnimation::SetStop(bool stop) {
    isStopped = stop;
    if (stop) repeat.reset();
}

void SAnimation::SetScreenLinked(Ref<ClipScreen> linked) {
    screen = linked;
    if (!data) return;
    if (Glides()) {
        // Shows the first frame again, and so runs its actions again.
        ShowAfresh(0);
    } else if (screen) {
        PoseLayers(&LayerPoser::Link, frameShown);
    }
}

void SAnimation::GotoFrame(int frame) {
    if (!data || frameCount < 1) return;
    frame = std::clamp(frame, 0, frameCount - 1);
    // The frame already shown is not entered twice, so its actions do not repeat. frameShown
    // changes before the actions run, and they see the new frame.
    if (std::exchange(frameShown, frame) != frame) UpdateFrame(frame);
}

void SAnimation::UpdateFrame(int frame) {
    if (!data) return;
    PoseLayers(&LayerPoser::Enter, frame);
    RunActions(frame, Arrival::Played);
}

// Callers count frames from 1 and frameShown counts from 0. With 10 frames, 0 and 1 both give
// index 0, while 10 and above give 9.
int SAnimation::IndexOfFrame(int frame) const { return std::clamp(frame, 1, std::max(1, frameCount)) - 1; }

void SAnimation::JumpTo(int frame) {
    elapsedMs = 0;
    // When capped, a jump to the frame already shown only resets the clock. When catching up, it
    // poses the layers and runs the actions again.
    if (frame != frameShown || CatchesUp()) ShowAfresh(frame);
}

void SAnimation::ShowAfresh(int frame) {
    if (!data || frameCount < 1) return;
    frameShown = frame;
    PoseLayers(&LayerPoser::Jump, frame);
    RunActions(frame, Arrival::Jumped);
}

Playhead SAnimation::PlayheadAt(int frame) const { return {*data, frame, elapsedMs, static_cast<bool>(screen)}; }

void SAnimation::PoseLayers(PoseStep step, int frame) {
    const Playhead now = PlayheadAt(frame);
    for (DrawLayerInfo& layer : layers) (*poser.*step)(layer, now);
}

void SAnimation::RunActions(int frame, Arrival arrival) {
    const std::shared_ptr<const DataAnimation> held = data;  // An action may free the clip.
    const std::vector<FrameAction>* actions = held->GetAction(frame);
    if (!actions) return;

    // Only the outermost call starts the count anew, so chainedJumps covers all that one frame
    // sets off through nested jumps. The 65th run logs the error, and later ones in the chain
    // return silently.
    if (actionDepth == 0) chainedJumps = 0;
    if (++chainedJumps > kMaxChainedJumps) {
        return AppLog::ErrorIf(
            chainedJumps == kMaxChainedJumps + 1,
            fmt::format("SAnimation:: The actions of clip [{}] jump in a circle.", engine::Strings::Excerpt(name())));
    }

    // Glides run ahead of a clock that catches up, so a stop takes them back to the frame that it stopped on.
    bool rewindsOnStop = CatchesUp() && arrival == Arrival::Played && !isStopped;
    ++actionDepth;
    for (const FrameAction& action : *actions) {
        if (!data) {
            ReportDroppedActions(arrival);
            break;
        }
        Guard(this, [&] { SAnimationAction::ApplyAction(*this, action, traits); });
        // The exchange lets the glides rewind once at most, however many actions follow the stop.
        if (isStopped && std::exchange(rewindsOnStop, false)) RewindGlides(frame);
    }
    --actionDepth;
}

void SAnimation::RewindGlides(int frame) {
    for (DrawLayerInfo& layer : layers) {
        if (layer.glide) poser->Jump(layer, PlayheadAt(frame));
    }
}

void SAnimation::ReportDroppedActions(Arrival arrival) const {
    const bool hasShortName = IsPlain() && !(CatchesUp() && arrival == Arrival::Jumped);
    AppLog::Error(
        fmt::format("{}:: There are still actions to be performed, but the current animation is just deleted.",
                    hasShortName ? "Animation" : "SAnimation"));
}

}  // namespace Pavo
