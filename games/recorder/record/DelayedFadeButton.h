#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace SigilIDCreator {

/// Keeps the canvas group beside it hidden and locked until it is told to show.
class DelayedFadeButton final : public engine::Component {
public:
    static void Describe(engine::Type<DelayedFadeButton>& type);

    /// True fades it in after a pause; false shows it at once.
    void EnableDelayedShow(bool value);

    bool allowShow = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine DelayShow();

    engine::CanvasGroup& canvasGroup() const { return RequireComponent<engine::CanvasGroup>(); }
};

}  // namespace SigilIDCreator
