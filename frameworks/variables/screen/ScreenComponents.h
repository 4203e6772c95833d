#pragma once

#include <string>

#include "frameworks/variables/values/Types.h"
#include "platform/core/Screen.h"
#include "platform/ui/Fitters.h"

namespace engine {
class Button;
}

namespace Variables {

/// Lets the screen turn by itself to one orientation exactly while a boolean holds: as it is enabled and at every
/// write. The permission keeps its last value after the component is disabled or gone.
template <engine::Orientation kOrientation>
class SetAutoRotateTo final : public engine::Component {
public:
    static void Describe(engine::Type<SetAutoRotateTo>& type) { type.Field("m_target", &SetAutoRotateTo::m_target); }

    BoolField m_target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool current, bool previous);
};

using SetAutoRotateToLandscapeLeft = SetAutoRotateTo<engine::Orientation::LandscapeLeft>;
using SetAutoRotateToLandscapeRight = SetAutoRotateTo<engine::Orientation::LandscapeRight>;
using SetAutoRotateToPortrait = SetAutoRotateTo<engine::Orientation::Portrait>;
using SetAutoRotateToPortraitUpsideDown = SetAutoRotateTo<engine::Orientation::PortraitUpsideDown>;

/// Turns the screen to the orientation that a reference gives, once, as it is enabled; later writes wait for the next
/// enabling.
class SetScreenOrientationFromVariable final : public engine::Component {
public:
    static void Describe(engine::Type<SetScreenOrientationFromVariable>& type);

    ScreenOrientationReference m_target;

private:
    void OnEnable() override;
};

/// Gives the aspect fitter on its object the screen's shape as it starts.
class SetFitterAspectRatio final : public engine::Component {
public:
    static void Describe(engine::Type<SetFitterAspectRatio>& type);

    engine::AspectMode m_mode = engine::AspectMode::None;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::AspectRatioFitter> m_fitter;
};

/// Scales an object to the screen in pixels as it is made: (width, height, 1). In the selfie copy, while the child
/// makes a face, the width is that of the camera's picture on the screen.
class SetScaleToScreenSize final : public engine::Component {
public:
    static void Describe(engine::Type<SetScaleToScreenSize>& type);

    GameObjectReference m_target;
    bool widthOfFacePicture = false;  ///< The selfie copy's rule for the width.

private:
    void OnCreate() override;
};

/// Makes a camera show one world unit as one pixel, as it is made: its size is half the screen's height, in whole
/// pixels.
class SetOrthographicSize final : public engine::Component {
public:
    static void Describe(engine::Type<SetOrthographicSize>& type);
    static float SizeFor(int screenHeight) { return static_cast<float>(screenHeight / 2); }

    CameraReference m_camera;

private:
    void OnCreate() override;
};

/// A button that changes the scene, listening to the button on its object only while it is enabled. The match-3 copy
/// loads the scene itself, single or beside the others, at once or in the background; the selfie copy asks the app's
/// loading screen, which saves, swaps the bundles and always replaces the scene, so it reads neither setting.
class LoadSceneOnClick final : public engine::Component {
public:
    enum class LoadSceneMode : std::int32_t { Single, Additive };
    static void Describe(engine::Type<LoadSceneOnClick>& type);

    std::string m_sceneToLoad;
    LoadSceneMode m_loadSceneMode = LoadSceneMode::Single;
    bool m_isAsync = false;
    bool throughTheLoadingScreen = false;  ///< The selfie copy's way, above.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> m_button;
};

/// Loads scenes by name from scene events, straight through the engine's loader.
class SceneChanger final : public engine::Component {
public:
    static void Describe(engine::Type<SceneChanger>& type);

    void LoadSceneSingle(const std::string& scene);
    void LoadSceneAdditive(const std::string& scene);
    void LoadSceneSingleAsync(const std::string& scene);
    void LoadSceneAdditiveAsync(const std::string& scene);
};

/// Asks to quit from a scene event; inside the host app the request goes to the host.
class ExitApp final : public engine::Component {
public:
    static void Describe(engine::Type<ExitApp>& type);

    void TriggerExitApp();
};

}  // namespace Variables
