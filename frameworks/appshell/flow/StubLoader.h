#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"

namespace Quillstep {

/// The component of an app's stub scene: it has the bundle manager load the bundle of the start-up scene, and then
/// loads that scene in single mode, without the loading screen. With bundles off it loads the scene at once. Some apps
/// start it when it is first enabled; the others through a binding to `LoadGame`.
class StubLoader final : public ShellComponent {
public:
    static void Describe(engine::Type<StubLoader>& type);

    void LoadGame();

    std::string m_startupScene;     ///< A name or a path.
    std::string m_assetBundleName;  ///< The bundle found for it.

private:
    void OnEnable() override;
    engine::Routine LoadInitialBundleAndScene();

    bool wasEnabled = false;
};

/// The stub of an app with two entries, each bound to a control of the stub scene. The scene-to-bundle table, from the
/// app's permanently loaded bundle, names each entry's bundle.
class EntryStubLoader final : public ShellComponent {
public:
    static void Describe(engine::Type<EntryStubLoader>& type);

    void loadGlimlets();
    void loadDmp();

    std::string m_glimletsScene;
    std::string m_dmpScene;
    std::string sceneName;  ///< The entry chosen last: a start that still waits goes on with it.
    std::string assetBundleName;
    bool AutoLoadDressmorph = false;

private:
    void OnCreate() override;
    void LoadEntry(const std::string& scene);
    engine::Routine LoadInitialBundleAndScene();
};

}  // namespace Quillstep
