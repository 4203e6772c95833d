/*
 * Runs the screen on which an edition is picked, and keeps the pick, the music and the settings
 * object while scenes change. A swipe or an arrow press makes ScrollSnapRect glide to a page, and
 * the page number goes on to Pagination, which lights that tile and writes it to ActiveIP::ip,
 * where the background and the music find it. Picking is a separate step, SetCurrentIP, which
 * stores the bundle's name for a later scene. The shared state sits in `kept`, whose references
 * are filled as the components start up, so readers have to allow for an empty one.
 */
#include "games/portals/launcher/Tiles.h"

#include <algorithm>
#include <array>

#include "container/Debug.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace Portals::Launcher {

using namespace engine;

namespace {
// The order follows the numbers of SceneName, since LoadScene uses the value as an index:
// SceneName::Loading is 2 and gives "Loading". A new scene needs its entry at the matching place,
// and at() throws for a value beyond the array.
constexpr std::array<std::string_view, 3> kSceneNames{"Preload", "Landing", "Loading"};
constexpr float kTintSeconds = 0.25f;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kTabletAspect = 1.7f;
constexpr float kSettled = 0.25f;  ///< The squared distance at which a page has arrived.

/// What lasts across the launcher's scenes for one launch.
struct Kept {
    Ref<ActiveIP> activeIP;
    std::string pickedBundle;
    Ref<AudioController> audio;
    Ref<GameSettings> settings;
};
PerLaunch<Kept> kept;

/// Every active image of the tile, the tile's own included.
std::vector<Ref<Image>> TileImages(SceneObject& tile) { return tile.GetComponentsInChildren<Image>(); }

void TintTile(SceneObject& tile, Color color) {
    for (const Ref<Image>& image : TileImages(tile)) Tween::Tint(*image, color, kTintSeconds).SetEase(Ease::Linear);
}

void SetTileButton(SceneObject& tile, bool enabled) {
    if (const Ref<Button> button = tile.GetComponent<Button>()) button->SetEnabled(enabled);
}
}  // namespace

void SceneController::LoadScene(SceneName name) { Scenes::Load(kSceneNames.at(static_cast<std::size_t>(name))); }

void SceneController::LoadScene(const std::string& name) { Scenes::Load(name); }

void IP::IP_AudioObject::Describe(Type<IP_AudioObject>& type) {
    type.Field("ipAudioTrack", &IP_AudioObject::ipAudioTrack).Field("ipAudioVolume", &IP_AudioObject::ipAudioVolume);
}

void IP::Describe(Type<IP>& type) {
    type.Field("ipSpr", &IP::ipSpr)
        .Field("ipAudioObj", &IP::ipAudioObj)
        .Field("propertyName", &IP::propertyName)
        .Field("bundleName", &IP::bundleName);
}

void ActiveIP::Describe(Type<ActiveIP>& type) {
    type.Field("ipContainer", &ActiveIP::ipContainer).Method("SetCurrentIP", &ActiveIP::SetCurrentIP);
}

Ref<ActiveIP> ActiveIP::Instance() { return kept->activeIP; }

const std::string& ActiveIP::PickedBundle() { return kept->pickedBundle; }

void ActiveIP::OnCreate() {
    kept->activeIP = *this;
    // The first tile counts as the one in view until Pagination names another. It is set in
    // OnCreate because ChangeBG and AudioController read it in their OnStart.
    if (ipContainer && ipContainer->ChildCount() > 0) ip = ipContainer->Child(0).object().GetComponent<IP>();
}

// Stores the pick and leaves `ip` alone, since that member follows the tile in view.
void ActiveIP::SetCurrentIP(IP& currentIP) {
    kept->pickedBundle = currentIP.bundleName;
    Analytics::TrackEvent(Analytics::EventType::Property, currentIP.propertyName);
    Debug::Log("ip was set to... " + engine::Strings::Excerpt(kept->pickedBundle));
}

void ChangeBG::Describe(Type<ChangeBG>& type) { type.Method("ChangeSprite", &ChangeBG::ChangeSprite); }

void ChangeBG::OnStart() {
    targetImg = GetComponent<Image>();
    const Ref<ActiveIP> active = ActiveIP::Instance();
    if (active && active->ip) ChangeSprite(*active->ip);
}

void ChangeBG::ChangeSprite(IP& ip) {
    if (!targetImg) targetImg = GetComponent<Image>();
    if (targetImg) targetImg->sprite = ip.ipSpr;
}

void Pagination::Describe(Type<Pagination>& type) {
    type.Field("breadCrumbGO", &Pagination::breadCrumbGO)
        .Field("breadcrumbFilled", &Pagination::breadcrumbFilled)
        .Field("breadcrumbBlank", &Pagination::breadcrumbBlank)
        .Field("ipTilesTransform", &Pagination::ipTilesTransform)
        .Field("disabledTileColor", &Pagination::disabledTileColor)
        .Field("changeBg", &Pagination::changeBg)
        .Method("NavigateToIndex", &Pagination::NavigateToIndex);
}

void Pagination::OnStart() {
    if (ipTilesTransform && breadCrumbGO) {
        for (int i = 0; i < ipTilesTransform->ChildCount(); ++i) {
            SceneObject& crumb = Clone(*breadCrumbGO, transform());
            breadcrumbGOLst.emplace_back(crumb);
            if (const Ref<Image> image = crumb.GetComponent<Image>()) {
                image->sprite = i == 0 ? breadcrumbFilled : breadcrumbBlank;
            }
        }
    }
    DisableIPTileButtons();
    EnableIPTileButton(currentIndex);
}

void Pagination::NavigateToIndex(int index) {
    DisableIPTileButtons();
    const Ref<IP> shown = EnableIPTileButton(index);
    if (changeBg && shown) changeBg->ChangeSprite(*shown);
}

void Pagination::DisableIPTileButtons() {
    if (!ipTilesTransform) return;
    for (const Ref<Transform>& tile : ipTilesTransform->Children()) {
        SetTileButton(tile->object(), false);
        TintTile(tile->object(), disabledTileColor);
    }
}

Ref<IP> Pagination::EnableIPTileButton(int val) {
    const Ref<ActiveIP> active = ActiveIP::Instance();
    // An index outside the row lights nothing and hands back the tile already chosen: with three
    // tiles, -1 and 3 both end here.
    if (!ipTilesTransform || val < 0 || val >= ipTilesTransform->ChildCount()) return active ? active->ip : nullptr;
    SceneObject& tile = ipTilesTransform->Child(val).object();
    TintTile(tile, Color::White);
    SetTileButton(tile, true);
    // This has to come before ChangeBGM, which takes its tune from active->ip; the other way
    // round, the music would lag one tile behind. A tile with no IP component leaves it empty, and
    // then neither the tune nor the picture changes.
    if (active) active->ip = tile.GetComponent<IP>();
    if (const Ref<AudioController> audio = AudioController::Instance()) audio->ChangeBGM();
    return active ? active->ip : nullptr;
}

void ScrollSnapRect::Describe(Type<ScrollSnapRect>& type) {
    type.Field("startingPage", &ScrollSnapRect::startingPage)
        .Field("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime)
        .Field("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance)
        .Field("decelerationRate", &ScrollSnapRect::decelerationRate)
        .Field("prevButton", &ScrollSnapRect::prevButton)
        .Field("nextButton", &ScrollSnapRect::nextButton)
        .Field("unselectedPage", &ScrollSnapRect::unselectedPage)
        .Field("selectedPage", &ScrollSnapRect::selectedPage)
        .Field("pageSelectionIcons", &ScrollSnapRect::pageSelectionIcons)
        .Field("pagination", &ScrollSnapRect::pagination)
        .Method("NextScreen", &ScrollSnapRect::NextScreen)
        .Method("PreviousScreen", &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::OnStart() {
    _scrollRectComponent = GetComponent<ScrollView>();
    if (!_scrollRectComponent || !_scrollRectComponent->content) return;
    _container = _scrollRectComponent->content;
    _pageCount = _container->transform().ChildCount();
    const bool across = _scrollRectComponent->horizontal;
    const bool down = _scrollRectComponent->vertical;
    // Pages run vertically when `vertical` alone is set. With both flags or neither they run
    // horizontally, and the test below catches these two cases because the flags are then equal.
    _horizontal = across || !down;
    if (across == down) {
        Debug::LogWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    _showPageSelection = unselectedPage && selectedPage;
    if (_showPageSelection) {
        if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != _pageCount) {
            Debug::LogWarning("Different count of pages and selection icons - will not show page selection");
            _showPageSelection = false;
        } else {
            _previousPageSelectionIndex = -1;
            for (int i = 0; i < _pageCount; ++i) {
                const Ref<Image> image = pageSelectionIcons->Child(i).object().GetComponent<Image>();
                if (!image)
                    Debug::LogWarning(fmt::format("Page selection icon at position {} is missing Image component", i));
                // A missing image is stored as an empty reference too, so that a place in the list
                // stays equal to the page number; SetPageSelection skips it when drawing.
                _pageSelectionImages.push_back(image);
            }
        }
    }
    if (_showPageSelection) SetPageSelection(startingPage);
    if (nextButton) {
        if (const Ref<Button> button = nextButton->GetComponent<Button>())
            button->onClick.Add(this, &ScrollSnapRect::NextScreen);
    }
    if (prevButton) {
        if (const Ref<Button> button = prevButton->GetComponent<Button>()) {
            button->onClick.Add(this, &ScrollSnapRect::PreviousScreen);
        }
    }
}

// Integer steps, as the layout of the pages has always been measured.
void ScrollSnapRect::SetPagePositions() {
    const Vec2 view = rect().size();
    _pagePositions.clear();
    if (_horizontal) {
        // Pages stand half a view apart. A view 800 wide with three pages gives a step of 400, a
        // width of 1600 and pages at -400, 0 and 400. The stored positions are the negatives, 400,
        // 0 and -400, because the content moves the opposite way to bring a page to the middle.
        const int step = static_cast<int>(view.x) / 2;
        const int width = step * (_pageCount + 1);
        _container->SetSize({static_cast<float>(width), 0});
        _container->SetAnchoredPosition({static_cast<float>(width / 2), 0});
        _fastSwipeThresholdMaxLimit = step;
        for (int i = 0; i < _pageCount; ++i) {
            const Vec2 page{static_cast<float>(step * (i + 1) - width / 2), 0};
            _container->transform().Child(i).object().rect().SetAnchoredPosition(page);
            _pagePositions.push_back(-page);
        }
        return;
    }
    // Here a page takes the whole view. A height of 600 with three pages gives 1800 in all, pages
    // at 600, 0 and -600 from the top down, and stored positions of -600, 0 and 600.
    const int step = static_cast<int>(view.y);
    const int height = step * _pageCount;
    _container->SetSize({0, static_cast<float>(height)});
    _container->SetAnchoredPosition({0, static_cast<float>(height / 2)});
    _fastSwipeThresholdMaxLimit = step;
    for (int i = 0; i < _pageCount; ++i) {
        const Vec2 page{0, static_cast<float>(height / 2 - step / 2 - i * step)};
        _container->transform().Child(i).object().rect().SetAnchoredPosition(page);
        _pagePositions.push_back(-page);
    }
}

void ScrollSnapRect::SetPage(int page) {
    // std::clamp needs a lower bound that does not exceed the upper, and with no pages the upper
    // would be -1.
    if (_pageCount == 0) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _container->SetAnchoredPosition(_pagePositions.at(static_cast<std::size_t>(page)));
    _currentPage = page;
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    const auto show = [](const Ref<Image>& image, const Ref<Sprite>& sprite) {
        if (!image) return;
        image->sprite = sprite;
        image->SetNativeSize();
    };
    if (_previousPageSelectionIndex >= 0) {
        show(_pageSelectionImages.at(static_cast<std::size_t>(_previousPageSelectionIndex)), unselectedPage);
    }
    if (page >= 0 && page < static_cast<int>(_pageSelectionImages.size())) {
        show(_pageSelectionImages.at(static_cast<std::size_t>(page)), selectedPage);
    }
    _previousPageSelectionIndex = page;
}

void ScrollSnapRect::LerpToPage(int page) {
    if (_pageCount == 0) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions.at(static_cast<std::size_t>(page));
    _lerp = true;
    // The page counts as current from the moment the glide starts, so two quick presses of an
    // arrow move two pages, and ShowTile can light the target tile while the content is still on
    // its way.
    _currentPage = page;
}

void ScrollSnapRect::ShowTile(int page) {
    if (pagination) pagination->NavigateToIndex(page);
}

void ScrollSnapRect::NextScreen() {
    // The clamp in LerpToPage makes the last page a stop and not a wrap: with three pages, page 2
    // asks for 3 and stays at 2. ShowTile therefore takes _currentPage, which is already
    // corrected.
    LerpToPage(_currentPage + 1);
    ShowTile(_currentPage);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
    ShowTile(_currentPage);
}

int ScrollSnapRect::GetNearestPage() const {
    if (!_container || _pagePositions.empty()) return _currentPage;
    const Vec2 at = _container->anchoredPosition();
    int nearest = _currentPage;
    float best = Math::kInfinity;
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        // Squared lengths order the pages as true lengths would. With positions 400, 0 and -400
        // and the content at -150, the squares of 550, 150 and 250 are compared and page 1 wins;
        // on a tie the lower page is kept.
        const float distance = (_pagePositions[static_cast<std::size_t>(i)] - at).SqrLength();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollSnapRect::OnUpdate() {
    if (!_lerp || !_container) return;
    // Each frame covers a share of what is left, so the glide slows as it nears. At a rate of 10
    // and a frame of 0.02 s the share is 0.2, which turns 100 units left into 80. The clamp keeps
    // a long frame from overshooting: 0.3 s would give 3 and counts as 1.
    const float share = Math::Clamp01(decelerationRate * Time::Delta());
    _container->SetAnchoredPosition(Lerp(_container->anchoredPosition(), _lerpTo, share));
    // Steps of a share can close in on the target without meeting it, so within half a unit (0.5
    // squared is 0.25) the content is put there exactly. StopMovement then ends the scroll view's
    // own drift, which could carry it off the page.
    if ((_container->anchoredPosition() - _lerpTo).SqrLength() < kSettled) {
        _container->SetAnchoredPosition(_lerpTo);
        _lerp = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnBeginDrag(const PointerEvent&) {
    // Clearing _dragging makes the first OnDrag record the start, and clearing _lerp stops a
    // running glide from pulling against the finger.
    _dragging = false;
    _lerp = false;
}

void ScrollSnapRect::OnDrag(const PointerEvent&) {
    if (!_container) return;
    if (!_dragging) {
        _dragging = true;
        _timeStamp = Time::UnscaledNow();
        _startPosition = _container->anchoredPosition();
        return;
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

// A quick short swipe turns one page, however little the content has travelled; otherwise it settles on the nearest.
void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
    if (!_container) return;
    const Vec2 at = _container->anchoredPosition();
    // Positive means forward on either axis: content that has moved left from 0 to -150, or up
    // from 0 to 150, gives 150 and leads to the next page.
    const float travel = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const bool quick = Time::UnscaledNow() - _timeStamp < fastSwipeThresholdTime;
    const float distance = std::abs(travel);
    // With the default thresholds and a step of 400, 150 units in 0.2 s turn one page, whereas 60
    // units, 450 units or half a second of dragging all fall through to the nearest page.
    if (quick && distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        travel > 0 ? NextScreen() : PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
        ShowTile(_currentPage);
    }
    _dragging = false;
}

void AudioController::Describe(Type<AudioController>& type) {
    type.Field("bgm_1", &AudioController::bgm_1)
        .Field("bgm_2", &AudioController::bgm_2)
        .Method("ChangeBGM", &AudioController::ChangeBGM);
}

Ref<AudioController> AudioController::Instance() { return kept->audio; }

void AudioController::OnStart() {
    // Coming back to the scene that holds this object brings a second copy, which removes itself
    // while the first plays on.
    if (kept->audio && kept->audio != this) {
        Destroy(object());
        return;
    }
    kept->audio = *this;
    Scenes::KeepAcrossLoads(object());
    Restart();
}

void AudioController::Restart() {
    if (!bgm_1 || !bgm_2) return;
    bgm_1->Stop();
    bgm_2->Stop();
    const Ref<ActiveIP> active = ActiveIP::Instance();
    if (!active || !active->ip) return;
    const IP::IP_AudioObject& music = active->ip->ipAudioObj;
    bgm_1->SetClip(music.ipAudioTrack);
    bgm_1->volume = music.ipAudioVolume;
    bgm_1->Play();
    lastAudioClip = music.ipAudioTrack;
}

void AudioController::ChangeBGM() {
    const Ref<ActiveIP> active = ActiveIP::Instance();
    if (!active || !active->ip || !bgm_1 || !bgm_2) return;
    const IP::IP_AudioObject& music = active->ip->ipAudioObj;
    if (music.ipAudioTrack == lastAudioClip) return;
    // The volume of bgm_1 tells which source is heard: Restart gives it the tune's volume, and a
    // finished fade leaves it at 0 with bgm_2 sounding.
    AudioSource& playing = bgm_1->volume != 0 ? *bgm_1 : *bgm_2;
    AudioSource& idle = &playing == bgm_1.Get() ? *bgm_2 : *bgm_1;
    idle.SetClip(music.ipAudioTrack);
    Tween::Volume(playing, 0, kMusicFadeSeconds);
    // Silenced before Play, so that the new tune rises from nothing instead of starting at the
    // volume left from earlier.
    idle.volume = 0;
    idle.Play();
    Tween::Volume(idle, music.ipAudioVolume, kMusicFadeSeconds);
    lastAudioClip = music.ipAudioTrack;
}

void GameSettings::OnCreate() {
    if (kept->settings && kept->settings != this) {
        DestroyNow(object());
        return;
    }
    kept->settings = *this;
    Scenes::KeepAcrossLoads(object());
}

void GetAssetBundleImage::Describe(Type<GetAssetBundleImage>& type) {
    type.Field("assetBundleImageName", &GetAssetBundleImage::assetBundleImageName);
}

void GoToScene::Describe(Type<GoToScene>& type) {
    type.Field("goOnStart", &GoToScene::goOnStart)
        .Field("sceneName", &GoToScene::sceneName)
        .Method("LoadScene", &GoToScene::LoadScene)
        .Method("GoToSceneStr", &GoToScene::GoToSceneStr);
}

void GoToScene::OnCreate() {
    if (const Ref<SceneObject> audio = SceneObject::Find("AudioManager")) Destroy(*audio);
}

void GoToScene::OnStart() {
    if (goOnStart) LoadScene();
}

void SmartBackground::Describe(Type<SmartBackground>& type) {
    type.Field("OnTablet", &SmartBackground::OnTablet).Field("OnPhone", &SmartBackground::OnPhone);
}

void SmartBackground::OnCreate() {
    // The casts matter: in whole numbers 2048 / 1536 and 1920 / 1080 would both be 1. As floats
    // they give 1.33, below the limit and so a tablet, and 1.78, a phone; a value equal to the
    // limit counts as a phone.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    aspect < kTabletAspect ? OnTablet.Raise() : OnPhone.Raise();
}

void ClearCache::Describe(Type<ClearCache>& type) { type.Method("ClearCacheNow", &ClearCache::ClearCacheNow); }

void ClearCache::ClearCacheNow() {
    BundleCache::Clear();
    Debug::Log("<color=teal>Cache Cleared</color>");
}

}  // namespace Portals::Launcher
