/*
 * Writes the song time and the name of the nearest touch effect into two texts on each update
 * while there is an active video player.
 */
#include "frameworks/musicvideo/interactive/TestOutput.h"

#include <fmt/format.h>

namespace MusicVideo {

using namespace engine;

void TestOutput::Describe(Type<TestOutput>& type) {
    type.Field("vpc", &TestOutput::vpc)
        .Field("touchEffects", &TestOutput::touchEffects)
        .Field("timeCodeText", &TestOutput::timeCodeText)
        .Field("particleTMP", &TestOutput::particleTMP);
}

void TestOutput::OnUpdate() {
    if (!vpc->GetActiveVideoPlayer()) return;
    const int seconds = Math::ToInt(vpc->SongTime());
    // 65 seconds reads as 1:05.
    timeCodeText->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    // When no effect is found, the last name stays.
    if (const Ref<TouchEffect> nearest = TouchEffect::Nearest(touchEffects, vpc->SongTime())) {
        particleTMP->text = nearest->effect->name();
    }
}

}  // namespace MusicVideo
