#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/hiddenobject/screens/GuiContentSlider.h"
#include "games/hiddenobject/screens/TravelScreen.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {
class Interpolate;
class SAnimation;
}  // namespace Pavo

namespace engine {
class Image;
}

namespace TrvHidden {

class GuiContentPanel;
class GuiContentPause;
class GuiTooltips;
class HiddenGame;
class HudGame;

/// One cell of the strip of things to find: the item's picture, a check mark once found, and a gauge that fills
/// over the hint time. Pressing a full gauge flies the camera to the item and starts every gauge again. Its presses
/// count in any state, but not in a mini-game, under a landmark bubble, while the strip slides, or before the
/// tutorial comes to tapping the items.
class GuiContentHud final : public TravelScreen, public IContentItem {
public:
    static constexpr const char* kGaugeClip = "gui_hud_objects_cooldown";

    GuiContentHud(std::string clipId, std::string item, bool found, HudGame& hud, HiddenGame& game, int delay,
                  bool last, int index);

    void ApplyColorItem();
    void InitCoolDown();
    /// In the tutorial every gauge looks full, though none is ready.
    void ForceShowCooldownToTutorial();
    void OnAppear();
    void OnDisappear();
    void OnCompleted();
    /// Shows another thing in this cell, unmarked and without a gauge.
    void ChangeObject(const std::string& item, engine::Color color);
    /// A landmark bubble over the cell; any other cell's bubble leaves first. None in a mini-game.
    void OnCreateToolTips();
    void OnRemoveToolTips();
    void NeighborAction(float) override {}
    void Update(float dt) override;
    void Free() override;

    bool isReady() const { return m_isReady; }
    /// The gauge's fill, 0 to 1.
    float fillAmount() const;

    std::string nameObject;
    bool isFound = false;
    engine::Owned<GuiTooltips> toolTips;  ///< May be absent.

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void StartTween(float from, float to, int duration, bool appearing);
    void OnUpdateScale(Pavo::Interpolate& tween);
    void OnStartAppear(Pavo::Interpolate& tween);
    void OnCompletedAppear(Pavo::Interpolate& tween);
    void OnCompletedDisappear(Pavo::Interpolate& tween);
    void SetGaugeFill(float amount);

    int m_delay;
    int m_index;
    bool m_last;
    engine::Ref<HudGame> m_hud;
    engine::Ref<HiddenGame> m_game;
    engine::Owned<Pavo::Interpolate> m_tween;
    engine::Owned<Pavo::SAnimation> m_clipCooldown;
    engine::Ref<Pavo::GuiControl> m_character;
    engine::Ref<Pavo::GuiControl> m_check;
    engine::Ref<engine::Image> m_circleImage;
    float m_timeCooldown = 0;
    float m_timeElapseCooldown = 0;
    bool m_isReady = false;
};

/// The side panel: the strip of cells and the count of the country's hidden symbols.
class GuiContentPanel final : public TravelScreen {
public:
    static constexpr float SIZE_PANEL = 180;
    static constexpr int MAX_HIDDEN = 12;
    static constexpr int kItemDistance = 108;
    static constexpr int kMiniGameItemDistance = 150;
    static constexpr int kItemShownMax = 4;

    GuiContentPanel(std::string clipId, HudGame& hud, HiddenGame& game);

    void OnCreateItems(int firstIndex, int countShown, const engine::OrderedMap<std::string, bool>& found,
                       bool forceAppear);
    void OnDestroyItems();
    void OnAnimationPanel(bool show);
    void OnActiveTweenAppearsObjects();
    void OnActiveTweenDisappearsObjects();
    void OnRestoreCooldownItems();
    void ForceShowCooldownToTutorial();
    void OnLoadCount(int count);
    void OnUpdateHiddenCount();
    /// Scrolls the strip so that the cell shows: it becomes the first or the last one shown.
    void ShowElementOnSlider(int index);
    virtual void CreateSlider();
    void OnStartSlide();
    void OnEndSlide();
    /// Asks every cell's bubble that has not begun to leave to leave.
    void OnDestroyToolTips();
    engine::Ref<GuiContentSlider> slider() const { return m_slider.ref(); }
    void Update(float dt) override;
    void Free() override;

    const std::vector<engine::Owned<GuiContentHud>>& itemList() const { return m_items; }
    int countHidden = 0;

private:
    void OnCreate() override;
    /// Every press counts, and only sounds: the game's screen around the panel guards for it.
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string&) override {}
    void ShowCounterTexts();
    /// An arrow on each side of the strip's window where cells lie beyond it, and none where the strip ends.
    void ShowArrowsToCellsOutOfView();
    void OnUpdateSlide(Pavo::Interpolate& tween);
    void OnCompletedSlide(Pavo::Interpolate& tween);

    engine::Ref<HudGame> m_hud;
    engine::Ref<HiddenGame> m_game;
    std::vector<engine::Owned<GuiContentHud>> m_items;
    engine::Owned<Pavo::Interpolate> m_tweenPanel;
    float m_initX = 0;
    float m_timeFX = 0;
    bool m_activeFX = false;
    bool m_showing = false;
    engine::Owned<GuiContentSlider> m_slider;
};

/// The HUD of a level: the panel of things to find, and which of them are found. The last find completes the level.
class HudGame : public TravelScreen {
public:
    static constexpr int MAX_ITEM_IN_HUD = 4;

    HudGame(std::string clipId, HiddenGame& game);
    ~HudGame() override;

    virtual void OnLoadHud();
    virtual void OnChargeData();
    virtual void OnCreatePanel();
    virtual void OnCreateContentItems(bool forceAppear);
    virtual void ShowButtonPause(bool show);

    void OnAnimationPanels(bool show);
    void OnDisappearItems();
    bool IsVisibleItem(std::string_view name) const;
    void OnCatchObjects(const std::string& name);
    engine::Ref<Pavo::GuiControl> ControlHidden() const;
    void OnUpdateHiddenCount();
    /// Every item of the strip is found, and entered in the journal: the level ends.
    void OnCheatNextLevel();
    void OnShowHud(bool visible);
    void Update(float dt) override;
    void Free() override;

    engine::Ref<GuiContentPanel> panel() const { return m_panel.ref(); }

    engine::Ref<HiddenGame> game;
    int maxRoundGame = 1;
    int maxViewCharacters = 4;
    int indexCharacter = 0;
    int round = 1;
    int maxOject = 0;

protected:
    void OnCreate() override;
    /// Every press counts: the game's screen around the HUD guards for it.
    bool TakesPress(const std::string&) const override { return true; }
    /// The buttons "mcGuiBtnMinigame_1" to "_4" start a mini-game of that kind; outside one they are hidden.
    void OnPress(const std::string& controlName) override;

    engine::Owned<GuiContentPanel> m_panel;
    engine::Owned<GuiContentPause> m_panelPause;
    engine::OrderedMap<std::string, bool> m_dataObjects;
};

}  // namespace TrvHidden
