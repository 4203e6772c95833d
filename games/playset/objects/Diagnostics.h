#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace Playset {

/// The full name under which the playset's scenes know a class of its own: "Com.Quillstep.Ferrit.FerritObject".
std::string FullTypeName(std::string_view className);

/// The set-up messages of the playset, reported by a component of the class `className`. Each starts "[type][step]: ",
/// names the component's object as its context, and is only logged: the component carries on without the missing piece.
namespace Diagnostics {
void RequiredComponent(const engine::Component& reporter, std::string_view className, std::string_view step,
                       std::string_view missingType);
/// The form for a missing sprite renderer, which names the object.
void RequiredComponentOnObject(const engine::Component& reporter, std::string_view className, std::string_view step,
                               std::string_view missingType);
void NullVariable(const engine::Component& reporter, std::string_view className, std::string_view step,
                  std::string_view variable, std::string_view tail = "is null!", bool asWarning = false);
void NullArgument(const engine::Component& reporter, std::string_view className, std::string_view step,
                  std::string_view argument);
void DuplicateInstance(const engine::Component& reporter, std::string_view className);
/// Any other set-up message: `text` follows the head.
void SetUp(const engine::Component& reporter, std::string_view className, std::string_view step, std::string_view text,
           bool asWarning = false);
}  // namespace Diagnostics

}  // namespace Playset
