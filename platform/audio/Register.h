/*
 * Declares the call that registers audio's components and file formats.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);

}  // namespace engine
