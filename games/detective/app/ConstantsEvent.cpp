/*
 * Holds the launch's one set of events, which Events() hands out by reference, and turns the
 * string views of a scene request into owned strings for eventNewScene's listeners.
 */
#include "games/detective/app/ConstantsEvent.h"

#include "container/Debug.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace NivraOstrell {
namespace {
engine::PerLaunch<ConstantsEvent> events;
}

ConstantsEvent& Events() { return *events; }

void ConstantsEvent::DispatchNewScene(std::string_view scene, std::string_view bundle, bool additive) const {
    Debug::Log(fmt::format("ASSET BUNDLE - DISPATCH SCENE: {}", engine::Strings::Excerpt(scene)));
    eventNewScene.Raise(std::string(scene), std::string(bundle), additive);
}

}  // namespace NivraOstrell
