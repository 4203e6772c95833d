#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/motion/PopAnimation.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Selfie {

class TutorialController_Hub;

/// One brand tile: its picture, and the game icon that may show over it.
class IPImageComponents final : public engine::Component {
public:
    static void Describe(engine::Type<IPImageComponents>& type);

    void SetIPSprite(const engine::Ref<engine::Sprite>& sprite);
    void SetShowGameIcon(bool shown);

    engine::Ref<engine::Image> m_IPImage;
    engine::Ref<engine::Image> m_gameIcon;
    engine::Ref<engine::Sprite> m_IPSprite;
    bool m_showGameIcon = false;
};

/// A tile pops up as it comes to the middle, and shrinks as it leaves.
using IPImageAnimation = Quillstep::PopAnimation;

/// One brand of the carousel.
struct IPObject {
    static void Describe(engine::Type<IPObject>& type);

    AssetBrand m_IPName = AssetBrand::PIXIE_PARADE;
    engine::Ref<engine::Sprite> m_sprite;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::AudioClip> m_song;
    std::vector<std::string> MicrogameGUIDs;
};

/// The hub's carousel of brands: a swipe moves to the next or the last brand, and a tap on the middle tile opens
/// the mode menu and reports the brand. Locked brands, and brands for every age on a children's profile, are left out.
class IPSelectionUI final : public engine::Component {
public:
    static void Describe(engine::Type<IPSelectionUI>& type);

    static bool DefaultShowModeMenu();
    static void SetDefaultShowModeMenu(bool shown);

    const IPObject& CurrentIPObject() const { return m_IPObjects.at(static_cast<std::size_t>(m_IPIndex)); }
    void CycleIP(bool isRight);
    int index() const { return m_IPIndex; }
    bool isTransitioning() const { return m_isTransitioning; }

    static constexpr float SNAP_DISTANCE = 5;
    static constexpr float TRANSITION_LERP_SPEED = 20;
    static constexpr float SWIPE_DISTANCE_FRACTION = 0.4f;

    std::vector<IPObject> m_IPObjects;
    std::vector<IPObject> m_lockedIPObjects;
    engine::Ref<engine::SceneObject> m_IPImagePrefab;
    float m_spaceBetweenImages = 40;
    engine::Ref<engine::Image> m_background1;
    engine::Ref<engine::Image> m_background2;
    engine::Ref<BrandtoAnalyticKeyword> m_brandToAnalyticKeywoardScriptableObject;
    engine::Ref<engine::SceneObject> m_modeSelectMenu;
    engine::Ref<engine::AudioSource> m_audiosource;
    engine::Ref<engine::AudioClip> m_swipeclip;
    engine::Ref<engine::AudioSource> m_musicSource;
    float m_maxTouchTime = 0.5f;
    float m_maxSwipeDistForTouch = 40;  ///< Canvas units.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void RemoveLockedBrands();
    void ReadTouch();
    void Advance();
    void OnTapped();
    engine::Vec2 TouchPoint(engine::Vec2 screen) const;
    bool InCentre(engine::Vec2 point) const;
    void PlaySong();

    std::vector<engine::Ref<engine::SceneObject>> m_IPImages;
    float m_seperationDistance = 0;
    bool m_isBackground2Visible = false;
    int m_IPIndex = 0;
    bool m_isTransitioning = false;
    engine::Rect m_centerImage;
    engine::Vec2 m_touchStartPosition;
    float m_transitionStartX = 0;
    bool m_recievingTouchInput = false;
    bool m_touchingCenterImage = false;
    float m_touchStartTime = 0;
};

/// The menu of modes that a brand opens: each sets the app's mode, reports it and opens its scene.
class ModeSelectMenu final : public engine::Component {
public:
    static void Describe(engine::Type<ModeSelectMenu>& type);

    void GoToMakeASelfie();
    void GoToMakeAMeme();
    void GoToMakeAScene();
    void GoToMakeAFace();
    void GoToFaceCollection();
    void GoToGalleryScene();
    void GoToPhotoScene();
    /// Lets the hub's tutorials play again.
    void CloseModeSelect();

    engine::Ref<IPSelectionUI> m_ipSelectManager;
    engine::Ref<engine::SceneObject> m_topLevelButtons;
    engine::Ref<TutorialController_Hub> m_hubTutorialController;  ///< Stopped while the menu shows; may be absent.
    std::string m_photoScene;
    std::string m_galleryScene;
    engine::Ref<BrandtoAnalyticKeyword> m_brandToAnalyticKeywoardScriptableObject;
    engine::Ref<engine::Button> m_makeAFaceButton;
    engine::Ref<engine::Button> m_takeASelfieButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Report(AnalyticBuilder::GameMode mode) const;
};

}  // namespace Selfie
