#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Pavo {
class GuiClip;
class GuiText;
}  // namespace Pavo

namespace Kz9Tower {

/// The trophy cabinet: a picture and a caption for each of the six trophies, earned or not. The map opens it as its
/// popup; the title opens it as a screen of its own, whose Back leads to the title again.
class GuiTrophies final : public Pavo::MenuScreen {
public:
    GuiTrophies() : MenuScreen("mcGuiScreenTrophy") {}

private:
    void OnCreate() override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    std::vector<engine::Ref<Pavo::GuiClip>> m_trophyClips;
    /// The captions of earned trophies, then those of trophies not yet earned; entry i of each is trophy i's.
    std::array<std::vector<engine::Ref<Pavo::GuiText>>, 2> m_trophyText;
};

}  // namespace Kz9Tower
