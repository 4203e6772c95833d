#pragma once

#include "games/recorder/flow/Prefs.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace SigilIDCreator {

/// The flags that the screens share. The first one made outlasts scene loads, and later copies destroy their objects.
class GameManager final : public engine::Component, public engine::Single<GameManager> {
public:
    static void Describe(engine::Type<GameManager>& type);

    void DeletePrefs() { Prefs::DeleteAll(); }

    bool DebugMode = false;
    bool VolumeAlertShown = false;
    bool isClapper = false;         ///< Claps start the rehearsal and the recording.
    bool isSettingsOpened = false;  ///< Claps go to the settings panel's test area instead.

private:
    void OnCreate() override;
};

}  // namespace SigilIDCreator
