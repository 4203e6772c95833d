#include "platform/core/Bounds.h"

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace engine {
namespace {
constexpr std::size_t kNameShown = 60;  ///< Of a table's or a field's name, which may come from the file itself.
}

void ThrowOutOfBounds(std::string_view table, std::string_view field, std::int64_t value, std::int64_t least,
                      std::int64_t most) {
    throw FormatError(Strings::Excerpt(table, kNameShown) + ": " + Strings::Excerpt(field, kNameShown) + " is " +
                      std::to_string(value) + ", outside " + std::to_string(least) + " to " + std::to_string(most));
}

}  // namespace engine
