/*
 * Turns the countdown clip's frame number into the sound due at that frame, remembering the last
 * frame it was given.
 */
#include "games/party/core/CountdownSounds.h"

#include <array>
#include <utility>

#include "games/party/core/SoundDemo.h"

namespace QEL {
namespace {

constexpr std::array<std::pair<int, int>, 5> kBeeps{{{20, SoundDemo::HANDLE_SND_GAMEPLAY_1},
                                                     {40, SoundDemo::HANDLE_SND_GAMEPLAY_1},
                                                     {60, SoundDemo::HANDLE_SND_GAMEPLAY_2},
                                                     {80, SoundDemo::HANDLE_SND_GAMEPLAY_3},
                                                     {100, SoundDemo::HANDLE_SND_GAMEPLAY_START}}};

}  // namespace

std::optional<int> CountdownSounds::OnFrame(int frame) {
    // The frame is stored before the comparison: 39, 40, 40 gives nothing, one beep, nothing. The
    // table match is exact, so 39 followed by 41 stays silent.
    if (std::exchange(m_lastFrame, frame) == frame) return std::nullopt;
    for (const auto& [beepFrame, sound] : kBeeps) {
        if (beepFrame == frame) return sound;
    }
    return std::nullopt;
}

}  // namespace QEL
