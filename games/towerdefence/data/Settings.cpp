/*
 * Keeps one set of parsed tables per launch: `Create` reads them from the loaded files, `Use`
 * replaces them and `Free` drops them, so a pointer taken from `data` must not outlive either of
 * the last two calls.
 */
#include "games/towerdefence/data/Settings.h"

#include <optional>

#include "frameworks/pavo/app/SApplication.h"
#include "platform/core/PerLaunch.h"

namespace Kz9Tower {
namespace {

struct Tables {
    Settings settings;
    std::optional<DemoData> data;
};

engine::PerLaunch<Tables> tables;

}  // namespace

Settings& Settings::Create() {
    // Tables that `Use` put in beforehand stay, and no file is read.
    if (!tables->data) {
        Use(DemoData(Pavo::SApplication::GetJSONData("config"), Pavo::SApplication::GetJSONData("endless")));
        // The engine gives its own matrix back when the game is left.
        tables->data->ApplyPhysicsLayers();
    }
    return tables->settings;
}

void Settings::Use(DemoData data) { tables->data.emplace(std::move(data)); }

void Settings::Free() { tables->data.reset(); }

const DemoData* Settings::data() { return tables->data ? &*tables->data : nullptr; }

}  // namespace Kz9Tower
