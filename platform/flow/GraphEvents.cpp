/*
 * Keeps one event behind a `PerLaunch` holder, which `Raise` and the listeners added through
 * `Heard` share.
 */
#include "platform/flow/GraphEvents.h"

#include "platform/core/PerLaunch.h"

namespace engine {
namespace {

PerLaunch<Event<std::string>> heard;

}  // namespace

void GraphEvents::Raise(const std::string& name) { heard->Raise(name); }

Event<std::string>& GraphEvents::Heard() { return *heard; }

}  // namespace engine
