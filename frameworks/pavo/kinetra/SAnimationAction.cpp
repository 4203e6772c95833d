/*
 * Carries out the commands bound to a clip's frames by finding the action's code in a table and
 * running the function beside it. Each run gets a `Call`, which bundles the clip, the action and
 * the game's traits and splits the argument text on demand. Commands act through the clip's public
 * methods and keep no state here. Arguments are parsed before the clip is touched, so a malformed
 * one can be caught in `ApplyAction` and reported with the clip unchanged.
 */
#include "frameworks/pavo/kinetra/SAnimationAction.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

/// Thrown, before anything has changed, by an action that cannot use its argument.
struct MalformedArgument {};

struct Call {
    /// Split at the commas.
    std::vector<std::string> arguments() const {
        // A missing argument counts as malformed. Commands that take none, such as `kPlay`, do not
        // ask for it.
        if (!action.argument) throw MalformedArgument();
        return Strings::Split(*action.argument, ',');
    }
    /// A game that splits its arguments as it reads them uses the first; any other, the whole text.
    std::string argument() const {
        // Splitting first also guards the dereference below, as it throws when there is no
        // argument. "3,7" gives "3" or the whole "3,7".
        const std::string first = arguments().front();
        return traits.dialect.singleArgument ? first : *action.argument;
    }

    SAnimation& clip;
    const FrameAction& action;
    const DisplayTraits& traits;
};

// The `int` result matters: it selects `GotoAndPlay(int)`, which counts frames, and not the
// `float` overload, which takes a share of the timeline.
int Number(std::string_view text) {
    if (const std::optional<int> number = Strings::ToInt(text)) return *number;
    throw MalformedArgument();
}

int NumberOrZero(std::string_view text) { return text.empty() ? 0 : Number(text); }

// The lower bound of 1 keeps the range valid for a clip without frames.
int AnyFrame(const SAnimation& clip) { return Common::RandomInt(1, std::max(1, clip.totalFrames())); }

// Without a frame list in the game's dialect, the argument is not even read. Otherwise "4,9,12"
// plays one of those three frames.
void PlayRandomFrame(const Call& call) {
    if (!call.traits.randomPlayListsFrames) return call.clip.GotoAndPlay(AnyFrame(call.clip));
    const std::vector<std::string> frames = call.arguments();
    call.clip.GotoAndPlay(NumberOrZero(frames.at(Common::RandomInt(0, static_cast<int>(frames.size()) - 1))));
}

// "500" holds the frame for 500 ms, and "500,900" for a random time between the two. A `RangeOnly`
// game refuses anything but two values; elsewhere values after the second are ignored.
void Delay(const Call& call) {
    const std::vector<std::string> times = call.arguments();
    if (call.traits.delayAction == DisplayTraits::DelayAction::RangeOnly && times.size() != 2) {
        return SApplication::Error("AnimationActions::applyAction() - ACTION_DELAY: invalid format: " +
                                   engine::Strings::Excerpt(call.argument()));
    }
    int milliseconds = NumberOrZero(times[0]);
    if (times.size() > 1) {
        const int longest = NumberOrZero(times[1]);
        // Rejects a reversed range such as "900,500" before it reaches `RandomInt`.
        if (longest < milliseconds) throw MalformedArgument();
        milliseconds = Common::RandomInt(milliseconds, longest);
    }
    call.clip.StartDelay(float(milliseconds));
}

void PlaySound(const Call& call) {
    if (call.traits.playsSounds) SApplication::PlaySound(call.argument());
}

// Without a linked screen there is nobody to tell, so the clip just stops.
void TellScreen(SAnimation& clip, void (ClipScreen::*notice)()) {
    if (const Ref<ClipScreen> screen = clip.screenLinked()) {
        (*screen.*notice)();
    } else {
        clip.SetStop(true);
    }
}

using Action = SAnimationAction;

// The entries that do nothing are still needed: without them their codes would be reported as
// unknown.
constexpr struct {
    std::string_view code;
    void (*run)(const Call&);
} kCommands[] = {
    {Action::kGoToAndPlay, [](const Call& call) { call.clip.GotoAndPlay(Number(call.argument())); }},
    {Action::kGoToAndStop, [](const Call& call) { call.clip.GotoAndStop(Number(call.argument())); }},
    {Action::kGoToRandomPlay, PlayRandomFrame},
    {Action::kGoToRandomStop, [](const Call& call) { call.clip.GotoAndStop(AnyFrame(call.clip)); }},
    {Action::kPlay, [](const Call& call) { call.clip.SetStop(false); }},
    {Action::kStop, [](const Call& call) { call.clip.SetStop(true); }},
    {Action::kDelay, Delay},
    {Action::kPlaySound, PlaySound},
    {Action::kFinishGui, [](const Call& call) { TellScreen(call.clip, &ClipScreen::OnFinishScreen); }},
    {Action::kStopGui, [](const Call& call) { TellScreen(call.clip, &ClipScreen::OnStopScreen); }},
    {Action::kCreateFx, [](const Call&) {}},
    {Action::kCallFunction, [](const Call&) {}},
};

void ReportUnknown(const FrameAction& action, const DisplayTraits& traits) {
    const std::string text = fmt::format("SAnimationAction::ApplyAction: Action [{}] not defined in engine.",
                                         engine::Strings::Excerpt(action.code));
    if (traits.prefixesUnknownActions) {
        SApplication::Log(text);
    } else {
        Debug::Log(text);
    }
}

}  // namespace

void SAnimationAction::ApplyAction(SAnimation& animation, const FrameAction& action, const DisplayTraits& traits) {
    const auto command = std::ranges::find(kCommands, action.code, [](const auto& entry) { return entry.code; });
    if (command == std::end(kCommands) ||
        (action.code == kDelay && traits.delayAction == DisplayTraits::DelayAction::Unknown)) {
        return ReportUnknown(action, traits);
    }
    try {
        // The command may free the clip, so `animation` is not used after a normal return. The
        // handler below may still use it, because the exception is thrown before any change.
        command->run({animation, action, traits});
    } catch (const MalformedArgument&) {
        SApplication::Error(fmt::format("SAnimationAction::ApplyAction: Action [{}] in clip [{}] cannot take [{}].",
                                        action.code, engine::Strings::Excerpt(animation.name()),
                                        engine::Strings::Excerpt(action.argument.value_or(""))));
    }
}

}  // namespace Pavo
