/*
 * Moves the entries of numbered tracks through time and blends their clips onto the figure.
 * `Advance` steps each track, poses it as one mixer layer in ascending order of number, applies
 * the pose, and last raises the notices collected on the way. A track exists in `tracks` only
 * while it has a current entry, which `Step` and `Pose` rely on. Skins and colour take another
 * path: they are stored here and the slots are then refreshed.
 */
#include "platform/animation/Skeleton.h"

#include <algorithm>

#include "platform/animation/SkeletonSlot.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace engine {
namespace {

/// A long frame over a very short loop reports no more completions than these.
constexpr int kMostPassesInOneStep = 64;

/// How often the entry has reached its end.
int CompletedPasses(const Skeleton::Entry& entry, float time) {
    // An entry without length completes once, even if it loops, as there is no pass to count.
    if (entry.duration <= 0) return time >= 0 ? 1 : 0;
    // At time 5 with a duration of 2, a looping entry has completed 2 passes and any other just 1.
    // The floor of 0 covers the instant before the start, where `Run` begins.
    const int passes = std::max(Math::FloorToInt(time / entry.duration), 0);
    return entry.loop ? passes : std::min(passes, 1);
}

/// When the entry reaches its end for the `count`th time.
float EndOfPass(const Skeleton::Entry& entry, int count) { return std::max(entry.duration, 0.f) * float(count); }

// A loop of 2 seconds at time 5 next ends at 6. An entry that has already finished answers with
// its present time, so that what is queued after it can begin at once.
float NextEnd(const Skeleton::Entry& entry) {
    if (!entry.loop) return std::max(entry.duration, entry.time);
    return entry.duration * (float(CompletedPasses(entry, entry.time)) + 1);
}

}  // namespace

void Skeleton::Describe(Type<Skeleton>& type) {
    type.Base<AnimationPlayer>()
        .Field("root", &Skeleton::root)
        .Field("animations", &Skeleton::animations)
        .Field("skins", &Skeleton::skins)
        .Field("skin", &Skeleton::skinName)
        .Property("color", &Skeleton::color, &Skeleton::SetColor)
        .Field("startingAnimation", &Skeleton::startingAnimation)
        .Field("startingLoop", &Skeleton::startingLoop)
        .Field("defaultMix", &Skeleton::defaultMix)
        .Method("SetSkin", &Skeleton::SetSkin);
}

std::shared_ptr<Skeleton::Entry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    std::shared_ptr<Entry> entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    // Reached only with a valid entry, so an unknown name leaves the track as it was and creates
    // no empty one.
    tracks[track].queue.clear();
    Switch(tracks[track], entry);
    return entry;
}

std::shared_ptr<Skeleton::Entry> Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    // On an empty track there is nothing to wait for, so the delay is ignored.
    if (!Current(track)) return SetAnimation(track, name, loop);
    std::shared_ptr<Entry> entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    auto& queue = tracks[track].queue;
    // After an entry of 2 seconds that does not loop, a delay of -0.5 gives 1.5: the new one
    // begins before the old one has ended, which leaves room for a fade.
    entry->delay = delay > 0 ? delay : NextEnd(queue.empty() ? *Current(track) : *queue.back()) + delay;
    return queue.emplace_back(std::move(entry));
}

void Skeleton::ClearTrack(int track) {
    if (const auto entry = Current(track)) Tell(ended, entry);
    tracks.erase(track);
}

std::shared_ptr<Skeleton::Entry> Skeleton::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current;
}

void Skeleton::SetToSetupPose() {
    // No layer has been added since the last update, so this hands the animated properties back
    // their rest values.
    mixer.Apply();
    for (const Ref<SkeletonSlot>& slot : Slots()) slot->SetToSetupPose();
}

void Skeleton::SetSkin(std::string name) {
    if (name != kDefaultSkin && !skins.contains(name))
        return Log::Error("{} has no skin \"{}\"", Path(), Strings::Excerpt(name));
    skinName = std::move(name);
    RefreshSlots();
}

void Skeleton::SetAttachment(std::string_view slotName, std::string attachment) {
    for (const Ref<SkeletonSlot>& slot : Slots()) {
        if (slot->name() == slotName) return slot->SetAttachment(std::move(attachment));
    }
    Log::Error("{} has no slot \"{}\"", Path(), Strings::Excerpt(slotName));
}

Ref<Sprite> Skeleton::FindAttachment(const std::string& attachment) const {
    for (const std::string& name : {skinName, std::string(kDefaultSkin)}) {
        const auto found = skins.find(name);
        if (found != skins.end() && found->second.contains(attachment)) return found->second.at(attachment);
    }
    return nullptr;
}

Ref<Transform> Skeleton::FindBone(std::string_view name) const {
    for (const Ref<SceneObject>& bone : Descendants(root ? root->object() : object())) {
        if (bone->name() == name) return bone->transform();
    }
    return nullptr;
}

void Skeleton::SetColor(Color color) {
    tint = color;
    RefreshSlots();
}

void Skeleton::OnCreate() {
    if (!startingAnimation.empty() && !Current(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void Skeleton::Advance(float seconds) {
    for (auto& [number, track] : tracks) {
        Step(track, seconds);
        Pose(track);
    }
    mixer.Apply();
    // The list is emptied before the handlers run, so whatever they cause to be noted waits for
    // the next update.
    for (const Callback<>& notice : std::exchange(notices, {})) notice();
}

std::shared_ptr<Skeleton::Entry> Skeleton::MakeEntry(int track, std::string_view name, bool loop) const {
    const auto found = animations.find(std::string(name));
    if (found == animations.end() || !found->second) {
        Log::Error("{} has no animation \"{}\"", Path(), Strings::Excerpt(name));
        return nullptr;
    }
    const Ref<AnimationClip> clip = found->second;
    return std::make_shared<Entry>(Entry{track, found->first, clip, loop, clip->length});
}

void Skeleton::Switch(Track& track, std::shared_ptr<Entry> entry) {
    // Only a successor fades in. The first entry of a track keeps a `mixDuration` of 0 and shows
    // fully at once.
    if (track.current) {
        Tell(ended, track.current);
        entry->mixDuration = defaultMix;
    }
    Tell(started, entry);
    // An entry that was still fading out is dropped here, so a track blends two at most.
    track.fadingOut = std::exchange(track.current, std::move(entry));
    track.hasBegun = false;
}

void Skeleton::Step(Track& track, float seconds) {
    // One long step may pass through several queued entries. With the current one at 0.9, a delay
    // of 1 and a step of 0.3, it runs to 1 and the remaining 0.2 goes to the next.
    while (!track.queue.empty() && track.current->time + seconds >= track.queue.front()->delay) {
        const float wait = std::max(track.queue.front()->delay - track.current->time, 0.f);
        Run(track, std::max(track.queue.front()->delay, track.current->time));
        seconds = std::max(seconds - wait, 0.f);
        Switch(track, track.queue.front());
        track.queue.pop_front();
    }
    Run(track, track.current->time + seconds);
}

void Skeleton::Run(Track& track, float toTime) {
    constexpr float kInstant = 1e-5f;
    const std::shared_ptr<Entry> entry = track.current;
    // Cues are taken after `from`, so the first run starts just before the entry's time; otherwise
    // a cue at 0 would be missed.
    const float from = std::exchange(track.hasBegun, true) ? entry->time : entry->time - kInstant;
    const float seconds = toTime - std::exchange(entry->time, toTime);
    entry->mixTime += seconds;
    if (track.fadingOut) track.fadingOut->time += seconds;

    // Pass by pass, so that the events of each come before its completion.
    const int done = CompletedPasses(*entry, from);
    const int ends = std::min(CompletedPasses(*entry, toTime) - done, kMostPassesInOneStep);
    float passFrom = from;
    // A loop of 1 second going from 0.8 to 2.3 collects cues up to 1, up to 2 and up to 2.3, with
    // a completion after each of the first two.
    for (int pass = 1; pass <= ends + 1; ++pass) {
        const float passTo = pass <= ends ? EndOfPass(*entry, done + pass) : toTime;
        CollectCues(entry, passFrom, passTo);
        if (pass <= ends) Tell(completed, entry);
        passFrom = passTo;
    }
}

void Skeleton::CollectCues(const std::shared_ptr<Entry>& entry, float from, float to) {
    if (!entry->clip || !(entry->duration > 0)) return;
    entry->clip->ForEachCue(from / entry->duration, to / entry->duration, entry->loop, [&](const auto& cue) {
        // Holds the entry and a copy of the cue, as the track may have moved on by the time this
        // is raised.
        notices.emplace_back(this, [this, entry, cue] { cued.Raise(*entry, cue); });
    });
}

void Skeleton::Pose(const Track& track) {
    const auto add = [this](const Entry& entry, float weight) {
        if (entry.clip) mixer.Add(object(), *entry.clip, entry.clip->TimeAfter(entry.time, entry.loop), weight);
    };
    const Entry& current = *track.current;
    // With `mixTime` at 0.1 of 0.4, the shares are 0.25 and 0.75. A property that only one of the
    // two clips animates blends with the tracks below, or with its rest value. A `mixDuration` of
    // 0 fails this test, which avoids a division by zero.
    const bool isFading = track.fadingOut && current.mixTime < current.mixDuration;
    const float share = isFading ? current.mixTime / current.mixDuration : 1;
    if (isFading) add(*track.fadingOut, 1 - share);
    add(current, share);
    mixer.EndLayer();
}

void Skeleton::Tell(Event<const Entry&>& event, const std::shared_ptr<Entry>& entry) {
    // Handlers are looked for now, not when the notice is raised: one added to `started` after
    // `SetAnimation` returns misses that start if there was none before.
    if (!event.IsEmpty()) notices.emplace_back(this, [&event, entry] { event.Raise(*entry); });
}

std::vector<Ref<SkeletonSlot>> Skeleton::Slots() const {
    return object().GetComponentsInChildren<SkeletonSlot>(Inactive::Include);
}

void Skeleton::RefreshSlots() const {
    for (const Ref<SkeletonSlot>& slot : Slots()) slot->Refresh();
}

}  // namespace engine
