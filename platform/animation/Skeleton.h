#pragma once

#include <deque>
#include <memory>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/PoseMixer.h"
#include "platform/render/Sprite.h"

namespace engine {

class SkeletonSlot;

/// A 2D cut-out figure. Its bones are the objects below `root`, in their setup pose; `SkeletonSlot`s on them show
/// the pictures of the present skin. It plays named animations on numbered tracks, higher ones over lower ones.
///
///     meter->SetAnimation(0, "fill", false);
///     meter->AddAnimation(0, "glow", true);
///
/// A name that it lacks is logged as an error. What no track animates returns to the setup pose.
class Skeleton : public AnimationPlayer {
public:
    /// One animation on a track. Its times may be changed, which shows in the next update.
    struct Entry {
        int track = 0;
        std::string name;
        Ref<AnimationClip> clip;
        bool loop = false;
        float duration = 0;
        float time = 0;     ///< Grows past the duration.
        float delay = 0;    ///< While it is queued: the time of the entry before at which it begins.
        float mixTime = 0;  ///< It has faded in when this reaches `mixDuration`.
        float mixDuration = 0;
    };

    /// The sprites of a skin, by attachment name.
    using Skin = std::map<std::string, Ref<Sprite>>;
    static constexpr std::string_view kDefaultSkin = "default";

    static void Describe(Type<Skeleton>& type);

    /// Replaces what the track plays and has queued. Null if there is no such animation.
    std::shared_ptr<Entry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation. A delay above 0 counts from the start of the one before; any other from its next end.
    std::shared_ptr<Entry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    std::shared_ptr<Entry> Current(int track) const;  ///< Null for an empty track.
    /// Undoes the animations until the next update, and what `SetAttachment` did.
    void SetToSetupPose();

    /// What a skin lacks comes from the default skin.
    const std::string& skin() const { return skinName; }
    void SetSkin(std::string name);
    /// An empty attachment hides the slot.
    void SetAttachment(std::string_view slot, std::string attachment);
    Ref<Sprite> FindAttachment(const std::string& attachment) const;
    Ref<Transform> FindBone(std::string_view name) const;

    Color color() const { return tint; }
    void SetColor(Color color);

    Ref<Transform> root;  ///< May be absent. Scale it to flip or stretch the figure.
    std::map<std::string, Ref<AnimationClip>> animations;
    std::map<std::string, Skin> skins;
    std::string startingAnimation;  ///< If it is not empty, it plays on track 0 when the component is created.
    bool startingLoop = false;
    float defaultMix = 0;  ///< Seconds of fade between two animations of a track.

    /// Raised during an update. `completed` comes at the end of every pass, `ended` when an entry leaves its track.
    Event<const Entry&> started, completed, ended;
    Event<const Entry&, const AnimationClip::Cue&> cued;

protected:
    void OnCreate() override;
    void Advance(float seconds) override;

private:
    struct Track {
        std::shared_ptr<Entry> current;
        std::shared_ptr<Entry> fadingOut;
        std::deque<std::shared_ptr<Entry>> queue;
        bool hasBegun = false;
    };

    std::shared_ptr<Entry> MakeEntry(int track, std::string_view name, bool loop) const;
    void Switch(Track& track, std::shared_ptr<Entry> entry);
    void Step(Track& track, float seconds);
    void Run(Track& track, float toTime);
    /// Collects the events of the entry's clip after `from` and up to `to`.
    void CollectCues(const std::shared_ptr<Entry>& entry, float from, float to);
    void Pose(const Track& track);
    void Tell(Event<const Entry&>& event, const std::shared_ptr<Entry>& entry);
    std::vector<Ref<SkeletonSlot>> Slots() const;
    void RefreshSlots() const;

    std::map<int, Track> tracks;
    std::vector<Callback<>> notices;  ///< Raised once the pose is written, as a handler may change the tracks.
    PoseMixer mixer;
    std::string skinName{kDefaultSkin};
    Color tint;
};

}  // namespace engine
