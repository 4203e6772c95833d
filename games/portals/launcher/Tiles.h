#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScrollView.h"

/// The front end that lets the player pick an edition of the adventure, and starts it from its own bundle.
namespace Portals::Launcher {

/// The launcher's scenes, by the number that content stores.
enum class SceneName { Preload = 0, Landing = 1, Loading = 2 };

/// Loads a scene in place of all that are open.
struct SceneController {
    static void LoadScene(SceneName name);
    static void LoadScene(const std::string& name);
};

/// One edition's tile: its background, its music, its analytics name and its bundle.
class IP final : public engine::Component {
public:
    struct IP_AudioObject {
        static void Describe(engine::Type<IP_AudioObject>& type);

        engine::Ref<engine::AudioClip> ipAudioTrack;
        float ipAudioVolume = 1;
    };

    static void Describe(engine::Type<IP>& type);

    engine::Ref<engine::Sprite> ipSpr;
    IP_AudioObject ipAudioObj;
    std::string propertyName;
    std::string bundleName;
};

/// The edition chosen: the tile in view, and the bundle of the one picked last. The pick outlasts the tiles' scene,
/// for the loading scene to read.
class ActiveIP final : public engine::Component {
public:
    static void Describe(engine::Type<ActiveIP>& type);

    /// The last one made; absent before, and once its scene has gone.
    static engine::Ref<ActiveIP> Instance();
    /// The bundle of the edition picked last, in this launch.
    static const std::string& PickedBundle();

    void SetCurrentIP(IP& currentIP);
    const std::string& GetCurrentIP() const { return PickedBundle(); }

    engine::Ref<engine::Transform> ipContainer;
    engine::Ref<IP> ip;

private:
    void OnCreate() override;
};

/// The background picture of the edition in view.
class ChangeBG final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeBG>& type);

    void ChangeSprite(IP& ip);

    engine::Ref<engine::Image> targetImg;

private:
    void OnStart() override;
};

/// The row of tiles: only the tile in view takes a tap, and the others are dimmed.
class Pagination final : public engine::Component {
public:
    static void Describe(engine::Type<Pagination>& type);

    void NavigateToIndex(int index);
    void DisableIPTileButtons();
    engine::Ref<IP> EnableIPTileButton(int val);

    engine::Ref<engine::SceneObject> breadCrumbGO;
    engine::Ref<engine::Sprite> breadcrumbFilled;
    engine::Ref<engine::Sprite> breadcrumbBlank;
    engine::Ref<engine::Transform> ipTilesTransform;
    engine::Color disabledTileColor{1, 1, 1, 0.5f};
    engine::Ref<ChangeBG> changeBg;
    std::vector<engine::Ref<engine::SceneObject>> breadcrumbGOLst;
    int currentIndex = 0;

private:
    void OnStart() override;
};

/// Snaps the scroll view of the tiles to one page at a time; a quick short swipe turns one page.
class ScrollSnapRect final : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<ScrollSnapRect>& type);

    void NextScreen();
    void PreviousScreen();
    void LerpToPage(int page);
    int GetNearestPage() const;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;  ///< Seconds.
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    engine::Ref<engine::SceneObject> prevButton;
    engine::Ref<engine::SceneObject> nextButton;
    engine::Ref<engine::Sprite> unselectedPage;
    engine::Ref<engine::Sprite> selectedPage;
    engine::Ref<engine::Transform> pageSelectionIcons;
    engine::Ref<Pagination> pagination;
    int currentPage() const { return _currentPage; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetPagePositions();
    void SetPage(int page);
    void SetPageSelection(int page);
    void ShowTile(int page);

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollView> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vec2 _lerpTo;
    std::vector<engine::Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    engine::Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
};

/// The launcher's music, kept across its scenes: the chosen edition's tune, cross-faded when the choice changes.
class AudioController final : public engine::Component {
public:
    static void Describe(engine::Type<AudioController>& type);

    static engine::Ref<AudioController> Instance();

    void ChangeBGM();

    engine::Ref<engine::AudioSource> bgm_1;
    engine::Ref<engine::AudioSource> bgm_2;
    engine::Ref<engine::AudioClip> lastAudioClip;

private:
    void OnStart() override;
    void Restart();
};

/// Keeps its object, and what it carries, across the launcher's scenes.
class GameSettings final : public engine::Component {
public:
    static void Describe(engine::Type<GameSettings>&) {}

private:
    void OnCreate() override;
};

/// Names a picture of a bundle; nothing reads it.
class GetAssetBundleImage final : public engine::Component {
public:
    static void Describe(engine::Type<GetAssetBundleImage>& type);

    std::string assetBundleImageName;
};

/// Opens a launcher scene, at once or when asked. An edition's audio manager goes when it wakes.
class GoToScene final : public engine::Component {
public:
    static void Describe(engine::Type<GoToScene>& type);

    void LoadScene() { SceneController::LoadScene(sceneName); }
    void GoToSceneStr(const std::string& str) { SceneController::LoadScene(str); }

    bool goOnStart = false;
    SceneName sceneName = SceneName::Landing;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Tells the scene whether the screen is a tablet's or a phone's.
class SmartBackground final : public engine::Component {
public:
    static void Describe(engine::Type<SmartBackground>& type);

    engine::Event<> OnTablet;
    engine::Event<> OnPhone;

private:
    void OnCreate() override;
};

/// A button's way to make every edition download afresh.
class ClearCache final : public engine::Component {
public:
    static void Describe(engine::Type<ClearCache>& type);

    void ClearCacheNow();
};

}  // namespace Portals::Launcher
