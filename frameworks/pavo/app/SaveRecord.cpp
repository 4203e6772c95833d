/*
 * Gives save reading and writing their shared log lines, and sets aside a file whose record cannot
 * be carried on with.
 */
#include "frameworks/pavo/app/SaveRecord.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"

namespace Pavo {

bool SaveRecord::IsCurrent(std::string_view fileName, int found, int wanted, bool whole,
                           std::string_view outdatedWarning) {
    if (found == wanted && whole) return true;
    if (!outdatedWarning.empty()) AppLog::Warn(outdatedWarning);
    // The reason names both versions: a record of version 1 where 2 is wanted gives "its data
    // version is 1, not 2".
    engine::SaveFile::SetAside(fileName, fmt::format("its data version is {}, not {}", found, wanted));
    return false;
}

void SaveRecord::Warn(std::string_view warning) { AppLog::Warn(warning); }

void SaveRecord::ReportReading() { AppLog::Info("Loading save data"); }

void SaveRecord::ReportRead(engine::SaveState state, std::string_view damagedWarning) {
    AppLog::WarnIf(state == engine::SaveState::Damaged, damagedWarning);
}

void SaveRecord::ReportWriting() { AppLog::Info("Writing save data"); }

}  // namespace Pavo
