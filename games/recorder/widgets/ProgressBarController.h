#pragma once

#include "games/recorder/record/RecordController.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Marks the progress bar. It does nothing: the timelines fill the bar.
class ProgressBarController final : public engine::Component {
public:
    static void Describe(engine::Type<ProgressBarController>& type) {
        type.Field("recordController", &ProgressBarController::recordController);
    }

    engine::Ref<RecordController> recordController;
};

}  // namespace SigilIDCreator
