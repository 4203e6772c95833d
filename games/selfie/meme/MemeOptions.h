#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Selfie {

/// A background option of the meme or the scene mode, as the step machine drives it.
class ISceneBackground {
public:
    /// Shows or hides what the option keeps out of the choice screen; a scene background can be dragged only while
    /// they show.
    virtual void EnableExtraneousObjects(bool isActive) = 0;
    /// The option has been chosen: its parts learn whose they are and start their hints.
    virtual void TriggerVFXAndAssignReference() = 0;
    virtual void ForceStopAllVFX() = 0;

protected:
    ~ISceneBackground() = default;
};

/// Shows or hides each object of a background's list; a missing entry is logged and the rest go on.
void SetObjectsShown(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown,
                     const engine::SceneObject& owner);

/// A brand's background templates, in the order the choice shows them.
class MemeOptionCollection final : public engine::DataAsset {
public:
    static void Describe(engine::Type<MemeOptionCollection>& type);

    std::vector<engine::Ref<engine::SceneObject>> bgPrefabs;
};

/// Finds a brand's meme or scene options: among the app's own resources, or in the brand's bundle once its scene
/// change has loaded it.
struct LoadMemeOptionsAsset {
    static constexpr const char* MEME_OPTIONS_FOLDER = "Q9_Meme_Option_Configs/";
    static constexpr const char* SCENE_OPTIONS_FOLDER = "Q9_Scene_Option_Configs/";
    static constexpr const char* MEME_OPTIONS_SUFFIX = "_MemeOptions";
    static constexpr const char* SCENE_OPTIONS_SUFFIX = "_SceneOptions";
    static constexpr const char* MEME_OPTIONS_SUFFIX_ASSET = "_MemeOptions.asset";
    static constexpr const char* SCENE_OPTIONS_SUFFIX_ASSET = "_SceneOptions.asset";

    static engine::Ref<MemeOptionCollection> LoadMemeOptions(int brand);
    static engine::Ref<MemeOptionCollection> LoadSceneOptions(int brand);
    /// Absent, with an error, when the brand's bundle is not loaded; absent when it holds no such asset.
    static engine::Ref<MemeOptionCollection> LoadOptions(int brand, const std::string& folder,
                                                         const std::string& suffix,
                                                         const std::string& suffixWithExtension);
};

/// Holds an option's small picture.
class MemeSceneOption final : public engine::Component {
public:
    static void Describe(engine::Type<MemeSceneOption>& type);

    void SetPreviewImage(const engine::SceneObject& preview);

    engine::Ref<engine::Transform> m_scenePreviewContainer;
};

}  // namespace Selfie
