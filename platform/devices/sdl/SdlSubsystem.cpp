/*
 * Pairs one SDL start with one stop, skipping the stop if the start failed.
 */
#include "platform/devices/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags), isRunning(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (isRunning) SDL_QuitSubSystem(flags);
}

}  // namespace engine
