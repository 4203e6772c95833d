#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "frameworks/vyk/audio/AudioValue.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

/// The game's sounds and voice lines over the kit's audio manager. Without an audio manager every call plays
/// nothing. Voice lines share one channel: a new line interrupts a playing one only when its priority is higher, and
/// once a line has ended any new line plays.
namespace AudioUtils {

/// Three lines, one a hero, in `ApplicationManager::Character` order.
using PerHero = std::array<const VYK::AudioValue*, 3>;

/// -1 when nothing played. With a callback, it is called once when that instance has ended.
int Play(const VYK::AudioValue& sound, engine::Ref<engine::Transform> playOn = nullptr,
         std::function<void()> callback = {});
int Play(std::string_view sound, engine::Ref<engine::Transform> playOn = nullptr);
void PlayRandom(const std::vector<const VYK::AudioValue*>& sounds);
bool IsPlaying(const VYK::AudioValue& sound, int id = -1);
void Stop(const VYK::AudioValue& sound);
void Pause(const VYK::AudioValue& sound);
/// One after the other, each once the one before has ended; voice lines go through the channel.
void PlaySequence(const std::vector<const VYK::AudioValue*>& sounds, bool isVO, int priority);

/// The voice channel; -1 when it refuses the line.
int PlayVO(const VYK::AudioValue& line, int priority, std::function<void()> callback = {});
int PlayVO(std::string_view line, int priority);
void PlayVODelayed(const VYK::AudioValue& line, float delay, int priority);
void PlayRandomVO(const std::vector<const VYK::AudioValue*>& lines, int priority);
void StopAllVO();
void PauseLastVO();
void ResumeLastVO();
/// The line of the hero being played.
void PlayKestroVO(const PerHero& lines, int priority);
void PlayKestroVOHurt(int priority);
/// About one jump in five, outside lessons, cutscenes and a beaten boss.
void PlayKestroVOJump();
void PlayKestroGameplayRandomVO();
void PlayZaptorGameplayRandomVO();
/// Plays one of `events` every `waitMin` to `waitMax` seconds while the level plays, on the gameplay manager.
void LoopInGameRandomSFX(const std::vector<const VYK::AudioValue*>& events, float waitMin, float waitMax, bool isVO,
                         int priority);
bool IsTutorialVOPlayed(const VYK::AudioValue& line);
/// Once a level: a line is counted as played even when the channel refuses it.
void PlayTutorialVO(const VYK::AudioValue& line, float delay);

// The level's lines, by its order index and the hero being played.
void OnStartLevel();
void OnEndLevel(bool win);
void OnIntroCutsceneStarted();
void OnInGameCutsceneStarted();
void OnInGameCutsceneEnded();
void OnFinalBlowEnded(bool win);

/// The line in the channel now, and its priority; absent once stopped.
const VYK::AudioValue* LastVO();

}  // namespace AudioUtils
}  // namespace Kestro
