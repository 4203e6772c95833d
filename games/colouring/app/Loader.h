#pragma once

#include <string>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace VelmoraColoring {

/// Start-up hook: once the host has handed over the game URL, it preloads again and reopens the first scene.
class Loader final : public engine::Component {
public:
    static void Describe(engine::Type<Loader>& type);
    void LoadGame();

private:
    void OnStart() override;
};

/// The "Loader" scene, which every change of scene passes through for a second.
class LoaderScene final : public engine::Component {
public:
    static void Describe(engine::Type<LoaderScene>& type);

private:
    engine::Routine OnStartRoutine();
    void OnStart() override;
};

/// The version label.
class VersionNum final : public engine::Component {
public:
    static void Describe(engine::Type<VersionNum>& type);

    engine::Ref<engine::Text> txtVer;
    std::string scriptVer = "v2.3.5";

private:
    void OnCreate() override;
};

}  // namespace VelmoraColoring
