#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Kestro {

/// The first scene's loader: it empties the bundle cache, loads the two sound banks' bundles and the main bundle one
/// after the other, then the scene "ApplicationLauncher". A bundle that fails is reported and asked for again after a
/// pause, so the game goes on once the network is back.
class LauncherLoader final : public engine::Component {
public:
    static void Describe(engine::Type<LauncherLoader>& type);

    static constexpr float kRetrySeconds = 2;

private:
    void OnStart() override;
    void LoadNext();
    void OnLoaded();
    void OnFailed(const std::string& bundleName, const std::string& error);

    std::size_t next = 0;
};

}  // namespace Kestro
