#pragma once

#include <string_view>

namespace StageKit {

/// Keeps the sound manager's mute switch in the stored setting that the profile names.
struct MuteSetting {
    static void Load();
    static void Save();
    /// Declares the game's setting, the one its profile names, to the checks over every sample.
    static void Declare(std::string_view muteKey);
};

}  // namespace StageKit
