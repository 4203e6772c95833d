#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A file's content, shared with the threads that decode it so that it outlives its bundle.
using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

/// An encoded sound or video: in memory, or under this path or web address.
using MediaSource = std::variant<SharedBytes, std::string>;

}  // namespace engine
