#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frameworks/pavo/app/DataSound.h"

namespace Pavo {

class SoundManager;

/// The game's sounds; reached as `SApplication::PlaySound(...)`.
///
/// A sound is named by its id, or by its handle: its index in the settings' "sounds". A wrong one is logged and does
/// nothing. A clip is fetched when it is first needed, so its bundle must be loaded by then.
class AppSounds {
public:
    static constexpr int kNoSound = -1;

    static engine::Ref<SoundManager> soundManager();

    static int GetSoundHandle(std::string_view id, bool errorHandled = false);
    static std::shared_ptr<DataSound> GetSoundData(int index);
    static std::shared_ptr<DataSound> GetSoundData(std::string_view id);
    static bool AudioClipExists(int index);
    static bool AudioClipExists(std::string_view id);
    static engine::Ref<engine::AudioClip> GetAudioClip(int index);
    static engine::Ref<engine::AudioClip> GetAudioClip(std::string_view id);
    static void UnloadAudioClipsFromBundles(const std::vector<std::string>& assetBundles);

    static void PlaySound(int index, float volume = 1);
    static void PlaySound(std::string_view id, float volume = 1);
    /// Plays the intro once, and the loop from the moment it ends.
    static void PlayBgWithIntro(std::string_view introId, std::string_view loopId, float volume = 1);

    // These act on music only.
    static void StopSound(int index);
    static void StopSound(std::string_view id);
    static void StopSoundsBgs();
    static void SetSoundVolume(int index, float volume);
    static void SetSoundVolume(std::string_view id, float volume);

    static void SetEffectsVolume(float volume);
    static bool GetMuteFx();
    static void SetMuteFx(bool value);
    static void ToggleMuteFx() { SetMuteFx(!GetMuteFx()); }
    static bool GetMuteBg();
    static void SetMuteBg(bool value);
    static void ToggleMuteBg() { SetMuteBg(!GetMuteBg()); }
    /// Flips the effects' mute and the music's, each on its own: where one was muted and the other not, they swap.
    static void ToggleMuteEach() {
        ToggleMuteFx();
        ToggleMuteBg();
    }
    /// The one switch for all sound: music and effects both fall silent if the music plays, else both come back.
    static void ToggleMuteAll();

    // For the application object.
    static void StartSound();
    /// Builds the table if its settings have arrived and it does not exist yet. Returns whether it did.
    static bool BuildSoundTable();
    static void FreeSound();
};

}  // namespace Pavo
