#pragma once

#include <optional>
#include <string_view>

namespace SigilIDCreator {

/// The recorder's stored settings.
namespace Prefs {

inline constexpr std::string_view kStartingVolume = "startingVolume";  ///< The music slider's value.
inline constexpr std::string_view kClapperToggle = "ClapperToggle";    ///< "true" or "false".
inline constexpr std::string_view kClapperVolume = "ClapperVolume";    ///< The detector's threshold.
inline constexpr std::string_view kFirstRehearsal = "FirstRehearsal";  ///< 1 after the first visit.
inline constexpr std::string_view kFirstReminder = "FirstReminder";    ///< 1 after the visit that has no reminder.

/// A toggle that is neither "true" nor "false" is set aside, and reads as `byDefault`.
bool IsClapperOn(bool byDefault);
/// The clap threshold last chosen in the settings, if one was. A sample's loudness runs from 0 to 1, so a stored
/// threshold beyond that, or none at all, is no value that the slider wrote: it is set aside, and reads as none.
std::optional<float> StoredClapThreshold();
/// The music slider's value last chosen, if one was. The slider writes only values within its limits, so a stored
/// one beyond them, or none at all, is set aside, and reads as none.
std::optional<float> StoredStartingVolume(float lowest, float highest);
/// Each of them, to the checks over every sample.
void DeclareStoredRecords();
/// Sets a first-visit flag. True if it had not been set.
bool MarkVisit(std::string_view key);
/// Leaves the other games' settings alone.
void DeleteAll();

}  // namespace Prefs

}  // namespace SigilIDCreator
