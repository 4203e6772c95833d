#pragma once

namespace Pavo {

/// How the table readers and the sound manager differ between the games. A part of `Profile`.
struct UtilityTraits {
    /// What `SoundManager::SetMusicVolumeFactor` multiplies.
    enum class MusicBase {
        PlayedVolume,   ///< The entry's volume times the volume that it was played at.
        EntryVolume,    ///< The entry's volume alone.
        CurrentVolume,  ///< Whatever the channel has now, so that factors compound.
    };

    bool strictReaders = false;        ///< A missing text or number fails an assertion, in place of a warning.
    bool floatWarningNamesKey = true;  ///< `GetFloat`'s warning about a missing table.
    bool readsNumericText = false;     ///< `GetFloat` takes "2.5" for 2.5.
    int maxMusicChannels = 4;
    MusicBase musicBase = MusicBase::PlayedVolume;
    bool effectsUseSharedVolume = false;  ///< `SetEffectsVolume` takes the place of each effect's play volume.
    bool stopSoundDropsClip = false;      ///< Stopped music is fetched from its bundle again when it is next played.
    /// A paused `MultiAudioSource` ages none of its sources, so that no paused sound is lost.
    bool emitterPauseHoldsUpkeep = false;
    /// A `MultiAudioSource` pre-play entry without a `maxDistance` of its own plays with the pool's roll-off.
    bool preplayNeedsOwnReach = false;
    /// `MultiAudioSource` stops and asks about sounds that are not registered without a word.
    bool emitterQuietLookups = false;
};

}  // namespace Pavo
