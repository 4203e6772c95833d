#pragma once

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Portals {

class PaginationController;

/// The pages of a help panel, one shown at a time.
class HelpNavigation final : public engine::Component {
public:
    static void Describe(engine::Type<HelpNavigation>& type);

    void InitHelpNav();
    /// 1 for the next page, -1 for the one before; the ends hold.
    void Nav(int direction);
    const std::vector<engine::Ref<engine::SceneObject>>& GetHelpImageGOLst() const { return helpImageGOLst; }

    engine::Ref<engine::Button> leftNavBtn;
    engine::Ref<engine::Button> rightNavBtn;
    std::vector<engine::Ref<engine::SceneObject>> helpImageGOLst;  ///< Each page has a canvas group.
    engine::Ref<PaginationController> paginationController;
    int index = 0;
    engine::Ref<engine::SceneObject> lastHelpGO;

private:
    void UpdateButtons() const;
};

/// The help panel that slides in, in its AR and its non-AR form.
class HelpController final : public engine::Component {
public:
    static void Describe(engine::Type<HelpController>& type);

    void Help();
    void Return();

    engine::Ref<engine::SceneObject> helpModal;
    engine::Ref<engine::Button> returnBtn;
    engine::Ref<HelpNavigation> helpNavigation;
    float helpModalStartY = 0;
    engine::Ref<engine::SceneObject> nonArHelpModal;
    engine::Ref<engine::Button> nonArReturnBtn;
    engine::Ref<HelpNavigation> nonArHelpNavigation;

private:
    void OnStart() override;
};

/// The pause panel, with the mute button and the reset of the progress behind a confirmation.
class PauseController final : public engine::Component {
public:
    static void Describe(engine::Type<PauseController>& type);

    void ToggleMuteBtn();
    void Pause();
    void Resume();
    void ResetSave();
    void ConfirmReset();
    void DeclineReset();
    void HideResetModal();
    /// The pause button works again once the panel has slid away.
    void GameResumed();
    /// The reset confirmation takes touches once it has faded in.
    void AllowInteraction();

    engine::Ref<engine::SceneObject> pauseModal;
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::SceneObject> resetModal;
    engine::Ref<engine::Sprite> muteSpr;
    engine::Ref<engine::Sprite> unMuteSpr;
    engine::Ref<engine::Image> muteBtnImg;
    float pauseModalStartY = 0;
    bool isMuted = false;

private:
    void OnStart() override;
    void SetMute(bool val);

    engine::Tween resumeTween;
};

/// Holds the game while the player stands outside every play zone, and shows a zone's wall when the player strays.
class Guardian final : public engine::Component {
public:
    static void Describe(engine::Type<Guardian>& type);

    void IncrementZones(const std::string& val);
    void DecrementZones();
    void SetDeadZone(bool val) { inDeadZone = val; }

    engine::Ref<engine::Image> guardianFill;
    engine::Ref<engine::SceneObject> guardianGO;
    engine::Ref<engine::SceneObject> zone_1_midObj;
    engine::Ref<engine::SceneObject> zone_2_midObj;
    engine::Ref<engine::MeshRenderer> zone_1_renderer;
    engine::Ref<engine::MeshRenderer> zone_2_renderer;
    std::string currentZone;
    int zones = 0;
    bool inZone = true;  ///< At creation, as the edition says.
    bool inDeadZone = false;

private:
    void OnCreate() override;
    void OnStart() override { cam = engine::Camera::Main(); }
    void OnUpdate() override;
    void FadeFillOpacity(float target);
    void FadeWall(const engine::Ref<engine::MeshRenderer>& wall, float target);

    engine::Ref<engine::Camera> cam;
};

/// Turns an arrow on the screen towards the world's origin.
class PointerArrow final : public engine::Component {
public:
    static void Describe(engine::Type<PointerArrow>& type);

    engine::Ref<engine::SceneObject> pointer;
    engine::Vec3 targetPosition;  ///< The world's origin unless the scene says otherwise.

private:
    void OnStart() override { camera = engine::Camera::Main(); }
    void OnUpdate() override;

    engine::Ref<engine::Camera> camera;
};

/// Two arrows that pulse in turn.
class ArrowTween final : public engine::Component {
public:
    static void Describe(engine::Type<ArrowTween>& type);

    /// Each fade, once over, starts the opposite one of the same arrow.
    void FadeOutArrow1() { Pulse(arrow_1, true); }
    void FadeInArrow1() { Pulse(arrow_1, false); }
    void FadeOutArrow2() { Pulse(arrow_2, true); }
    void FadeInArrow2() { Pulse(arrow_2, false); }

    engine::Ref<engine::SceneObject> arrow_1;
    engine::Ref<engine::SceneObject> arrow_2;

private:
    void OnStart() override;
    void Pulse(engine::Ref<engine::SceneObject> arrow, bool dim);
};

}  // namespace Portals
