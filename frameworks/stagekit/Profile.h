#pragma once

#include <string>

namespace StageKit {

/// What differs between the games that stand on the kit. A game's `MainBase` hands it in.
struct Profile {
    std::string startBundleName;  ///< The menu's bundle, unless the scene's `GameManager` names one.
    std::string muteKey;          ///< The stored setting that holds the mute switch.

    float wipeHalfSeconds = 0.53333336f;  ///< To cover the screen, and again to uncover it.

    /// The manager loads nothing until it gets "SetGameURL", and meanwhile restores "currentLevel". Otherwise it loads
    /// the menu in its first frame.
    bool waitsForGameUrl = false;
    bool announcesStoreWrites = true;   ///< As the hub's `eventUpdateDisplay`.
    bool reportsTapsAndDrags = false;   ///< Otherwise the input reports swipes only.
    bool savesMuteOnToggle = false;     ///< Otherwise the game saves it when it sees fit.
    bool tintsSpriteRenderers = false;  ///< See `QZV::GameObjectTween`.
    bool logsVerbosely = false;         ///< Also logs music, the wipe's hiding, and each screen before it is built.
};

/// The running game's. It holds the defaults until `Begin`.
const Profile& CurrentProfile();

/// Sets the profile for this launch, and leads QZV's store writes and subtitles to the `Hub`.
void Begin(const Profile& profile);

}  // namespace StageKit
