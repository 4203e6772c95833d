#pragma once

#include <string_view>

#include "frameworks/stagekit/app/MainBase.h"
#include "games/detective/mystery/Places.h"

namespace NivraOstrell {

/// Runs the game: answers flow events, loads the scenes that the mystery asks for, and unloads the bundles behind it.
class Main final : public StageKit::MainBase {
public:
    static void Describe(engine::Type<Main>& type);

    /// The stored setting of the mute switch.
    static constexpr std::string_view kMuteKey = "NivraOstrell_mute";

    bool isDebug = false;  ///< Adds scenes by name, without asking for their bundles.

private:
    void OnCreate() override;
    StageKit::Profile MakeProfile() const override;
    void Start() override;
    void HandleFlowEvent(StageKit::FLOW_EVENT event) override;
    void OnSceneLoad(const std::string& scene) override;
    void AbandonLevel() override { currentSceneBundle = kMenu.bundle; }

    void LoadNewScene(const std::string& scene, const std::string& bundle, bool additive);
    engine::Routine LoadAfterAWhile(std::string scene, std::string bundle);
    void OpenMenu();

    std::string currentSceneBundle{kMenu.bundle};  ///< Of the latest load that was begun.
    std::string previousSceneBundle;               ///< Of the scene that is in place until that load is over.
};

}  // namespace NivraOstrell
