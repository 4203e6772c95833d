#pragma once

#include "games/towerdefence/data/DemoData.h"

namespace Kz9Tower {

/// The single owner of the game's tables, made when the first file group has loaded. It lasts until `Free` or the
/// end of the launch.
///
///     const DataGame& game = Settings::data()->GameData();
class Settings {
public:
    /// The tables read from the loaded "config" and "endless" files, made on the first call.
    static Settings& Create();
    static void Free();
    /// Absent before `Create` and after `Free`.
    static const DemoData* data();
    /// Puts tables in place of the loaded files' own.
    static void Use(DemoData tables);
};

}  // namespace Kz9Tower
