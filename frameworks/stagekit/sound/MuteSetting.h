#pragma once

namespace StageKit {

/// Keeps the sound manager's mute switch in the stored setting that the profile names.
struct MuteSetting {
    static void Load();
    static void Save();
};

}  // namespace StageKit
