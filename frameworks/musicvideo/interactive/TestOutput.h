#pragma once

#include "frameworks/musicvideo/effects/TouchEffects.h"
#include "platform/ui/Text.h"

namespace MusicVideo {

/// A developer's readout of the song time, and of the touch effect that is nearest to it.
class TestOutput final : public engine::Component {
public:
    static void Describe(engine::Type<TestOutput>& type);

    engine::Ref<VideoPlayerController> vpc;
    std::vector<engine::Ref<TouchEffect>> touchEffects;
    engine::Ref<engine::Text> timeCodeText;
    engine::Ref<engine::Text> particleTMP;

private:
    void OnUpdate() override;
};

}  // namespace MusicVideo
