#pragma once

namespace Selfie {

/// Hands the variable kit what its selfie copy asks of this app: the shared objects, the mode and the face picture,
/// the loading screen, the profile's group and the mode events.
void UseKitHooks();

}  // namespace Selfie
