#pragma once

#include "platform/tween/TweenAnimation.h"

namespace MusicVideo {

/// Beside an image and a canvas group: fades them out, and then lets touches through.
class Fader final : public engine::Component {
public:
    static void Describe(engine::Type<Fader>& type);

    bool fadedOut() const { return hasFaded; }

    bool fadeOut = false;      ///< The fade runs while this is set.
    float fadeOutRate = 1.2f;  ///< Alpha a second.

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool hasFaded = false;
};

/// Sets the alpha of the image beside it, once.
class Opacity final : public engine::Component {
public:
    static void Describe(engine::Type<Opacity>& type);

    float alpha = 0;

private:
    void OnCreate() override;
};

/// Plays tweens backwards.
class ReverseTween final : public engine::Component {
public:
    static void Describe(engine::Type<ReverseTween>& type);

    void Reverse();
    void Completed();

    std::vector<engine::Ref<engine::TweenAnimation>> tweenAnimations;
    bool onComplete = false;  ///< Whether `OnCompleted` is raised: once for each tween that is back at its start.
    engine::Event<> OnCompleted;
};

}  // namespace MusicVideo
