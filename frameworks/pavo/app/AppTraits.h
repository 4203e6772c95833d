#pragma once

#include <string>

#include "platform/core/math/Vec.h"

namespace Pavo {

/// How the sound settings are laid out, and how a wrong sound is reported.
struct SoundTableTraits {
    std::string resource = "audio";  ///< The JSON file that holds "sounds".
    std::string idKey = "l";         ///< The key of a sound's id; "l" is also its clip's name.
    std::string bundleKey = "ab";    ///< Empty: every clip is in the common bundle.
    std::string groupKey;            ///< Empty: sounds have no group.
    int musicChannels = 2;
    bool hasSpatialSettings = false;
    bool dropsStoppedMusic = false;  ///< `StopSoundsBgs` lets go of the music clips.
    bool stepsSoundManager = false;
    bool warnsOfBadIndex = false;  ///< A warning, not an error.
    bool warnsOfUnknownId = false;
    bool looksUpRecordsQuietly = false;
    bool setsVolumeByHandle = true;  ///< An unknown id is reported as a bad handle.
    bool requiresIntroClip = false;  ///< Without it, `PlayBgWithIntro` plays nothing.
};

/// What stands in for a clip that no file holds.
enum class MissingClip { WarnAndShowImage, FailAndShowImage, UseErrorClip };

/// What differs between the games in their application object, pointer handlers and actors.
struct AppTraits {
    std::string buildStamp;
    engine::Vec2 referenceSize;
    float maxStepMs = 50;
    bool logsDevice = true;
    bool countsFrames = true;
    bool forwardsGuiPass = false;
    bool hasEffectTable = false;  ///< The file "config" lists the particle effects under "effects".
    bool turnsOffTouchAsMouse = false;
    bool swapsObjectsByAspect = false;  ///< See `SceneVariants`.
    /// The scene brings the canvas ("AppCanvas"), and the router is made once the bundles are ready.
    bool usesSceneCanvas = false;
    std::string loadErrorPrefix = "SApplication::OnAssetsLoadError(): ";

    /// Checks size and orientation before each frame's work. Otherwise the reference size fixes the orientation.
    bool followsOrientation = false;
    int resizeDelayFrames = 0;
    /// The simulated notch is on the left only, and is switched by `SetFakeNotchEnabled`, on any platform.
    bool hasSwitchedNotch = false;

    std::string fileLookupName = "GetKinetraFileData";  ///< For the log.
    MissingClip missingClip = MissingClip::WarnAndShowImage;
    bool hasPlainImages = true;  ///< Image objects are plain display objects, and take touches.
    SoundTableTraits sounds;

    /// Pointer handlers add their trigger with the first listener, and know only enter, exit, down, up and click.
    bool hasBasicPointerHandlers = true;
    bool keepsTriggerWhenFreed = false;

    /// Actors move and turn their clip's transform itself (in depth too, and anticlockwise), and may have no clip name.
    bool actorsDriveTransform = false;
};

}  // namespace Pavo
