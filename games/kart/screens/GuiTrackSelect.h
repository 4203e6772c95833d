#pragma once

#include <vector>

#include "frameworks/pavo/gui/GuiContentSlider.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/data/DataContent.h"

namespace Zipwick {

/// One track's card: its picture and name. Only the card in front takes a tap, which picks its track; the others
/// grey with their distance from it.
class GuiTrackItem final : public Pavo::MenuScreen, public Pavo::IContentItem {
public:
    using TrackAction = engine::Callback<int>;

    GuiTrackItem(int idx, DataTrack data, TrackAction callback);

    void NeighborAction(float distFactor) override;

    bool enabled = true;
    const int idx;
    const DataTrack data;

private:
    void OnCreate() override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    /// Silent: the track select sounds the tap on the card in front.
    std::optional<int> PressSound(const std::string&) const override { return std::nullopt; }

    TrackAction callback;
};

/// Picks the track of a free race or a time trial, or the track whose leaderboard to show. The tracks stand as cards
/// on a lateral slider, ordered by their sort key; a swipe or the scroll buttons bring the next one to the front.
class GuiTrackSelect final : public Pavo::MenuScreen {
public:
    GuiTrackSelect() : MenuScreen("mcGuiScreenSelectTrack") {}

    void Update(float dt) override;
    void OnStopScreen() override;
    void OnFinishScreen() override;
    void Free() override;
    engine::Ref<Pavo::SScreen> AddPopup(engine::Owned<Pavo::SScreen> popup) override;
    void DropPopup() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void CreateSlider(const std::vector<engine::Ref<GuiTrackItem>>& cards);
    void ChangeTrack(int id);
    void OnTrackPress(int id);
    void UpdateNewTrackLabel();
    void ShowNewTrackLabel(bool show);
    bool FrontIsAvailable() const;

    bool playFxs = false;
    int trackId = 0;
    std::vector<DataTrack> tracks;
    std::vector<engine::Owned<GuiTrackItem>> trackItems;
    engine::Owned<Pavo::GuiContentSlider<GuiTrackItem>> trackSlider;
};

}  // namespace Zipwick
