#pragma once

#include "games/recorder/flow/Prefs.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Speaks the lead-in of the rehearsal's countdown whenever it is activated.
class BeforeRehearsalCountdownAudio final : public engine::Component {
public:
    static void Describe(engine::Type<BeforeRehearsalCountdownAudio>& type);

    void DeletePrefs() { Prefs::DeleteAll(); }

private:
    void OnEnable() override;
};

}  // namespace SigilIDCreator
