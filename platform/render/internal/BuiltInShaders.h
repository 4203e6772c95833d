#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Writes no colour, and nothing at all where its texture is transparent.
constexpr std::string_view kMaskShader = "Hidden/Mask";
/// Stands in for a shader that does not compile.
constexpr std::string_view kErrorShader = "Hidden/Error";
/// What a camera draws its depth picture with.
constexpr std::string_view kDepthShader = "Hidden/Depth";

std::optional<std::string_view> BuiltInShaderSource(std::string_view name);

}  // namespace engine
