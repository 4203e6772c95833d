#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/loading/GroupsLoader.h"
#include "frameworks/pavo/loading/StagedLoader.h"

namespace engine {
class Scene;
class SceneLoad;
}  // namespace engine

namespace Zipwick {

/// A bundle to fetch, and a scene in it to load beside the others.
struct ABLoadItem {
    std::string assetBundle;
    std::string sceneName{};  ///< Empty: only the bundle.
    bool isMainScene = false;
    bool load = true;
};

/// Waits for the loader manager's urls manifest, then its content groups, then a scene if it was given one, a step at
/// least for each, and asks the router for its next screen again. After a group that fails it stays: the game tries
/// none again.
class GuiLoader final : public Pavo::GroupsLoader {
public:
    GuiLoader(std::string clipName, Groups groups, std::string nextScreen, std::string sceneName = {});

    void Free() override;
    /// Makes the scene active, and asks for the next screen.
    virtual void OnSceneLoadComplete(engine::Scene& scene);

private:
    void OnCreate() override;
    bool WatchAfterGroups() override;
    void Leave() override;

    bool m_hasClip;
    std::string m_sceneName;
    std::shared_ptr<engine::SceneLoad> m_sceneLoadOp;
};

/// Fetches bundles and the scenes in them, and the content groups beside them, with a percentage on its bar. A
/// bundle that cannot be fetched is logged; once the other loads have ended, what this load brought in (scenes too)
/// is let go, and the main menu comes back.
class GuiABLoader final : public Pavo::StagedLoader {
public:
    GuiABLoader(std::string nextScreen, Groups groups, std::vector<ABLoadItem> items);

    void Free() override;

private:
    void OnCreate() override;
    void SetPercentLoaded(float value) override;
    void GiveUp() override;

    std::vector<std::string> m_broughtIn;        ///< Bundles that this load asked for and were not loaded before.
    std::vector<std::string> m_scenesBroughtIn;  ///< And scenes.
};

}  // namespace Zipwick
