#pragma once

#include "games/recorder/flow/Prefs.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

class RecordController;

/// On the tips button: draws attention to it after a while, except on the first visit and after a result.
class TipReminder final : public engine::Component {
public:
    static void Describe(engine::Type<TipReminder>& type);

    void TellTip();
    void StopListening() { tipped = true; }
    void DeletePrefs() { Prefs::DeleteAll(); }

    float timeToWait = 5;  ///< In seconds.
    engine::Ref<RecordController> recordController;

private:
    void OnStart() override;
    engine::Routine WaitingToRemind(float seconds);

    bool tipped = false;
};

}  // namespace SigilIDCreator
