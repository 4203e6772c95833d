#pragma once

#include <functional>
#include <string>

#include "frameworks/pavo/app/AppTraits.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/loading/LoaderTraits.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "frameworks/pavo/util/UtilityTraits.h"
#include "platform/core/Owned.h"

namespace Pavo {

class SScreenManager;

/// Where the framework calls its game. Only `makeRouter` is required.
struct GameHooks {
    std::function<engine::Owned<SScreenManager>()> makeRouter;
    /// Opens every frame, with the unclamped step in milliseconds: the place to resolve a pending tap.
    std::function<void(float dt)> synchronizeEvents;
    /// The state of play that some bundle names depend on.
    std::function<BundleChoices()> bundleChoices;
    /// After the screens and services are freed. Every bundle may already be gone.
    std::function<void()> onTeardown;
};

/// Everything that differs between the games on this framework. A game writes its own row in its folder, adds its
/// hooks, and hands the result to `Register`:
///
///     Pavo::Profile profile = Orchard::PavoProfile();
///     profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
///     Pavo::Register(types, profile);
struct Profile {
    /// The type name that scenes give the game's application object: "Korvane.Orchard.Pavo.Core.SApplication".
    std::string ApplicationType() const { return TypeName("Core.SApplication"); }
    /// Any framework type under the game's own namespace.
    std::string TypeName(const std::string& type) const { return "Korvane." + name + ".Pavo." + type; }

    std::string name;  ///< For type names only: behaviour never depends on it.
    AppTraits app;
    BundleTraits bundles;
    LoaderTraits loader;
    DisplayTraits display;
    ScreenTraits screens;
    UtilityTraits utilities;
    GameHooks game;
};

/// The profile of the running game; the defaults of every trait while none is set. It is cheap: ask where you need it.
const Profile& CurrentProfile();
/// Lasts until the clean-up. The application object calls it as it is created.
void UseProfile(Profile profile);

}  // namespace Pavo
