/*
 * Builds the messages that components log about missing parts, null values, bad set-up and
 * duplicates. The public functions differ in wording and mostly share one prefix; all pass their
 * text to `Report`, which adds the reporter's path and picks the log level. They only log and
 * return, so the caller must still handle the failure.
 */
#include "games/playset/objects/Diagnostics.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Component.h"

namespace Playset {
namespace {

// The final dot is needed, since the class name is joined on directly.
constexpr std::string_view kNamespace = "Com.Quillstep.Ferrit.";
constexpr std::string_view kHighlight = "! Click here to highlight error object";

std::string Head(std::string_view className, std::string_view step) {
    return fmt::format("[{}][{}]: ", FullTypeName(className), step);
}

// The path goes in brackets at the end, so that two objects with the same fault give different
// lines.
void Report(const engine::Component& reporter, bool asWarning, const std::string& text) {
    const std::string line = fmt::format("{} ({})", text, reporter.Path());
    asWarning ? engine::Log::Warning(line) : engine::Log::Error(line);
}

}  // namespace

std::string FullTypeName(std::string_view className) { return fmt::format("{}{}", kNamespace, className); }

namespace Diagnostics {

void RequiredComponent(const engine::Component& reporter, std::string_view className, std::string_view step,
                       std::string_view missingType) {
    Report(reporter, false,
           fmt::format("{}ERROR: A component of type {} is required on this object{}", Head(className, step),
                       missingType, kHighlight));
}

void RequiredComponentOnObject(const engine::Component& reporter, std::string_view className, std::string_view step,
                               std::string_view missingType) {
    Report(reporter, false,
           fmt::format("{}ERROR: A component of type {} is required on this {}{}", Head(className, step), missingType,
                       engine::Strings::Excerpt(reporter.name()), kHighlight));
}

// `tail` completes the sentence, with its own verb and punctuation: `m_owner` and "is null!" give
// "The variable m_owner is null!". The word ERROR stays even when it is logged as a warning.
void NullVariable(const engine::Component& reporter, std::string_view className, std::string_view step,
                  std::string_view variable, std::string_view tail, bool asWarning) {
    Report(reporter, asWarning, fmt::format("{}ERROR: The variable {} {}", Head(className, step), variable, tail));
}

void NullArgument(const engine::Component& reporter, std::string_view className, std::string_view step,
                  std::string_view argument) {
    Report(reporter, false, fmt::format("{}ERROR: the argument {} is null!", Head(className, step), argument));
}

// The text follows the prefix as given, without the word ERROR.
void SetUp(const engine::Component& reporter, std::string_view className, std::string_view step, std::string_view text,
           bool asWarning) {
    Report(reporter, asWarning, fmt::format("{}{}", Head(className, step), text));
}

// Builds its own prefix because the type name appears twice; the step is fixed as Awake. Removing
// the extra instance is up to the caller.
void DuplicateInstance(const engine::Component& reporter, std::string_view className) {
    const std::string type = FullTypeName(className);
    Report(reporter, false,
           fmt::format("[{0}][Awake]: Detected multiple instance of {0}. Removing extra instance. Please make sure to "
                       "remove ALL duplicate instances in editor!",
                       type));
}

}  // namespace Diagnostics
}  // namespace Playset
