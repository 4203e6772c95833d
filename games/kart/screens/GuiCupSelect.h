#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/gui/GuiContentSlider.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/data/DataContent.h"

namespace Pavo {
class GuiClip;
class GuiContent;
}  // namespace Pavo

namespace Zipwick {

/// One cup's icon on the cup select; a press on it, while enabled, calls back with the cup's id. The cups behind the
/// front one turn bluish grey.
class GuiCupItem final : public Pavo::SScreen, public Pavo::IContentItem {
public:
    using CupAction = engine::Callback<int>;
    static constexpr int kUnavailableFrame = 999;  ///< The icon's last frame.

    GuiCupItem(const DataCup& data, CupAction callback);

    void NeighborAction(float distFactor) override;

    bool enabled = true;
    const int id;

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

    const bool available;
    CupAction callback;
};

/// A small card of one track of the cup in front.
class GuiTrackGPItem final : public Pavo::SScreen {
public:
    using TrackAction = engine::Callback<const std::string&>;

    GuiTrackGPItem(DataTrack data, TrackAction callback);

    const DataTrack data;

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

    TrackAction callback;
};

/// Picks the grand-prix cup: its name, its tracks as cards, the stars won in it at this difficulty and the coins.
/// The cups turn on a ring that a swipe or the scroll buttons turn. Next, or a tap on the cup in front, builds the
/// cup's run and starts its first race.
class GuiCupSelect final : public Pavo::MenuScreen {
public:
    GuiCupSelect() : MenuScreen("mcGuiScreenSelectCup") {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;
    engine::Ref<Pavo::SScreen> AddPopup(engine::Owned<Pavo::SScreen> popup) override;
    void DropPopup() override;

    /// The step a press on cup `id` moves the cups by, with `current` in front: the shorter way round, and the
    /// other way on a tie.
    static int StepTowards(int id, int current, int count);

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void CreateSlider();
    void ChangeCup(int id);
    void OnCupPress(int id);
    void OnTrackPress(const std::string& trackId);
    void ConfirmCup();
    void CreateCupData(int cup);
    void SetupStars();
    void ShowStars(int num, bool show);
    void ShowCupGlow(bool show);
    int StarsOfFront() const;
    bool FrontIsAvailable() const;

    bool playFxs = false;
    int cupId = 0;
    std::vector<engine::Ref<Pavo::GuiContent>> trackConts;
    std::vector<engine::Owned<GuiCupItem>> cupItems;
    engine::Owned<Pavo::GuiContentSlider<GuiCupItem>> cupSlider;
    engine::Ref<engine::Canvas> canvasStars;
    engine::Ref<Pavo::GuiClip> clipGlow;  ///< Absent from a layout without the glow.
    std::vector<engine::Owned<GuiTrackGPItem>> trackItems;
};

/// The end of a cup, a popup of the race screen: the final standings with their points, the cup's name and
/// difficulty, the stars won, then the trophies; Next opens the mode select.
class GuiEndCup final : public Pavo::MenuScreen {
public:
    GuiEndCup() : MenuScreen("mcGuiEndlevelGrandPrix") {}

    void Update(float dt) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Free() override;
    /// Its card may stand aside from the middle, beside the podium: the trophies and racers that it announces stand
    /// over it, level with its title.
    engine::Ref<Pavo::SScreen> AddPopup(engine::Owned<Pavo::SScreen> popup) override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;

    int stars = 0;
    std::vector<engine::Owned<SScreen>> items;
    Pavo::ActionManager actMan;
};

}  // namespace Zipwick
