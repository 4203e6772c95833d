#pragma once

#include "frameworks/appshell/app/App.h"

namespace Quillstep {

/// The developer menu's buttons: replay the first run, or fetch every bundle again.
class CheatsMenu final : public ShellComponent {
public:
    static void Describe(engine::Type<CheatsMenu>& type);

    /// Resets the app's save and writes it at once.
    void ClearSave();
    /// Empties the engine's whole bundle cache. Bundles that are loaded keep it from being emptied, which is logged.
    void ClearBundleCache();
};

}  // namespace Quillstep
