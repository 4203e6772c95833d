#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {
class GuiButton;
class GuiClip;
class SAnimation;
}  // namespace Pavo

namespace Zipwick {

/// The trophies: a row of icons, each earned or locked, and the selected one large with its title and what it asks
/// for. A tap on an icon selects it; Back returns to the screen that opened this one. The states are read once, when
/// the screen opens.
class GuiTrophies final : public Pavo::MenuScreen {
public:
    static constexpr float SELECTOR_MOVE_TIME = 300;  ///< ms

    GuiTrophies() : MenuScreen("mcGuiScreenTrophies") {}

    /// Of icon `index` (from 0): earned or locked, selected or not.
    static std::string IconClip(int index, bool earned, bool selected);

    void OnTrophyChanged(int idx);
    int Selected() const { return selTrophy; }

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    bool Earned(int idx) const;
    engine::Vec2 IconPosition(int idx) const;

    engine::Owned<Pavo::SAnimation> selector;
    std::vector<int> trophyStates;
    std::vector<engine::Ref<Pavo::GuiClip>> trophies;
    std::vector<engine::Ref<Pavo::GuiButton>> trophyBtns;
    int selTrophy = -1;
    engine::Vec2 fromPos, gotoPos;
    float moveTimer = 0;  ///< ms
};

}  // namespace Zipwick
