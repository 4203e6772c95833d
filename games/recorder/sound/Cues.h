/*
 * Numbers the places that SoundManager uses as indices into sfxAudioClips and voAudioClips, so
 * changing a number changes which clip plays unless the list is reordered with it.
 */
#pragma once

namespace SigilIDCreator {

/// Places in the sound manager's list of effects.
namespace Sfx {
inline constexpr int kJingle = 0;
inline constexpr int kButton = 1;
inline constexpr int kTick = 2;
}  // namespace Sfx

/// Places in its list of voice lines.
namespace Vo {
inline constexpr int kWelcome = 0;
inline constexpr int kPlay = 1;
inline constexpr int kRehearsalStarts = 2;
// Only the ends of this run, 4 and 8, are named. Places 3, 12 and 13 have no name here either.
inline constexpr int kFirstPraise = 4;
inline constexpr int kLastPraise = 8;
inline constexpr int kSaveHint = 9;
inline constexpr int kSaved = 10;
inline constexpr int kTipReminder = 11;
inline constexpr int kReadyToRecord = 14;
inline constexpr int kAction = 15;
inline constexpr int kTips = 16;
inline constexpr int kLeadIn = 17;
inline constexpr int kContinueA = 18;
inline constexpr int kContinueB = 19;
inline constexpr int kContinueC = 20;
inline constexpr int kVolumeAlert = 21;
inline constexpr int kMusicVolumeTip = 22;
inline constexpr int kClapToRecord = 23;
inline constexpr int kClapToRehearse = 24;
inline constexpr int kRecordCountdown = 25;
inline constexpr int kInstructions = 26;
inline constexpr int kClapperOff = 27;
inline constexpr int kClapperOn = 28;
inline constexpr int kIfTooLoud = 29;
// One past the last place, 29, so it must grow with a line added at the end.
inline constexpr int kCount = 30;
}  // namespace Vo

}  // namespace SigilIDCreator
