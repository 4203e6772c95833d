#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace MusicVideo {

/// Squashes a raw image flat and lets it spring back. Ignored while it runs, and for an image that is disabled.
class VideoSwitchEffect final : public engine::Component {
public:
    enum class VideoSwitchEffects { DoYScaleDownScaleUp, DoXScaleDownScaleUp };

    static void Describe(engine::Type<VideoSwitchEffect>& type);

    void Play(VideoSwitchEffects effect, engine::RectTransform& target);

    bool hasFade = false;
    float speed = 0;  ///< Seconds for each half.

private:
    engine::Tween transition;
};

}  // namespace MusicVideo
