/*
 * Keeps two stores: the profiles, in a service of the engine, and the live App objects, which last
 * for one launch. AddApp and UseHooks fill the first in either order, and App::Of builds an App
 * from it on the first call and returns that same one afterwards. An App refers to its profile but
 * copies the game id, so SetGameId leaves the profile as it was.
 */
#include "frameworks/appshell/app/App.h"

#include <map>

#include "container/Debug.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Service.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace Quillstep {
namespace {

class AppLibrary final : public engine::Service {
public:
    std::map<std::string, AppProfile> profiles;
};

engine::PerLaunch<std::map<std::string, App>> apps;

/// A game id names a folder of its own inside the data folder, and nothing else.
bool IsFolderName(const std::string& id) {
    return !id.empty() && id.find_first_of("/\\:") == std::string::npos && engine::Files::StaysInside(id);
}

}  // namespace

void AddApp(AppProfile profile) {
    auto& profiles = engine::Use<AppLibrary>().profiles;
    // An app may have handed in its hooks first.
    if (const auto known = profiles.find(profile.name); known != profiles.end()) profile.hooks = known->second.hooks;
    // The key needs its own copy, because the profile's name moves into the map along with the
    // profile.
    std::string name = profile.name;
    profiles.insert_or_assign(std::move(name), std::move(profile));
}

void UseHooks(const std::string& app, AppHooks hooks) {
    // Makes an entry when the app is not yet added; AddApp later replaces it but carries its hooks
    // over.
    AppProfile& profile = engine::Use<AppLibrary>().profiles[app];
    profile.name = app;
    profile.hooks = std::move(hooks);
}

App& App::Of(const std::string& name) {
    const auto found = apps->find(name);
    if (found != apps->end()) return found->second;
    // The App keeps this reference. It stays valid because a std::map never moves its elements,
    // and AddApp assigns to an existing entry in place.
    const AppProfile& profile = engine::Use<AppLibrary>().profiles.at(name);
    return apps->try_emplace(name, profile).first->second;
}

// Asks whether the map exists before looking into it, so the question alone does not make it.
bool App::Exists(const std::string& name) { return apps.Exists() && apps->contains(name); }

App::App(const AppProfile& profile) : appProfile(profile), gameId(profile.gameId), bundlePrefix(profile.gameId + "_") {}

bool App::SetGameId(const std::string& id) {
    if (!IsFolderName(id)) {
        Debug::LogError("Refused the game id \"" + engine::Strings::Excerpt(id) + "\": it must name one folder");
        return false;
    }
    // Moves SaveFolder() only: bundlePrefix was built in the constructor and keeps the first id.
    gameId = id;
    return true;
}

std::string App::SaveFolder() const {
    return engine::Files::Join(engine::Application::Settings().dataFolder.string(), gameId);
}

// Brand 100 is "SHARED" even when the app has a hook; without a hook, brand 3 is "3".
std::string App::BrandName(int brand) const {
    if (brand == kSharedBrand) return "SHARED";
    if (hooks().brandName) return hooks().brandName(brand);
    return std::to_string(brand);
}

void ShellComponent::Describe(engine::Type<ShellComponent>& type) { type.Field("app", &ShellComponent::app); }

}  // namespace Quillstep
