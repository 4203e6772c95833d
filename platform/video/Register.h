/*
 * Declares the call that registers the video types and decoder.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterVideo(TypeRegistry& types);

}  // namespace engine
