#pragma once

#include <string>
#include <vector>

#include "frameworks/selfievariables/BackButton.h"
#include "frameworks/variables/values/Types.h"
#include "platform/flow/GraphTask.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace Selfie {

class VideoPlayback;

/// The base of the buttons that save something to the device's photos: each reacts to its own button's click.
class CameraRollButton : public engine::Component {
public:
    static void Describe(engine::Type<CameraRollButton>&) {}

protected:
    virtual void Save() = 0;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> m_button;
};

/// Saves the texture of a sprite.
class SaveImageToCameraRollOnClick final : public CameraRollButton {
public:
    static void Describe(engine::Type<SaveImageToCameraRollOnClick>& type);
    Variables::SpriteField m_spriteToSave;

private:
    void Save() override;
};

/// Saves a copy of the file at a path.
class SavePathToCameraRollOnClick final : public CameraRollButton {
public:
    static void Describe(engine::Type<SavePathToCameraRollOnClick>& type);
    engine::Ref<Variables::StringVariable> m_pathToSave;

private:
    void Save() override;
};

/// Saves a copy of a kept video, once a showing.
class SaveVideoToCameraRollOnClick final : public CameraRollButton {
public:
    static void Describe(engine::Type<SaveVideoToCameraRollOnClick>& type);
    Variables::StringField m_videoPath;

private:
    void OnEnable() override;
    void Save() override;
};

/// Saves a picture into the gallery folder with its thumbnail, and gives its path. No limit, no report.
class SaveImageToPhotosAction final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SaveImageToPhotosAction>& type);
    engine::GraphValue<engine::Ref<engine::Texture>> image;
    engine::GraphValue<engine::Ref<Variables::StringVariable>> path;

private:
    void OnExecute() override;
};

class SaveImageToCameraRollAction final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SaveImageToCameraRollAction>& type);
    engine::GraphValue<engine::Ref<engine::Texture>> image;

private:
    void OnExecute() override;
};

/// Where the child is taking pictures: 0 photos, 1 videos.
class SetCurrentPhotoLocation final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetCurrentPhotoLocation>& type);
    engine::GraphValue<int> photoLocation;

private:
    void OnExecute() override;
};

/// Lets its control be used only when there is something to show, as the scene starts.
class SetInteractableIfPhotosExist final : public engine::Component {
public:
    static void Describe(engine::Type<SetInteractableIfPhotosExist>& type);
    engine::Ref<engine::Selectable> m_selectable;
    int m_photoLocation = 0;

private:
    void OnStart() override;
};

/// The selfie flow's two buttons: confirm shows, next hides, as a flow begins again.
class SelfieStateManager final : public engine::Component, public Variables::SelfieFlow {
public:
    static void Describe(engine::Type<SelfieStateManager>& type);
    void ResetState();
    engine::Ref<engine::SceneObject> NextButton() const override { return m_btnSelfieNext; }
    engine::Ref<engine::SceneObject> ConfirmButton() const override { return m_btnSelfieConfirm; }
    engine::Ref<engine::SceneObject> m_btnSelfieNext;
    engine::Ref<engine::SceneObject> m_btnSelfieConfirm;
};

/// Shows the scrapbook's first photos, each in its item's own copy of the sprite variable, and hides the rest.
class UpdateScrapbookPhotos : public engine::ActionTask {
public:
    static void Describe(engine::Type<UpdateScrapbookPhotos>& type);
    engine::GraphValue<engine::ObjectList> sprites;
    engine::GraphValue<int> numTextures;
    engine::GraphValue<engine::ObjectList> photoGameObjects;
    engine::GraphValue<engine::Ref<Variables::SpriteVariable>> photoVariable;

protected:
    void OnExecute() override;
    /// For each item that is shown, before it shows.
    virtual void Fill(Variables::InstanceVariables&, std::size_t) {}
};

/// The same for videos, with each item's video and record paths.
class UpdateScrapbookVideos final : public UpdateScrapbookPhotos {
public:
    static void Describe(engine::Type<UpdateScrapbookVideos>& type);
    engine::GraphValue<engine::Ref<Variables::StringVariable>> videoVariable;
    engine::GraphValue<engine::Ref<Variables::StringVariable>> metadataVariable;
    engine::GraphValue<std::vector<std::string>> videoPaths;
    engine::GraphValue<std::vector<std::string>> metadataPaths;

private:
    void Fill(Variables::InstanceVariables& item, std::size_t index) override;
};

/// Plays the video whose path its variable holds, and each new one.
class SetVideoFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetVideoFromVariable>& type);
    Variables::StringField m_path;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(const std::string& current, const std::string& previous);

    engine::Ref<VideoPlayback> m_videoPlayer;
};

}  // namespace Selfie
