#pragma once

#include <string>
#include <vector>

#include "games/colouring/app/SceneBase.h"
#include "games/colouring/carousel/CarouselView.h"

class PropertyAnimator;

namespace VelmoraColoring {

/// The home screen: a carousel of franchises over the centred franchise's background and music. A tap zooms the
/// franchise and brings in its pages; a page tap opens it. The two controllers differ only in where the pages come
/// from: a bundle per franchise (`PropertySelectionScene`) or page groups already in the scene
/// (`PageSelectionScene`).
class SelectionScene : public SceneBase {
public:
    static void Describe(engine::Type<SelectionScene>& type);

    void PropertyButtonPressed(const std::string& propertyName);
    void PageButtonPressed(const std::string& pageName, const std::string& analyticsIP);
    void HomeButtonPressed();
    void GalleryButtonPressed();
    void ResetButtonPressed();
    void HideTitleScreen();
    void PlayButtonPressed();
    void PlaySlideSound();
    bool Transitioning() const { return transitioning; }
    virtual void IndexChanged(int index) = 0;
    bool HasCBNPage(const std::string& page) const;

    engine::Ref<engine::SceneObject> titleScreen;
    engine::Ref<engine::SceneObject> sizer;
    engine::Ref<engine::SceneObject> propertyScrollView;
    engine::Ref<engine::SceneObject> propertyContainer;
    engine::Ref<engine::SceneObject> pagesContainer;
    engine::Ref<engine::SceneObject> pageGroups;
    engine::Ref<engine::SceneObject> backgrounds;
    engine::Ref<engine::SceneObject> loadingIcon;
    engine::Ref<Vexlo::CarouselView> propertyCarouselView;
    engine::Ref<engine::SceneObject> propertyContentView;
    engine::Ref<engine::SceneObject> pcv;
    engine::Ref<Vexlo::CarouselView> activePageCarouselView;
    std::string selectedPage;
    engine::Ref<engine::SceneObject> activeScrollView;
    int scrollPosition = -1;
    int propertyScrollPosition = -1;
    bool removeProjectPrefix = false;
    std::vector<int> slideSoundList;
    std::vector<std::string> cbnPages;
    bool transitioning = false;

protected:
    /// What both start with: the franchise list, the slide sounds, the backgrounds and the tile layout.
    void StartCommon();
    void FilterAndAlignProperties();
    void RegisterFranchiseListener();
    void FranchiseTapped(int index);
    void ListenToPages(Vexlo::CarouselView& carousel);
    /// The centred franchise's background.
    void ChangeProperty();
    /// What a tap on a franchise changes at once: its background, and with it the music where the controller plays it.
    virtual void ShowChosenProperty() { ChangeProperty(); }
    virtual void AfterFranchiseChosen() = 0;
    virtual void BeforePageOpens() {}
    virtual void TransitionToProperties() = 0;
    void DoTransition();
    void transitionComplete() { transitioning = false; }
    void StartMusicLater();
    virtual void StartMusic() = 0;
    void analyticsCall(const std::string& analyticsIP, bool isCBN);
    void InitSlideSoundList();
    std::vector<engine::Ref<PropertyAnimator>> Animators() const;
    engine::Ref<engine::SceneObject> Tile(int index) const;
    void PlaySound(const std::string& cue) const;

private:
    void PageTapped(Vexlo::CarouselView& carousel, int index);
};

/// Brings each franchise's page carousel in from its own bundle.
class PropertySelectionScene final : public SelectionScene {
public:
    static void Describe(engine::Type<PropertySelectionScene>& type);

    void IndexChanged(int index) override;
    void LoadPageSelect();
    void OpenPageSelect(engine::Ref<engine::SceneObject> pageSelect);
    void LoadingErrorCallback(const std::string& bundleName, const std::string& message);
    void PlayIPMusic(int index);

private:
    void OnStart() override;
    /// The background, and the franchise's music.
    void ChangePropertyBG();
    void ShowChosenProperty() override { ChangePropertyBG(); }
    void AfterFranchiseChosen() override;
    void TransitionToProperties() override;
    void StartMusic() override { PlayIPMusic(scrollPosition); }
};

/// Keeps every franchise's page group in the scene and shows the chosen one.
class PageSelectionScene final : public SelectionScene {
public:
    static void Describe(engine::Type<PageSelectionScene>& type);

    void IndexChanged(int index) override;
    void TransitionToColoringPages();

    engine::Ref<engine::SceneObject> coloringPageScrollView;
    std::string lastIPMusic;

private:
    void OnStart() override;
    void ResetView();
    void AfterFranchiseChosen() override;
    void BeforePageOpens() override;
    void TransitionToProperties() override;
    void StartMusic() override { IndexChanged(scrollPosition); }

    std::vector<engine::Ref<Vexlo::CarouselView>> listened;
};

}  // namespace VelmoraColoring
