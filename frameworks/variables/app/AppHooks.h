#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {
class Asset;
class SceneObject;
}  // namespace engine

namespace Variables {

/// What the selfie app's copy of the kit asks of the app that it is compiled with. The app hands these in as it
/// registers, and they stay for the whole run; a member left empty answers as an app without that service would.
struct AppHooks {
    /// The scene object shared under that name in the app's inventory; none when there is none.
    engine::Ref<engine::SceneObject> (*sharedObject)(const std::string& name) = nullptr;
    /// The on-screen width in pixels of the camera's picture while the child makes a face, and 0 in other modes.
    int (*faceModePictureWidth)() = nullptr;
    /// Changes the scene through the app's loading screen, which saves and swaps the bundles first.
    void (*loadScene)(const std::string& scene) = nullptr;
    /// The selfie mode the child is in, as its number (0 makes a face, 1 a selfie, 2 a meme, 3 a scene).
    int (*selfieMode)() = nullptr;
    /// True when the profile's group is the grown-ups' channel rather than the junior one.
    bool (*channelProfile)() = nullptr;
    /// Sends the mode event of the current brand and mode, with a sub-mode, through the brand keywords asset.
    void (*sendModeAnalytic)(engine::Asset* keywords, const std::string& subMode) = nullptr;
};

void UseAppHooks(const AppHooks& hooks);
const AppHooks& TheAppHooks();

/// The app's shared object of that name, through `AppHooks::sharedObject`.
engine::Ref<engine::SceneObject> FindSharedObject(const std::string& name);

}  // namespace Variables
