#pragma once

#include "games/recorder/clap/Clapper.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

class RecordController;

/// The clap prompt. While it shows, a double clap starts the rehearsal or the record countdown.
class ClapperStarter final : public engine::Component {
public:
    static void Describe(engine::Type<ClapperStarter>& type);

    void Show();

    engine::Ref<Clapper> clapper;
    engine::Ref<engine::Animator> clapAnimator;
    engine::Ref<RecordController> recordController;

private:
    void OnEnable() override { clapAnimator->SetBool("active", true); }
    void OnStart() override;

    bool IsListening() const;
    void ClapListener(int numOfClaps);
    void ClapGroupListener(int numOfClaps);
};

}  // namespace SigilIDCreator
