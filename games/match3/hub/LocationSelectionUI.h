#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/match3/content/Ids.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Match3 {

class SceneTransition;

/// A picture with a title: the part that every location card and location label shares.
class LocationSelect : public engine::Component {
public:
    static void Describe(engine::Type<LocationSelect>& type);

    engine::Ref<engine::Sprite> Sprite() const { return m_sprite; }
    void SetSprite(engine::Ref<engine::Sprite> sprite);
    /// The label's text.
    std::string TitleText() const;
    void SetTitleText(const std::string& title);

    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Sprite> m_sprite;
    engine::Ref<engine::Text> m_title;
    std::string m_titleText;
};

/// A location card of the hub: its picture, its title, its button, its lock and its completion badge.
class LocationImageComponents final : public LocationSelect {
public:
    static void Describe(engine::Type<LocationImageComponents>& type);

    void ToggleLocked(bool locked);
    void ToggleComplete(bool complete);

    engine::Ref<engine::Button> LocationButton;
    engine::Ref<engine::SceneObject> LockIcon, LockButton;
    engine::Ref<engine::SceneObject> QuestComplete;
};

/// One card of the strip, as the scene lists it.
struct LocationObject {
    static void Describe(engine::Type<LocationObject>& type);

    LocationId m_location = LocationId::NONE;
    engine::Ref<engine::Sprite> m_sprite;
    int m_order = 0;  ///< Its place in the content's order, found as the strip is built.
};

/// The hub's strip of location cards: a swipe centres another card, a tap on a card enters its location. The
/// overlook stays locked until every other location is complete.
class LocationSelectionUI final : public engine::Component {
public:
    static constexpr float SPACE_BETWEEN_IMAGES = -170;
    static constexpr float SNAP_DISTANCE = 5;
    static constexpr float TRANSITION_LERP_SPEED = 20;
    static constexpr float HUD_PLANE_DISTANCE = 100;
    static constexpr float SWIPE_DISTANCE_FRACTION = 0.4f;
    static constexpr float DRAG_DISTANCE = 5;  ///< World units along x before a touch counts as a drag.

    static void Describe(engine::Type<LocationSelectionUI>& type);

    void OnClickLocation(LocationId location);
    /// Moves by `delta` cards; nothing while the strip glides.
    void CycleIP(int delta);
    void SetLocationIndex(int index);
    /// Glides towards the centred card, or stands on it at once.
    void Transition(bool forceSnap);
    void ParseInput();
    void StartTouch(engine::Vec3 point);
    void HoldTouch(engine::Vec3 point);
    void EndTouch(engine::Vec3 point);
    void CheckUnlocked() {}

    int LocationIndex() const { return m_LocationIndex; }
    bool IsTransitioning() const { return m_isTransitioning; }
    const std::vector<engine::Ref<LocationImageComponents>>& Cards() const { return m_LocationImages; }

    std::vector<LocationObject> m_LocationObjects;
    engine::Ref<LocationImageComponents> m_overlook;
    engine::Ref<engine::SceneObject> m_LocationImagePrefab;
    std::vector<engine::Ref<LocationImageComponents>> m_LocationImages;
    float m_seperationDistance = 0;
    int m_LocationIndex = 0;
    bool m_isTransitioning = false;
    engine::Ref<engine::SceneObject> m_parentTransform;  ///< The strip; its own object.
    engine::Ref<engine::Camera> m_camera;
    std::array<engine::Vec3, 4> m_centerImageCorners{};
    float m_centerImageWidth = 0;
    engine::Vec3 m_touchStartPosition;
    engine::Vec3 m_transitionStartPosition;
    bool m_recievingTouchInput = false;
    bool m_isDragging = false;
    engine::Ref<engine::AudioSource> m_audiosource;
    engine::Ref<engine::AudioClip> m_swipeclip, m_clickSfx;
    std::vector<engine::Ref<engine::SceneObject>> m_hudElementsToHide;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void BuildStrip();
    /// The current location's card, or once it is finished the first unfinished one; none when no card fits.
    std::optional<int> CardToCentre() const;
    void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    engine::Ref<engine::SceneObject> CentredCard() const;
};

/// The home scene's play button: the prologue plaza the first time, the hub after that.
class HandlePlayButton final : public engine::Component {
public:
    static constexpr const char* LOCATION_SELECT_SCENE = "Assets/Scenes/LocationHub.orvant";
    static constexpr const char* PROLOGUE_SCENE = "Assets/Scenes/QUENDRY_PLAZA.orvant";
    static constexpr const char* PROLOGUE_TUTORIAL = "HAS_SEEN_PROLOGUE";

    static void Describe(engine::Type<HandlePlayButton>& type);
    void HandlePlayButtonClick();
};

/// Sends the child to a location through the kit's scene transition.
class GoToLocation final : public engine::Component {
public:
    static void Describe(engine::Type<GoToLocation>& type);

    void GoToCurrentLocation();
    /// Makes `Location` the current one (in memory only) first.
    void GoToParamLocation();

    engine::Ref<SceneTransition> Transition;
    LocationId Location = LocationId::NONE;
};

/// Shows only the background named after the current location.
class UpdateBackgroundToLocation final : public engine::Component {
public:
    static void Describe(engine::Type<UpdateBackgroundToLocation>& type);

    std::vector<engine::Ref<engine::Image>> m_backgrounds;

private:
    void OnStart() override;
};

}  // namespace Match3
