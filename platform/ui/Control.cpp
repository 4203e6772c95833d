/*
 * Registers a control with the UI service as it is constructed.
 */
#include "platform/ui/Control.h"

#include "platform/ui/internal/UiService.h"

namespace engine {

Control::Control() { Use<UiService>().controls.Add(*this); }

}  // namespace engine
