#pragma once

namespace rig {

/// Tests need no display, graphics card, sound card or network, and after this call use none that the machine has.
/// A program that calls it also gets our settings for the sanitizers.
void IsolateFromMachine();

}  // namespace rig
