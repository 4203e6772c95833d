/*
 * Backs two developer menu buttons: one runs the save reset of the app's profile, the other
 * empties the engine's bundle cache.
 */
#include "frameworks/appshell/cheats/CheatsMenu.h"

#include "container/Debug.h"
#include "platform/assets/BundleCache.h"

namespace Quillstep {

void CheatsMenu::Describe(engine::Type<CheatsMenu>& type) {
    type.Base<ShellComponent>()
        .Method("ClearSave", &CheatsMenu::ClearSave)
        .Method("ClearBundleCache", &CheatsMenu::ClearBundleCache);
}

void CheatsMenu::ClearSave() {
    // For a profile without a reset the button does nothing.
    if (Shell().profile().clearSave) Shell().profile().clearSave();
}

void CheatsMenu::ClearBundleCache() {
    if (!engine::BundleCache::Clear()) Debug::LogWarning("The bundle cache was not emptied: bundles are in use");
}

}  // namespace Quillstep
