#include "games/recorder/flow/Prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

/// The loudness of a sample, as the microphone gives it.
constexpr float kQuietest = 0, kLoudest = 1;
constexpr float kFarTooLoud = 1'000'000;  ///< For the checks over every sample, as a threshold and as a volume.

}  // namespace

bool Prefs::IsClapperOn(bool byDefault) {
    if (!StoredSettings::Has(kClapperToggle)) return byDefault;
    const std::string stored = StoredSettings::GetString(kClapperToggle);
    if (stored == "true" || stored == "false") return stored == "true";
    // The next toggle would write over it.
    StoredSettings::SetAside(kClapperToggle, "it is neither \"true\" nor \"false\"");
    return byDefault;
}

std::optional<float> Prefs::StoredClapThreshold() {
    if (!StoredSettings::Has(kClapperVolume)) return std::nullopt;
    // A key that holds no float reads as the fallback, and is no threshold either.
    const float stored = StoredSettings::GetFloat(kClapperVolume, std::numeric_limits<float>::quiet_NaN());
    if (stored >= kQuietest && stored <= kLoudest) return stored;
    // The settings would write over it as soon as they open.
    StoredSettings::SetAside(kClapperVolume, std::isnan(stored)
                                                 ? std::string("it holds no loudness")
                                                 : fmt::format("a loudness of {} is beyond 0 to 1", stored));
    return std::nullopt;
}

std::optional<float> Prefs::StoredStartingVolume(float lowest, float highest) {
    if (!StoredSettings::Has(kStartingVolume)) return std::nullopt;
    const float stored = StoredSettings::GetFloat(kStartingVolume, std::numeric_limits<float>::quiet_NaN());
    if (stored >= lowest && stored <= highest) return stored;
    // The screen writes the slider's value over it as soon as it opens.
    const std::string why =
        std::isnan(stored) ? std::string("it holds no volume")
                           : fmt::format("a volume of {} is beyond the slider's {} to {}", stored, lowest, highest);
    StoredSettings::SetAside(kStartingVolume, why);
    return std::nullopt;
}

void Prefs::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kClapperToggle)});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number,
                            .name = std::string(kClapperVolume),
                            .writeOversized = [] { StoredSettings::SetFloat(kClapperVolume, kFarTooLoud); }});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number,
                            .name = std::string(kStartingVolume),
                            .writeOversized = [] { StoredSettings::SetFloat(kStartingVolume, kFarTooLoud); }});
    for (const auto key : {kFirstRehearsal, kFirstReminder})
        StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = std::string(key)});
}

bool Prefs::MarkVisit(std::string_view key) {
    if (StoredSettings::Has(key)) return false;
    StoredSettings::SetInt(key, 1);
    return true;
}

void Prefs::DeleteAll() {
    for (const auto key : {kStartingVolume, kClapperToggle, kClapperVolume, kFirstRehearsal, kFirstReminder}) {
        StoredSettings::Delete(key);
    }
}

}  // namespace SigilIDCreator
