#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {

/// The trophies: each earned one shows its picture and the others a lock; looking marks the earned ones as seen, so
/// that the mode selection's alert goes. Back returns to the mode selection.
class GuiTrophies final : public Pavo::SScreen {
public:
    static constexpr int kShown = 10;

    explicit GuiTrophies(std::string clipName) : SScreen(std::move(clipName)) {}
    void OnFinishScreen() override;

protected:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    void OnCreate() override;
};

/// The developers' launcher: any minigame or the board, straight away.
class GuiMetamap final : public Pavo::SScreen {
public:
    explicit GuiMetamap(std::string clipName) : SScreen(std::move(clipName)) {}
    void OnFinishScreen() override;

protected:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    void OnCreate() override;
    void SetHumans(int humans);
};

}  // namespace QEL::Gui
