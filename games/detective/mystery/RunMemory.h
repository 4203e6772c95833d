#pragma once

#include "games/detective/app/Constants.h"
#include "platform/core/Service.h"

namespace NivraOstrell {

/// What outlasts launches on purpose: until the app closes, a child is taught to look around only once, and keeps the
/// way of looking that was chosen then.
struct RunMemory final : engine::Service {
    bool isFirstSession = true;
    INPUT_TYPE inputType = INPUT_TYPE::GYRO;
};

}  // namespace NivraOstrell
