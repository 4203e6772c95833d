/*
 * Runs the selection screens, where a child picks a franchise from one carousel and then a page
 * from another. A franchise tap goes from FranchiseTapped to PropertyButtonPressed, which starts
 * the tiles' zoom and hands over to the scene's own AfterFranchiseChosen; a page tap ends in
 * PageButtonPressed, which gives the page to MainManager. PropertySelectionScene loads the chosen
 * franchise's pages from a bundle, while PageSelectionScene shows a group that already stands
 * under pageGroups. Carousels count from 0 but the stored scroll positions count from 1. The
 * transitioning flag and activeScrollView keep IndexChanged from taking a moving screen or a page
 * carousel for a change of franchise.
 */
#include "games/colouring/selection/SelectionScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/Platform.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/painting/TutorialManager.h"
#include "games/colouring/selection/PropertyAnimator.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/Tween.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AppPlatform::Platform;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

// Begins both the page bundles' names, which LoadPageSelect builds with it, and the page names,
// from which PageButtonPressed can strip it.
constexpr std::string_view kPrefix = "qrtnx_";
// A page whose analyticsIP holds this sends no event.
constexpr std::string_view kNoAnalytics = "_QZV_NONE_";
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.5f;
// The scale that the franchises are set to just before DoTransition springs them back to full
// size.
constexpr Vec3 kPoppedOut{0.1f, 0.1f, 0.1f};

}  // namespace

// The scene's data fills these fields and its buttons call these methods by the quoted names, so a
// name changed here must change there too.
void SelectionScene::Describe(Type<SelectionScene>& type) {
    type.Base<SceneBase>()
        .Field("titleScreen", &SelectionScene::titleScreen)
        .Field("sizer", &SelectionScene::sizer)
        .Field("propertyScrollView", &SelectionScene::propertyScrollView)
        .Field("propertyContainer", &SelectionScene::propertyContainer)
        .Field("pagesContainer", &SelectionScene::pagesContainer)
        .Field("pageGroups", &SelectionScene::pageGroups)
        .Field("backgrounds", &SelectionScene::backgrounds)
        .Field("loadingIcon", &SelectionScene::loadingIcon)
        .Field("propertyCarouselView", &SelectionScene::propertyCarouselView)
        .Field("propertyContentView", &SelectionScene::propertyContentView)
        .Field("pcv", &SelectionScene::pcv)
        .Field("activeScrollView", &SelectionScene::activeScrollView)
        .Field("removeProjectPrefix", &SelectionScene::removeProjectPrefix)
        .Method("PropertyButtonPressed", &SelectionScene::PropertyButtonPressed)
        .Method("HomeButtonPressed", &SelectionScene::HomeButtonPressed)
        .Method("GalleryButtonPressed", &SelectionScene::GalleryButtonPressed)
        .Method("ResetButtonPressed", &SelectionScene::ResetButtonPressed)
        .Method("HideTitleScreen", &SelectionScene::HideTitleScreen)
        .Method("PlayButtonPressed", &SelectionScene::PlayButtonPressed)
        .Method("PlaySlideSound", &SelectionScene::PlaySlideSound)
        .Method("IndexChanged", &SelectionScene::IndexChanged);
}

void SelectionScene::PlaySound(const std::string& cue) const {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(cue);
}

// Takes an index from 0, so callers that hold a scroll position pass one less. Out of range gives
// null rather than an error: a position still at -1 asks for tile -2 and gets none.
Ref<SceneObject> SelectionScene::Tile(int index) const {
    if (!propertyContentView || index < 0 || index >= propertyContentView->transform().ChildCount()) return nullptr;
    return &propertyContentView->transform().Child(index).object();
}

std::vector<Ref<PropertyAnimator>> SelectionScene::Animators() const {
    std::vector<Ref<PropertyAnimator>> animators;
    if (!propertyContentView) return animators;
    // A tile without an animator is left out, so it neither zooms nor fades with the rest.
    for (const Ref<Transform>& tile : propertyContentView->transform().Children()) {
        if (const Ref<PropertyAnimator> animator = tile->object().GetComponent<PropertyAnimator>())
            animators.push_back(animator);
    }
    return animators;
}

void SelectionScene::StartCommon() {
    if (const Ref<MainManager> main = MainManager::Instance()) cbnPages = main->cbnPages;
    InitSlideSoundList();
    FilterAndAlignProperties();
}

// Spaces the tiles half the sizer's width apart, starting from where the first one stands, and
// drops none of them. With a sizer 1280 wide and three tiles the step is 640: the tiles stand at
// x0, x0 + 640 and x0 + 1280, and the content becomes 200 + 640 * 4 = 2760 wide, its height
// unchanged.
void SelectionScene::FilterAndAlignProperties() {
    if (!propertyContentView || !sizer) return;
    Transform& content = propertyContentView->transform();
    if (content.ChildCount() == 0) return;
    const float x0 = content.Child(0).localPosition().x;
    const float half = sizer->rect().size().x * 0.5f;
    const int n = content.ChildCount();
    if (pcv) pcv->rect().SetSize({200 + half * (n + 1), pcv->rect().size().y});
    for (int k = 0; k < n; ++k) {
        Transform& tile = content.Child(k);
        const Vec3 place = tile.localPosition();
        tile.SetLocalPosition({x0 + half * k, place.y, place.z});
        tile.SetLocalScale({1, 1, 1});
    }
}

void SelectionScene::RegisterFranchiseListener() {
    if (propertyCarouselView) propertyCarouselView->AddOnItemSelectedListener({this, &SelectionScene::FranchiseTapped});
}

// Stores the tapped tile's position here and in MainManager before anything else.
// PropertySelectionScene's IndexChanged therefore finds nothing new and returns, while
// PageSelectionScene's judges by the last music cue instead.
void SelectionScene::FranchiseTapped(int index) {
    propertyScrollPosition = index + 1;
    if (const Ref<MainManager> main = MainManager::Instance()) main->propertyScrollPosition = index + 1;
    if (propertyCarouselView) propertyCarouselView->SelectIndex(index, false);
    IndexChanged(index + 1);
    // Comes last because it sets transitioning, after which IndexChanged would ignore the
    // franchise. The tile's object name serves as the franchise's name from here on.
    if (const Ref<SceneObject> tile = Tile(index)) PropertyButtonPressed(tile->name());
}

// Shows the background that bears the same object name as the current tile and hides the others,
// so the two names must match. A position with no tile hides them all, and while the franchises'
// container is inactive nothing changes.
void SelectionScene::ChangeProperty() {
    if (!propertyContainer || !propertyContainer->IsActive() || !backgrounds) return;
    const Ref<SceneObject> tile = Tile(propertyScrollPosition - 1);
    for (const Ref<Transform>& background : backgrounds->transform().Children()) {
        background->object().SetActive(tile && background->object().name() == tile->name());
    }
}

void SelectionScene::PropertyButtonPressed(const std::string& propertyName) {
    PlaySound("PropertySelect");
    if (const Ref<MainManager> main = MainManager::Instance()) main->SetVelmoraProperty(propertyName);
    ShowChosenProperty();
    // Set before the tiles start to zoom, so that what the carousel reports meanwhile is not taken
    // for a new franchise.
    transitioning = true;
    scrollPosition = 1;
    for (const Ref<PropertyAnimator>& animator : Animators()) {
        animator->ZoomFade(animator->object().name() == propertyName ? "up" : "down");
    }
    // Each scene waits in its own way here, then brings its pages in.
    AfterFranchiseChosen();
}

// An index alone does not say which carousel it belongs to, so the listener carries its carousel
// along, as a Ref that it checks before use.
void SelectionScene::ListenToPages(Vexlo::CarouselView& carousel) {
    carousel.AddOnItemSelectedListener({this, [this, view = Ref<Vexlo::CarouselView>(&carousel)](int index) {
                                            if (view) PageTapped(*view, index);
                                        }});
}

void SelectionScene::PageTapped(Vexlo::CarouselView& carousel, int index) {
    // The path has to match the child names that the carousel was built with; otherwise no tap
    // opens a page.
    const Ref<Transform> content = carousel.transform().Find("Viewport/Content");
    if (!content || index < 0 || index >= content->ChildCount()) return;
    if (const Ref<PageSelectionItem> item = content->Child(index).object().GetComponent<PageSelectionItem>()) {
        PageButtonPressed(item->page, item->analyticsIP);
    }
}

void SelectionScene::PageButtonPressed(const std::string& pageName, const std::string& analyticsIP) {
    // Runs first, so that PageSelectionScene can store its franchise position before the page is
    // chosen.
    BeforePageOpens();
    if (loadingIcon) loadingIcon->SetActive(true);
    PlaySound("PictureSelect");
    // With removeProjectPrefix set, "qrtnx_abc2" becomes "abc2"; without it the name is passed on
    // whole.
    std::string page = removeProjectPrefix ? Strings::Replace(pageName, kPrefix, "") : pageName;
    Debug::Log(Strings::Excerpt(page));
    selectedPage = page;
    const Ref<MainManager> main = MainManager::Instance();
    if (main) {
        // Cleared before the page is selected below, so that the last painting's save file and
        // edit settings do not carry over to it.
        main->canvasSaveFile.clear();
        main->editConfig.clear();
    }
    // The list is searched by the name without its prefix, whether or not removeProjectPrefix has
    // taken it off already.
    const bool isCBN = HasCBNPage(Strings::Replace(page, kPrefix, ""));
    analyticsCall(analyticsIP, isCBN);
    if (main) main->SetSelectedColoringPage(selectedPage);
}

void SelectionScene::analyticsCall(const std::string& analyticsIP, bool /*isCBN*/) {
    if (analyticsIP == kNoAnalytics) return;
    std::string franchise = analyticsIP;
    // An empty or single-space name stands for the franchise now chosen. A page tile that sets
    // only its page, and no analyticsIP, is reported this way.
    if (franchise.empty() || franchise == " ") {
        const Ref<MainManager> main = MainManager::Instance();
        franchise = main ? main->velmoraProperty : "";
    }
    Platform::SendAnalyticsEvent({"HueBurst", "Property", franchise});
}

void SelectionScene::HomeButtonPressed() {
    PlaySound("BackButton");
    if (loadingIcon) loadingIcon->SetActive(false);
    // Holds IndexChanged off while the pages slide away, since the next line already makes the
    // franchises the active view.
    transitioning = true;
    activeScrollView = propertyScrollView;
    scrollPosition = propertyScrollPosition;
    if (!pagesContainer) return;
    // Slides the pages down by one screen height. The franchises come back only when the slide has
    // ended, through the scene's own TransitionToProperties.
    Tween::LocalMoveY(pagesContainer->transform(), -static_cast<float>(Screen::Height()), kSlideSeconds)
        .SetEase(Ease::OutElastic)
        .OnComplete({this, &SelectionScene::TransitionToProperties});
}

void SelectionScene::DoTransition() {
    for (const Ref<PropertyAnimator>& animator : Animators()) {
        // FadeUp resets the animator's alpha but not the image's, so the image is cleared first;
        // otherwise the tiles would show at full strength for a moment when the container is
        // activated below.
        animator->SetAlphaToZero();
        animator->FadeUp();
    }
    if (propertyContainer) propertyContainer->SetActive(true);
    if (!propertyContainer) return;
    // Grows from whatever scale the container has, which TransitionToProperties has set to
    // kPoppedOut. The elastic ease swings past full size before it settles.
    Tween::Scale(propertyContainer->transform(), Vec3{1, 1, 1}, kPopSeconds)
        .SetEase(Ease::OutElastic)
        .OnComplete({this, &SelectionScene::transitionComplete});
}

void SelectionScene::GalleryButtonPressed() {
    const Ref<MainManager> main = MainManager::Instance();
    // The scene is about to be replaced, so the position goes to MainManager, from which OnStart
    // reads it when a selection scene opens again.
    if (main) main->propertyScrollPosition = propertyScrollPosition;
    PlaySound("BackButton");
    if (main) main->LoadScene("Gallery");
}

void SelectionScene::ResetButtonPressed() {
    Debug::Log("RESET TUTORIAL");
    PlaySound("BackButton");
    // Must come before the write below, while the old record is still stored under its key.
    TutorialManager::KeepAsideARecordThatIsNoneOfTheBooks();
    StoredSettings::SetString("TutorialSaveData", "");
}

void SelectionScene::InitSlideSoundList() { slideSoundList = {1, 2, 3}; }

// Draws the slide sounds without putting them back, so all three play before the list is refilled.
// If 1 is drawn from {1, 2, 3}, "Slide2" plays and {1, 3} is left. A sound can still play twice
// running, as the last of one round and the first of the next.
void SelectionScene::PlaySlideSound() {
    if (slideSoundList.empty()) InitSlideSoundList();
    // The upper bound has to be exclusive, since a draw equal to the size would make at() throw.
    const int drawn = Random::Range(0, static_cast<int>(slideSoundList.size()));
    const int number = slideSoundList.at(drawn);
    Debug::Log(fmt::format("{}", number));
    PlaySound("Slide" + std::to_string(number));
    slideSoundList.erase(slideSoundList.begin() + drawn);
    if (slideSoundList.empty()) InitSlideSoundList();
}

void SelectionScene::StartMusicLater() { Timer::After(0.2f, {this, &SelectionScene::StartMusic}, "StartMusic"); }

void SelectionScene::HideTitleScreen() {
    StartMusicLater();
    if (titleScreen) titleScreen->SetActive(false);
}

void SelectionScene::PlayButtonPressed() {
    HideTitleScreen();
    // PageSelectionScene::OnStart leaves the title screen up and the music waiting while isLoading
    // is set; this button ends that state.
    if (const Ref<MainManager> main = MainManager::Instance()) main->isLoading = false;
}

// An exact match against the list that StartCommon copied from MainManager; before that copy, or
// without a MainManager, it has only what the field already held.
bool SelectionScene::HasCBNPage(const std::string& page) const {
    return (std::ranges::find(cbnPages, page) != std::ranges::end(cbnPages));
}

void PropertySelectionScene::Describe(Type<PropertySelectionScene>& type) {
    // The scene's data starts both positions at -1, which no franchise has, so the first
    // IndexChanged in OnStart counts as a change.
    type.Base<SelectionScene>()
        .Field("scrollPosition", &PropertySelectionScene::scrollPosition)
        .Field("propertyScrollPosition", &PropertySelectionScene::propertyScrollPosition)
        .Method("LoadPageSelect", &PropertySelectionScene::LoadPageSelect)
        .Method("PlayIPMusic", &PropertySelectionScene::PlayIPMusic);
}

void PropertySelectionScene::OnStart() {
    StartCommon();
    // Has to be active before IndexChanged runs below, because ChangePropertyBG does nothing for
    // an inactive container.
    if (propertyContainer) propertyContainer->SetActive(true);
    RegisterFranchiseListener();
    const Ref<MainManager> main = MainManager::Instance();
    const int position = main ? main->propertyScrollPosition : 1;
    if (propertyCarouselView) propertyCarouselView->SelectIndex(position - 1, false);
    // Shows the first background and starts its music. Without a MainManager the position is 1,
    // the first tile.
    IndexChanged(position);
    if (loadingIcon) loadingIcon->SetActive(false);
    if (propertyScrollView) propertyScrollView->SetActive(true);
    activeScrollView = propertyScrollView;
    scrollPosition = propertyScrollPosition;
    StartMusicLater();
    if (titleScreen) titleScreen->SetActive(false);
}

// Acts only on a real change of franchise: a repeated position, a report made while the pages are
// in front and one made during a transition are all dropped, so the sound and the background do
// not change for them.
void PropertySelectionScene::IndexChanged(int index) {
    if (index == propertyScrollPosition || activeScrollView != propertyScrollView || transitioning) return;
    propertyScrollPosition = index;
    PlaySound("NewIP");
    ChangePropertyBG();
}

void PropertySelectionScene::ChangePropertyBG() {
    if (!propertyContainer || !propertyContainer->IsActive()) return;
    ChangeProperty();
    PlayIPMusic(propertyScrollPosition);
}

// Takes a position from 1 and makes the cue from the tile's name, so a tile "abc1" asks for
// "abc1_pageselection". A cue that is unknown or already playing leaves the music as it is, which
// lets OpenPageSelect call this again without a restart.
void PropertySelectionScene::PlayIPMusic(int index) {
    const Ref<SceneObject> tile = Tile(index - 1);
    const std::string cue = (tile ? tile->name() : "") + "_pageselection";
    Debug::Log("ChangePropertyBGMusic: " + engine::Strings::Excerpt(cue));
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio || !audio->isValidSound(cue) || audio->isMusicPlaying(cue)) return;
    audio->PlaySound(cue);
    if (const Ref<MainManager> main = MainManager::Instance()) main->currentIPMusic = cue;
}

void PropertySelectionScene::AfterFranchiseChosen() {
    // Shorter than the tiles' 0.7 second zoom, so loading starts while they still move;
    // OpenPageSelect's Reset stops what is left of it.
    Timer::After(0.45f, {this, &PropertySelectionScene::LoadPageSelect}, "LoadPageSelect");
}

void PropertySelectionScene::LoadPageSelect() {
    if (loadingIcon) loadingIcon->SetActive(true);
    const Ref<MainManager> main = MainManager::Instance();
    const std::string franchise = main ? main->velmoraProperty : "";
    const std::string shortName = main ? main->GetIPNameFromVelmoraProperty(franchise) : "";
    // The bundle goes by the franchise's short name but the asset inside it by the full one: for
    // "abc1" with the short name "abc", the asset "abc1" is loaded from "qrtnx_abc_pageselection".
    AssetBundleManagement::LoadAsset<SceneObject>(std::string(kPrefix) + shortName + "_pageselection", franchise,
                                                  {this, &PropertySelectionScene::OpenPageSelect},
                                                  {this, &PropertySelectionScene::LoadingErrorCallback});
}

void PropertySelectionScene::OpenPageSelect(Ref<SceneObject> pageSelect) {
    if (!pageSelect || !pageGroups) return;
    // The home button is a child here too, so a count of one means that no pages were opened
    // before. With more, child 0 is the last franchise's pages, because the new ones are moved to
    // index 0 below.
    if (pageGroups->transform().ChildCount() > 1) Destroy(&pageGroups->transform().Child(0).object());
    SceneObject& pages = Clone(*pageSelect, pageGroups->transform());
    pages.transform().SetSiblingIndex(0);
    // The page carousel reports its centred page to this scene too: while it is in front, its index is no
    // franchise's, and the franchise stays where it was until the home button brings the franchises back.
    activeScrollView = &pages;
    if (const Ref<Vexlo::CarouselView> carousel = pages.GetComponent<Vexlo::CarouselView>()) {
        carousel->indexChangedDelegate = &object();
        activePageCarouselView = carousel;
        // The pages are a fresh clone each time, so each needs a listener of its own and none gets
        // two.
        ListenToPages(*carousel);
    }
    // The pages report their centred page by the same message as the franchises: it is no franchise's position.
    activeScrollView = &pages;
    if (pagesContainer) {
        Tween::LocalMoveY(pagesContainer->transform(), 0, kSlideSeconds)
            .SetEase(Ease::OutElastic)
            .OnComplete({this, &PropertySelectionScene::transitionComplete});
    }
    // Puts the zoomed and faded tiles back to normal before their container is hidden, so that
    // none is left shrunk or clear.
    for (const Ref<PropertyAnimator>& animator : Animators()) animator->Reset();
    PlayIPMusic(propertyScrollPosition);
    if (propertyContainer) propertyContainer->SetActive(false);
    if (pagesContainer) pagesContainer->SetActive(true);
    if (loadingIcon) loadingIcon->SetActive(false);
}

void PropertySelectionScene::LoadingErrorCallback(const std::string& bundleName, const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(bundleName) + ": " + message);
    // Back to the franchises as they were, so that the child can tap again.
    if (loadingIcon) loadingIcon->SetActive(false);
    for (const Ref<PropertyAnimator>& animator : Animators()) animator->Reset();
    // PropertyButtonPressed set this, and no slide starts on this path to end the transition. Left
    // true, it would make IndexChanged ignore the carousel from then on.
    transitioning = false;
}

void PropertySelectionScene::TransitionToProperties() {
    if (propertyContainer) propertyContainer->transform().SetLocalScale(kPoppedOut);
    // Must come before DoTransition: Reset clears the fade flags and makes the tiles opaque, which
    // would cancel the fade up that DoTransition starts.
    for (const Ref<PropertyAnimator>& animator : Animators()) animator->Reset();
    DoTransition();
    if (pagesContainer) pagesContainer->SetActive(false);
}

void PageSelectionScene::Describe(Type<PageSelectionScene>& type) {
    type.Base<SelectionScene>()
        .Field("coloringPageScrollView", &PageSelectionScene::coloringPageScrollView)
        .Method("TransitionToColoringPages", &PageSelectionScene::TransitionToColoringPages);
}

void PageSelectionScene::OnStart() {
    scrollPosition = propertyScrollPosition = 1;
    StartCommon();
    if (pagesContainer) pagesContainer->SetActive(true);
    if (propertyContainer) propertyContainer->SetActive(true);
    RegisterFranchiseListener();
    const Ref<MainManager> main = MainManager::Instance();
    const int position = main ? main->propertyScrollPosition : 1;
    // Set before ChangeProperty, which looks up the tile by this position. The container is
    // already active by then, as ChangeProperty also requires.
    scrollPosition = propertyScrollPosition = position;
    if (propertyCarouselView) propertyCarouselView->SelectIndex(position - 1, false);
    ChangeProperty();
    ResetView();
    if (!main || !main->isLoading) {
        StartMusicLater();
        if (titleScreen) titleScreen->SetActive(false);
    }
    // Forgets any cue noted during start-up, so that the next report of a franchise plays its
    // music even if it is the same one.
    lastIPMusic.clear();
}

void PageSelectionScene::ResetView() {
    if (loadingIcon) loadingIcon->SetActive(false);
    if (propertyScrollView) propertyScrollView->SetActive(true);
    if (coloringPageScrollView) coloringPageScrollView->SetActive(false);
    if (pageGroups) {
        for (const Ref<Transform>& group : pageGroups->transform().Children()) {
            // The home button shares its parent with the page groups and is told apart by its name
            // alone.
            if (group->object().name() != "Home Button") group->object().SetActive(false);
        }
    }
    activeScrollView = propertyScrollView;
    scrollPosition = propertyScrollPosition;
}

void PageSelectionScene::IndexChanged(int index) {
    // Follows whichever carousel reports, pages included; the franchise's position below changes
    // only while the franchises are in front and still.
    scrollPosition = index;
    if (activeScrollView != propertyScrollView || transitioning) return;
    propertyScrollPosition = index;
    const Ref<SceneObject> tile = Tile(index - 1);
    const std::string name = tile ? tile->name() : "";
    const std::string shortCue = name + "_short";
    // Either form of the cue counts as the same franchise, so a repeated report ends here without
    // a sound or a change of background.
    if (lastIPMusic == shortCue || lastIPMusic == name) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    const Ref<MainManager> main = MainManager::Instance();
    if (main) main->currentIPMusic = shortCue;
    std::string cue = shortCue;
    // A franchise "abc1" plays "abc1_short" if there is such a sound and "abc1" if not.
    if (!audio || !audio->isValidSound(shortCue)) {
        Debug::Log("No _short variant, trying attempting without");
        cue = name;
    }
    lastIPMusic = cue;
    Debug::Log("ChangePropertyMusic: " + engine::Strings::Excerpt(cue));
    if (audio && audio->isValidSound(cue)) audio->PlaySound(cue);
    PlaySound("NewIP");
    ChangeProperty();
}

void PageSelectionScene::AfterFranchiseChosen() {
    // As long as the tiles' zoom, so the pages come in once it has run.
    Timer::After(0.7f, {this, &PageSelectionScene::TransitionToColoringPages}, "TransitionToColoringPages");
}

void PageSelectionScene::TransitionToColoringPages() {
    Debug::Log("[TransitionToColoringPages]");
    if (pagesContainer) {
        const Vec3 place = pagesContainer->transform().localPosition();
        // Starts the pages two screen heights down, -1440 on a screen 720 high, so that the slide
        // below brings them in from out of sight.
        pagesContainer->transform().SetLocalPosition({place.x, -2 * static_cast<float>(Screen::Height()), 0});
    }
    if (coloringPageScrollView) coloringPageScrollView->SetActive(true);
    const Ref<MainManager> main = MainManager::Instance();
    const std::string franchise = main ? main->velmoraProperty : "";
    if (pageGroups) {
        for (const Ref<Transform>& group : pageGroups->transform().Children()) {
            SceneObject& shown = group->object();
            if (shown.name() == "Home Button") continue;
            // Page groups are matched to the franchise by object name; the others are hidden, so
            // one left from an earlier choice does not show behind it.
            if (shown.name() != franchise) {
                shown.SetActive(false);
                continue;
            }
            shown.SetActive(true);
            group->SetLocalPosition({0, 0, 0});
            activeScrollView = &shown;
            const Ref<Vexlo::CarouselView> carousel = shown.GetComponent<Vexlo::CarouselView>();
            activePageCarouselView = carousel;
            // A carousel shown again keeps its one listener, so a page tap opens the page once.
            if (carousel && !(std::ranges::find(listened, carousel) != std::ranges::end(listened))) {
                listened.push_back(carousel);
                ListenToPages(*carousel);
            }
        }
    }
    if (pagesContainer) {
        Tween::LocalMoveY(pagesContainer->transform(), 0, kSlideSeconds)
            .SetEase(Ease::OutElastic)
            .OnComplete({this, &PageSelectionScene::transitionComplete});
    }
    if (propertyContainer) propertyContainer->SetActive(false);
    for (const Ref<PropertyAnimator>& animator : Animators()) animator->Reset();
}

void PageSelectionScene::BeforePageOpens() {
    // Lets the next OnStart bring back the franchise whose page was opened.
    if (const Ref<MainManager> main = MainManager::Instance()) main->propertyScrollPosition = propertyScrollPosition;
}

void PageSelectionScene::TransitionToProperties() {
    if (coloringPageScrollView) coloringPageScrollView->SetActive(false);
    if (pageGroups) {
        for (const Ref<Transform>& group : pageGroups->transform().Children()) {
            // Hides the groups one by one, as pagesContainer itself stays active in this scene.
            if (group->object().name() != "Home Button") group->object().SetActive(false);
        }
    }
    if (propertyContainer) propertyContainer->transform().SetLocalScale(kPoppedOut);
    for (const Ref<PropertyAnimator>& animator : Animators()) animator->Reset();
    // Until the timer fires, the franchises' container stays hidden at its small scale;
    // DoTransition then shows it and lets it grow.
    Timer::After(0.1f, {this, &PageSelectionScene::DoTransition}, "DoTransition");
}

}  // namespace VelmoraColoring
